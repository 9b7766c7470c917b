#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"

namespace ts {

namespace {

// Through a string built first: GCC 12 warns falsely on a literal assigned to an array element.
void put(std::int16_t field, std::string_view text) {
  state().FLDVAL(field) = std::string(text);
}

}  // namespace

void MARKY(std::string_view answer, std::int16_t a, std::string_view mark) {
  if (answer_of(answer) == 'Y') put(a, mark);
}

void MARKYN(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKY(answer, a, mark);
  if (answer_of(answer) == 'N') put(b, "X");
}

void MARKYND(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKYN(answer, a, b, mark);
  if (answer_of(answer) == 'D') put(a, "N/A");
}

void MARKYNO(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKYN(answer, a, b, mark);
  const char c = answer_of(answer);
  if (c != 'Y' && c != 'N') put(a, "N/A");
}

}  // namespace ts
