// Form 8822, change of address.
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/information_forms/information_forms.h"
#include "loaders1041/print_fields/print_fields.h"
#include "platform/strings.h"

namespace ts {

void form8822_page() {
  StateBlock& s = state();
  for (int i = 0; i < 3; ++i)
    if (std::string_view(s.TVA(233 + i)).front() == 'Y') check_field(1 + i);
  s.FLDVAL(8) = CSZ(s.TVH(161), s.TVB(42), s.TVD(1427));
  if (std::string_view(s.TVH(162)).front() == ' ') {
    // A blank first line: the return's own address.
    s.FLDVAL(10) = TRIM(s.TVH(4));
    s.FLDVAL(11) = s.HEADSTR(4);
  } else {
    s.FLDVAL(11) = CSZ(s.TVH(163), s.TVB(43), s.TVD(1429));
  }
  s.FLDVAL(14) = CSZ(s.TVH(165), s.TVB(44), s.TVD(1431));
}

}  // namespace ts
