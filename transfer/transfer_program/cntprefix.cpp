/*
 * Counts the clients of one year in the client directory file and tells whether that file still
 * agrees with the client files on disk. Both checks go by the two-character ID prefix that
 * prior_year_prefix derives, "94" giving "93".
 */
#include <algorithm>
#include <set>

#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/paths/paths.h"
#include "transfer/transfer_program/transfer_program.h"

namespace ts {
namespace {

constexpr int kFile = 99;

}  // namespace

std::string prior_year_prefix() {
  return TRIM(STR(VAL(state().TAXYEAR) - 1));
}

std::int16_t CNTPREFIX(std::string_view file, std::string_view prefix) {
  // The number is fixed, so a file still open under it is closed first.
  dos().close(kFile);
  about_file(file, [&] { dos().open(file, FileMode::input, kFile); });
  const std::int16_t n = dos().eof(kFile) ? std::int16_t{0} : CINT(dos().input_number(kFile));
  // Counting down from the header figure: 5 on the first line, then three lines of which one has
  // another prefix, gives 5 - 1 = 4.
  std::int16_t c = n;
  for (int k = 1; k <= n; ++k) {
    if (dos().eof(kFile)) break;
    if (LEFT(dos().line_input(kFile), 2) != prefix) --c;
    if (c < 0) {
      c = 0;
      break;
    }
  }
  dos().close(kFile);
  return c;
}

bool directory_lists_files(std::string_view file, std::string_view dir, std::string_view prefix) {
  std::set<std::string> listed;
  if (file_exists(file)) {
    std::int16_t total = 0;
    std::int16_t count = 0;
    ClientList list;
    ClientMarks marks;
    READCLSB(file, total, count, list, marks, prefix);
    for (int i = 1; i <= count; ++i) listed.insert(UCASE(TRIM(list(i, 1))));
  }
  std::set<std::string> found;
  for (const std::string& name :
       FLIST(DIRFMT(TRIM(dir)) + std::string(prefix) + "??????.QRX", kAttrAnyFile)) {
    // The extension and blanks inside the name go, so "93ab 1.QRX" is compared as "93AB1".
    std::string id = name.substr(0, name.find('.'));
    std::erase(id, ' ');
    found.insert(UCASE(id));
  }
  return listed == found;
}

}  // namespace ts
