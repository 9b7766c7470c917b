/*
 * Warns with a boxed message when the return's amounts pass a Section 179 limit. The check
 * compares stored amounts first and looks at the depreciation file only when they exceed the
 * limit. The box is drawn after the screen has been saved, and the saved image comes back after a
 * key press.
 */
#include "calc/dispatcher/dispatcher.h"

#include <array>
#include <string>
#include <string_view>

#include "common/message_line.h"
#include "common/screen_attr.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace ts {

namespace {

constexpr int kTopRow = 8;
constexpr int kLeftColumn = 15;
// Each line of kBoxText must be this wide too, or the box's right edge goes ragged.
constexpr std::size_t kInnerWidth = 47;

constexpr std::array<std::string_view, 9> kBoxText = {
    "                                               ",
    " The elected Section 179 amounts have exceeded ",
    "  the taxable income limitation.  The Section  ",
    "   179 amounts must be manually adjusted to    ",
    " comply with the limitation or enter an amount ",
    "         to carry forward to next year.        ",
    "                                               ",
    "           Press any key to continue           ",
    "                                               ",
};

std::string border(char left, char right) {
  return left + std::string(kInnerWidth, '\xCD') + right;
}

// Whether the depreciation input file holds a whole record or more.
bool has_depreciation_records(const StateBlock& s) {
  if (!file_exists(s.DEPRFILE)) return false;
  // A record length the definition loader never set counts as no records, not a division by 0.
  if (s.DEPRRECLEN <= 0) return false;
  Dos& d = dos();
  const int number = d.free_file();
  d.open(s.DEPRFILE, FileMode::random, number, static_cast<std::size_t>(s.DEPRRECLEN));
  const std::int64_t length = d.lof(number);
  d.close(number);
  // Whole-number division: 250 bytes at 100 a record give 2, while 60 bytes give 0 and count as no
  // records.
  return length / s.DEPRRECLEN >= 1;
}

}  // namespace

bool section179_exceeded(const StateBlock& s) {
  // With 30000, 18000 and 2000 in cells 666, 680 and 668 the excess is 14000, which passes a 679
  // of 10000; an excess equal to 679 does not.
  const Amount excess = s.AMOUNTS(666) - s.AMOUNTS(680) + s.AMOUNTS(668);
  return excess > s.AMOUNTS(679) && has_depreciation_records(s);
}

void warn_section179(const StateBlock& s) {
  if (!section179_exceeded(s)) return;
  Screen& scr = screen();
  const ScreenImage saved = scr.save();
  SOUNDIT(1);
  const std::uint8_t attr = screen_attr(s.REVATTR);
  int row = kTopRow;
  scr.print_at(row++, kLeftColumn, border('\xC9', '\xBB'), attr);
  for (std::string_view text : kBoxText)
    scr.print_at(row++, kLeftColumn, '\xBA' + std::string(text) + '\xBA', attr);
  scr.print_at(row, kLeftColumn, border('\xC8', '\xBC'), attr);
  keyboard().read_key();
  scr.restore(saved);
}

}  // namespace ts
