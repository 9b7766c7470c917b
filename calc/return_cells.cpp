/*
 * Gives calculation procedures access to the state block's cells by number and type letter. Text
 * access goes through with_typed_array, which picks the array; tvd and the tva functions read
 * theirs directly. amt returns a reference, so assigning to it changes the shared cell.
 */
#include "calc/return_cells.h"

#include "common/state_block.h"
#include "platform/number_text.h"

namespace ts {

namespace {

// Calls f with the typed array of a type letter A to H; false for any other letter.
template <class F>
bool with_typed_array(char type, F&& f) {
  StateBlock& s = state();
  switch (type) {
    case 'A':
      // The comma discards what f returns and reports that the letter was known.
      return f(s.TVA), true;
    case 'B':
      return f(s.TVB), true;
    case 'C':
      return f(s.TVC), true;
    case 'D':
      return f(s.TVD), true;
    case 'E':
      return f(s.TVE), true;
    case 'F':
      return f(s.TVF), true;
    case 'G':
      return f(s.TVG), true;
    case 'H':
      return f(s.TVH), true;
    default:
      return false;
  }
}

}  // namespace

Amount& amt(int n) {
  return state().AMOUNTS(n);
}

void clear_amounts(int first, int last) {
  for (int n = first; n <= last; ++n) amt(n) = Amount();
}

// An unknown letter gives the text ERROR, which field_empty therefore takes as filled.
std::string field(char type, int index) {
  std::string text = "ERROR";
  with_typed_array(type, [&](auto& values) { text = values(index).str(); });
  return text;
}

// An unknown letter writes nothing.
void set_field(char type, int index, std::string_view value) {
  with_typed_array(type, [&](auto& values) { values(index) = value; });
}

// Only the first character decides: a value with a leading blank counts as empty.
bool field_empty(char type, int index) {
  const std::string text = field(type, index);
  return text.empty() || text[0] == ' ';
}

Amount tvd(int index) {
  return val_amount(state().TVD(index).str());
}

Amount tvd_sum(int first, int last) {
  Amount sum;
  for (int k = first; k <= last; ++k) sum += tvd(k);
  return sum;
}

bool tva_yes(int index) {
  return state().TVA(index).str()[0] == 'Y';
}

int tva_number(int index) {
  return TEXTTOINT(state().TVA(index).str());
}

}  // namespace ts
