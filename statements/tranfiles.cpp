// TRANFILES, TRANSTCPY and the safe copy of letter files.
#include <array>
#include <string>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/strings.h"
#include "statements/letter_files.h"

namespace ts {

namespace {

// The width to which TRANSTCPY cuts or pads each line of a state letter.
constexpr std::size_t kStateLine = 65;
// The width of the lines taken from the old combined file and the two defaults.
constexpr std::size_t kConvertedLine = 64;

// The temporary name beside a file: its extension replaced by "$$L".
std::string temporary_beside(std::string_view name) {
  const std::size_t folder = name.find_last_of("\\:");
  const std::size_t dot = name.rfind('.');
  // A dot counts as the start of an extension only behind the last folder or drive mark, so
  // "C:\A.B\LETTER" becomes "C:\A.B\LETTER.$$L" and its folder name stays whole.
  const bool has_extension =
      dot != std::string_view::npos && (folder == std::string_view::npos || dot > folder);
  return std::string(has_extension ? name.substr(0, dot) : name) + ".$$L";
}

// Cuts or blank-pads the text to exactly `width` characters.
std::string fixed(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// The lines of a text file, at most `limit` (0: all); none when it is missing.
std::vector<std::string> read_lines(std::string_view name, std::size_t limit = 0) {
  std::vector<std::string> lines;
  if (!file_exists(name)) return lines;
  Dos& d = dos();
  const int n = d.free_file();
  d.open(name, FileMode::input, n);
  while (!d.eof(n) && (limit == 0 || lines.size() < limit)) lines.push_back(d.line_input(n));
  d.close(n);
  return lines;
}

// Writes the lines to a temporary file beside `name` and renames it onto `name`.
void write_lines(std::string_view name, const std::vector<std::string>& lines) {
  Dos& d = dos();
  const std::string temp = temporary_beside(name);
  const int n = d.free_file();
  d.open(temp, FileMode::output, n);
  for (const std::string& line : lines) d.print_line(n, line);
  d.close(n);
  // Renamed only after the temporary file is complete and closed, so a write that throws has not
  // yet touched `name`.
  replace_file(temp, name);
}

// Mode 1, step 1: the client's copy of one kind, made when missing.
void client_copy(int kind) {
  const StateBlock& s = state();
  const std::string& copy = s.TRANTAB(kind, 3);
  // An existing client copy is kept, so changes made to it survive later runs.
  if (file_exists(copy)) return;
  const std::string working = s.DATAPATH + s.RETTYPE + s.TRANTAB(kind, 2);
  // The working file in the data directory is made from the default first when it is missing. If
  // that copy fails there is nothing to give the client, and the kind is skipped.
  if (!file_exists(working) && !copy_letter_file(s.RETTYPE + s.TRANTAB(kind, 1), working)) return;
  copy_letter_file(working, copy);
}

// Mode 1: gives the client its own letter files. Kinds 1, 2, 3 and 5 take their names from TRANTAB
// as it stands; row 4, the state letter, is rewritten for each state file found, so it ends up
// holding the names of the last valid state.
void client_files() {
  StateBlock& s = state();
  for (int kind : {1, 2, 3, 5}) client_copy(kind);
  const std::string pattern = s.CLIENTBASE + ".??T";
  if (FCOUNT(pattern) > 0) {
    for (const std::string& listed : FLIST(pattern)) {
      const std::string name = TRIM(listed);
      const std::size_t dot = name.find('.');
      if (dot == std::string::npos) continue;
      // The two characters behind the dot are the state code: "A100.CAT" gives "CA". STATEOK then
      // drops files whose extension merely looks alike.
      const std::string code = name.substr(dot + 1, 2);
      s.STATECODE = code;
      if (STATEOK(s.STATECODE) == 0) continue;
      s.TRANTAB(4, 2) = s.RETTYPE + "TranST." + code + "Y";
      s.TRANTAB(4, 3) = s.CLIENTBASE + "." + code + "Z";
      if (!file_exists(s.TRANTAB(4, 3))) TRANSTCPY(s.TRANTAB(4, 2), s.TRANTAB(4, 3), s.STATECODE);
    }
  }
  // The loop uses STATECODE as its working field, so it is empty on return whatever it held
  // before.
  s.STATECODE.clear();
  // Removes a temporary state letter still lying there from a mode 0 run.
  const std::string temp = s.DATAPATH + "tranSt.tmp";
  if (file_exists(temp)) FILEDELETE(temp);
}

// Mode 0, step 2: the old combined letter file split into the individual-return federal letter
// and a temporary state letter, all in the data directory. True when this run wrote the
// temporary state letter.
bool convert_combined_file() {
  const StateBlock& s = state();
  const std::string combined = s.DATAPATH + "trans.dat";
  // The old file is converted once: the run writes ItranFd.Dat and deletes trans.dat, and either
  // change makes this test stop the next run.
  if (!file_exists("ivorn.exe") || file_exists(s.DATAPATH + "ItranFd.Dat") ||
      !file_exists(combined) || !file_exists("ItranFd.Dft") || !file_exists("ItranSt.Dft"))
    return false;
  // Returns exactly `count` lines of 64 characters, with blank lines filling up a short file. The
  // fixed line numbers used below rely on this to stay in range.
  auto block = [](std::string_view name, std::size_t count) {
    std::vector<std::string> lines = read_lines(name, count);
    for (std::string& line : lines) line = fixed(line, kConvertedLine);
    lines.resize(count, std::string(kConvertedLine, ' '));
    return lines;
  };
  const std::vector<std::string> d = block("ItranFd.Dft", 120);
  const std::vector<std::string> st = block("ItranSt.Dft", 75);
  std::vector<std::string> t = block(combined, 165);
  // The first "@com" of a line is replaced by a text of the same length, so the line keeps its 64
  // characters.
  for (std::string& line : t)
    if (const std::size_t at = line.find("@com"); at != std::string::npos)
      line.replace(at, 4, "@fna");
  // Lines first to last (1-based) of a block.
  auto lines = [](const std::vector<std::string>& from, std::size_t first, std::size_t last,
                  std::vector<std::string>& to) {
    to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(first - 1),
              from.begin() + static_cast<std::ptrdiff_t>(last));
  };
  // The federal letter has 120 lines like its default: 60 + 15 + 15 + 15 + 15, the second and
  // fourth blocks coming from the default.
  std::vector<std::string> federal;
  lines(t, 16, 75, federal);
  lines(d, 61, 75, federal);
  lines(t, 76, 90, federal);
  lines(d, 91, 105, federal);
  lines(t, 151, 165, federal);
  write_lines(s.DATAPATH + "ItranFd.Dat", federal);
  // The state letter has 75 lines: 45 old ones, 15 from the default and 15 old ones.
  std::vector<std::string> state_letter;
  lines(t, 91, 135, state_letter);
  lines(st, 46, 60, state_letter);
  lines(t, 136, 150, state_letter);
  write_lines(s.DATAPATH + "tranSt.tmp", state_letter);
  // Deleted last, so that the old text is still there if writing either letter throws.
  FILEDELETE(combined);
  return true;
}

void firm_files() {
  SETTRAN();
  const StateBlock& s = state();
  // Runs before the defaults are copied, because an ItranFd.Dat already in the data directory
  // would stop the conversion.
  const bool converted = convert_combined_file();
  for (int kind : {1, 2, 3}) {
    const std::string working = s.DATAPATH + s.TRANTAB(kind, 2);
    if (!file_exists(working)) copy_letter_file(s.TRANTAB(kind, 1), working);
  }
  const std::string temp = s.DATAPATH + "tranSt.tmp";
  if (file_exists(temp) && FCOUNT("??VORN01.EXE") > 0) {
    for (const std::string& listed : FLIST("??VORN01.EXE")) {
      // The first two characters of the program name are the state code: "CAVORN01.EXE" gives
      // "CA".
      const std::string code = TRIM(listed).substr(0, 2);
      if (STATEOK(code) == 0) continue;
      // Apart from upper and lower case, this is the template name that client_files builds for
      // return type I.
      const std::string target = "ITRANST." + code + "Y";
      if (!file_exists(target)) copy_letter_file(temp, target);
    }
  }
  // A temporary letter that this run did not write stays here until client_files removes it.
  if (converted && file_exists(temp)) FILEDELETE(temp);
}

}  // namespace

// Copies to a temporary file beside the target and then renames it, so a failed FCOPY leaves the
// target alone. A missing source or a failed step returns false, with the temporary file deleted.
bool copy_letter_file(std::string_view from, std::string_view to) {
  if (!file_exists(from)) return false;
  const std::string temp = temporary_beside(to);
  if (FCOPY(from, temp) != 0) {
    FILEDELETE(temp);
    return false;
  }
  try {
    replace_file(temp, to);
  } catch (const RuntimeError&) {
    FILEDELETE(temp);
    return false;
  }
  return true;
}

// A mode other than 0 or 1 does nothing.
void TRANFILES(std::int16_t mode) {
  if (mode == 1) client_files();
  if (mode == 0) firm_files();
}

void TRANSTCPY(std::string_view templ, std::string_view target, std::string_view statecode) {
  const std::string tag = concat({"{", statecode.substr(0, 2), "}"});
  const std::string name = STATENAM(statecode);
  if (!file_exists(templ)) return;
  std::vector<std::string> lines = read_lines(templ);
  for (std::string& line : lines) {
    for (std::size_t at = line.find("{??}"); at != std::string::npos;
         at = line.find("{??}", at + tag.size()))
      line.replace(at, tag.size(), tag);
    // Only the first "{XX}" of a line is replaced. The name may be longer or shorter than the
    // mark, so the line is brought back to 65 characters below, losing what runs over.
    if (const std::size_t at = line.find("{XX}"); at != std::string::npos)
      line = line.substr(0, at) + name + RTRIM(line.substr(at + 4));
    line = fixed(line, kStateLine);
  }
  if (file_exists(target)) FILEDELETE(target);
  write_lines(target, lines);
}

}  // namespace ts
