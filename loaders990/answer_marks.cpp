/*
 * Turns one-letter answers into field marks, written straight into FLDVAL. The wider routines call
 * a narrower one first and then add their own case, and since the cases exclude each other at most
 * one field is written per call.
 */
#include "common/state_block.h"
#include "loaders990/page_operations.h"

namespace ts {

namespace {

char answer_of(std::string_view answer) {
  // An empty answer counts as a blank, which MARKYNO turns into "N/A".
  return answer.empty() ? ' ' : answer.front();
}

}  // namespace

void MARKY(std::string_view answer, std::int16_t a, std::string_view mark) {
  if (answer_of(answer) == 'Y') state().FLDVAL(a) = std::string(mark);
}

void MARKYN(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKY(answer, a, mark);
  if (answer_of(answer) == 'N') state().FLDVAL(b) = "X";
}

void MARKYND(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKYN(answer, a, b, mark);
  if (answer_of(answer) == 'D') state().FLDVAL(a) = "N/A";
}

void MARKYNO(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark) {
  MARKYN(answer, a, b, mark);
  const char c = answer_of(answer);
  if (c != 'Y' && c != 'N') state().FLDVAL(a) = "N/A";
}

}  // namespace ts
