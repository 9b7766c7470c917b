#include <array>

#include "common/dates.h"
#include "common/state_block.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/integers.h"

namespace ts {

namespace {

// The cells of one line's four columns lie 80 cells apart.
constexpr int kColumnStep = 80;

// Fields first .. first + 3 get the dates of the day serials in cells `cell`, `cell` + 80, ...;
// a cell of 0 leaves its field as loaded.
void print_dates(int first, int cell) {
  StateBlock& s = state();
  for (int column = 0; column < 4; ++column) {
    const std::int32_t serial = CLNG(s.AMOUNTS(cell + column * kColumnStep));
    if (serial == 0) continue;
    std::string picture = "MM/DD/YY";
    s.FLDVAL(first + column) = DATEFMT(serial, picture);
  }
}

void page1(const std::array<int, 3>& answers, int first_cell) {
  const StateBlock& s = state();
  for (int k = 0; k < 3; ++k) mark_if_yes(s.TVA(answers[static_cast<std::size_t>(k)]), 3 + k);
  print_dates(14, first_cell);
}

}  // namespace

void form2220_page1() {
  page1({297, 241, 242}, 1707);
}

void form2220_page2() {
  print_dates(3, 1725);
}

void form222t_page1() {
  page1({298, 147, 148}, 1107);
}

void form222t_page2() {
  print_dates(3, 1125);
}

}  // namespace ts
