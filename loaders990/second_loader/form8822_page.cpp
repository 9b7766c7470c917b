#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders990/second_loader/second_loader.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

void form8822_page1() {
  StateBlock& s = state();
  mark_if_yes(s.TVA(288), 1);
  mark_if_yes(s.TVA(289), 2);
  mark_if_yes(s.TVA(290), 3);
  s.FLDVAL(8) = CSZ(s.TVH(184), s.TVB(189), s.TVD(2019));
  if (begins_with(s.TVH(185), ' ')) {
    s.FLDVAL(10) = s.TVH(3).str();
    s.FLDVAL(11) = s.HEADSTR(4);
  } else {
    s.FLDVAL(11) = CSZ(s.TVH(186), s.TVB(190), s.TVD(2021));
  }
  s.FLDVAL(14) = CSZ(s.TVH(188), s.TVB(191), s.TVD(2023));
}

}  // namespace ts
