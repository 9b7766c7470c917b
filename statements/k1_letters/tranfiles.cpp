/*
 * Prepares the letter files at two levels. Mode 0 fills the table, splits an old combined file if
 * there is one, and makes missing working and state letters from the defaults. Mode 1 makes the
 * client's missing copies from the working files and relies on a table that is already filled.
 * Working letters and client copies that exist are kept.
 */
#include <array>
#include <string>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/strings.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

constexpr std::size_t kConvertedLine = 64;

// Mode 1, step 1: the client's copy of one kind, made when missing.
void client_copy(int kind) {
  const StateBlock& s = state();
  const std::string& copy = s.TRANTAB(kind, 3);
  if (file_exists(copy)) return;
  const std::string working = s.DATAPATH + s.RETTYPE + s.TRANTAB(kind, 2);
  // The copy goes from default to working file to client; when there is no working file and none
  // can be made, the client gets no copy.
  if (!file_exists(working) && !copy_letter_file(s.RETTYPE + s.TRANTAB(kind, 1), working)) return;
  copy_letter_file(working, copy);
}

void client_files() {
  StateBlock& s = state();
  // Kind 4 is left out because its names depend on a state code; the loop below takes that from
  // the client's state files, so ".NYT" leads to "TranST.NYY" and ".NYZ".
  for (int kind : {1, 2, 3, 5}) client_copy(kind);
  const std::string pattern = s.CLIENTBASE + ".??T";
  if (FCOUNT(pattern) > 0) {
    for (const std::string& listed : FLIST(pattern)) {
      const std::string name = TRIM(listed);
      const std::size_t dot = name.find('.');
      if (dot == std::string::npos) continue;
      const std::string code = name.substr(dot + 1, 2);
      s.STATECODE = code;
      if (STATEOK(s.STATECODE) == 0) continue;
      s.TRANTAB(4, 2) = s.RETTYPE + "TranST." + code + "Y";
      s.TRANTAB(4, 3) = s.CLIENTBASE + "." + code + "Z";
      if (!file_exists(s.TRANTAB(4, 3))) TRANSTCPY(s.TRANTAB(4, 2), s.TRANTAB(4, 3), s.STATECODE);
    }
  }
  s.STATECODE.clear();
  const std::string temp = s.DATAPATH + "tranSt.tmp";
  if (file_exists(temp)) FILEDELETE(temp);
}

// Mode 0, step 2: the old combined letter file split into the individual-return federal letter
// and a temporary state letter, all in the data directory. True when this run wrote the
// temporary state letter.
bool convert_combined_file() {
  const StateBlock& s = state();
  const std::string combined = s.DATAPATH + "trans.dat";
  // An existing ItranFd.Dat stops the conversion, so a letter already converted is not
  // overwritten.
  if (!file_exists("ivorn.exe") || file_exists(s.DATAPATH + "ItranFd.Dat") ||
      !file_exists(combined) || !file_exists("ItranFd.Dft") || !file_exists("ItranSt.Dft"))
    return false;
  // Cuts or pads a file to exactly `count` lines of equal width, so the fixed line ranges below
  // stay within the block even when the file is short.
  auto block = [](std::string_view name, std::size_t count) {
    std::vector<std::string> lines = read_letter_lines(name, count);
    for (std::string& line : lines) line = fixed_width(line, kConvertedLine);
    lines.resize(count, std::string(kConvertedLine, ' '));
    return lines;
  };
  const std::vector<std::string> d = block("ItranFd.Dft", 120);
  const std::vector<std::string> st = block("ItranSt.Dft", 75);
  std::vector<std::string> t = block(combined, 165);
  for (std::string& line : t)
    if (const std::size_t at = line.find("@com"); at != std::string::npos)
      line.replace(at, 4, "@fna");
  // Lines first to last (1-based) of a block.
  auto lines = [](const std::vector<std::string>& from, std::size_t first, std::size_t last,
                  std::vector<std::string>& to) {
    to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(first - 1),
              from.begin() + static_cast<std::ptrdiff_t>(last));
  };
  // The pieces add up to the length of the default: 60 + 15 + 15 + 15 + 15 = 120 lines here, and
  // 45 + 15 + 15 = 75 for the state letter.
  std::vector<std::string> federal;
  lines(t, 16, 75, federal);
  lines(d, 61, 75, federal);
  lines(t, 76, 90, federal);
  lines(d, 91, 105, federal);
  lines(t, 151, 165, federal);
  write_letter_lines(s.DATAPATH + "ItranFd.Dat", federal);
  std::vector<std::string> state_letter;
  lines(t, 91, 135, state_letter);
  lines(st, 46, 60, state_letter);
  lines(t, 136, 150, state_letter);
  write_letter_lines(s.DATAPATH + "tranSt.tmp", state_letter);
  // The old file goes only after both letters are written, since it is their source.
  FILEDELETE(combined);
  return true;
}

void firm_files() {
  SETTRAN();
  const StateBlock& s = state();
  const bool converted = convert_combined_file();
  for (int kind : {1, 2, 3}) {
    const std::string working = s.DATAPATH + s.TRANTAB(kind, 2);
    if (!file_exists(working)) copy_letter_file(s.TRANTAB(kind, 1), working);
  }
  const std::string temp = s.DATAPATH + "tranSt.tmp";
  if (file_exists(temp) && FCOUNT("??VORN01.EXE") > 0) {
    for (const std::string& listed : FLIST("??VORN01.EXE")) {
      // The program's first two letters are the state code: "NYVORN01.EXE" gives "ITRANST.NYY".
      const std::string code = TRIM(listed).substr(0, 2);
      if (STATEOK(code) == 0) continue;
      const std::string target = "ITRANST." + code + "Y";
      if (!file_exists(target)) copy_letter_file(temp, target);
    }
  }
  // The temporary letter must outlast the loop above, which copies it once per state.
  if (converted && file_exists(temp)) FILEDELETE(temp);
}

}  // namespace

void TRANFILES(std::int16_t mode) {
  if (mode == 1) client_files();
  if (mode == 0) firm_files();
}

}  // namespace ts
