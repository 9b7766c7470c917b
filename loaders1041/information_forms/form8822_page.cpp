// Form 8822, change of address.
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/information_forms/information_forms.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

void form8822_page() {
  StateBlock& s = state();
  for (int i = 0; i < 3; ++i)
    if (std::string_view(s.TVA(233 + i)).front() == 'Y') mark_field(1 + i);
  s.FLDVAL(8) = CSZ(s.TVH(161), s.TVB(42), s.TVD(1427));
  if (!is_filled(s.TVH(162))) {
    // A blank first line: the return's own address.
    s.FLDVAL(10) = TRIM(s.TVH(4));
    s.FLDVAL(11) = s.HEADSTR(4);
  } else {
    s.FLDVAL(11) = CSZ(s.TVH(163), s.TVB(43), s.TVD(1429));
  }
  s.FLDVAL(14) = CSZ(s.TVH(165), s.TVB(44), s.TVD(1431));
}

}  // namespace ts
