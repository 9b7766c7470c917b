/*
 * Turns one-letter answers into marks through put_field, the wider routines building on the
 * narrower ones. With "N", MARKYND for fields 20 and 21 leaves 20 alone and puts "X" in 21; with
 * "D" it puts "N/A" in 20 and leaves 21 alone.
 */
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

void MARKY(std::string_view answer, std::int16_t a, std::string_view mark) {
  if (answer_of(answer) == 'Y') put_field(a, mark);
}

void MARKYN(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKY(answer, a, mark);
  if (answer_of(answer) == 'N') put_field(b, "X");
}

void MARKYND(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKYN(answer, a, b, mark);
  if (answer_of(answer) == 'D') put_field(a, "N/A");
}

void MARKYNO(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKYN(answer, a, b, mark);
  const char c = answer_of(answer);
  if (c != 'Y' && c != 'N') put_field(a, "N/A");
}

}  // namespace ts
