#include "common/name_format.h"
#include "common/state_block.h"

namespace ts {

namespace {

bool begins_with_y(std::string_view flag) {
  return !flag.empty() && flag.front() == 'Y';
}

}  // namespace

void BIGNAME() {
  StateBlock& s = state();
  s.BIGLINES.redim(1);
  if (s.RETTYPE != "I" && !s.RETTYPE.empty()) {
    s.CLIENTNAME = s.TVH(1).str();
    return;
  }
  s.CLIENTNAME =
      FULLNAMS(s.TVD(1), s.TVA(1), s.TVD(2), s.TVD(4), s.TVA(2), s.TVD(5), s.TVB(30), s.TVB(31));
  s.BIGLINES(1) = s.CLIENTNAME;
  const bool second_alone = begins_with_y(s.TVA(7));
  const bool first_alone = begins_with_y(s.TVA(12));
  // Two equal flags, both set or both clear, leave the joined line.
  if (second_alone == first_alone) return;
  if (second_alone) {
    if (s.PERSONS != 2) return;
    // The second person's name, with the first person's last name when the second has none.
    const std::string_view last = s.TVD(5).str().front() == ' ' ? s.TVD(2) : s.TVD(5);
    s.BIGLINES(1) = FULLNAMS(" ", " ", " ", s.TVD(4), s.TVA(2), last, " ", s.TVB(31));
  } else {
    s.BIGLINES(1) = FULLNAMS(s.TVD(1), s.TVA(1), s.TVD(2), " ", " ", " ", s.TVB(30), " ");
  }
}

}  // namespace ts
