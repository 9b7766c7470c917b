#include "calc/form1065/form1065.h"
#include "calc/shared/return_cells.h"
#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

namespace {

// The income of the second method: its own fields, and the difference of TVD(183) and
// TVD(181) + TVD(182), stored reversed (never negative) with TVA(75) "Y".
Amount second_method_income() {
  amt(96) = entered_sum({168, 169, 170, 171, 172, 173, 175, 176, 179, 180});
  amt(97) = entered_sum({181, 182});
  if (tva_yes(75) && tvd(183) > amt(97)) {
    amt(98) = tvd(183) - amt(97);
    return amt(96) + amt(98);
  }
  amt(98) = amt(97) - tvd(183);
  return amt(96) - amt(98);
}

Amount first_method_income() {
  amt(86) = entered_difference(166, 167);
  return entered_sum({168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 179, 180, 181}) + amt(86) +
         tvd(178);
}

}  // namespace

void CALCQRXF() {
  if (!state().RETTYPE.starts_with('P')) return;
  clear_amounts(86, 98);

  // "A" in upper case only chooses the second method.
  amt(87) = field('A', 71).starts_with('A') ? second_method_income() : first_method_income();

  amt(88) = INT(Amount::from_double(VAL(field('D', 223))));
  amt(91) = tvd_sum(184, 206);
  amt(89) = tvd(207);
  amt(90) = -tvd(208);
  amt(91) += amt(88) + amt(89) + amt(90);
  amt(92) = amt(87) - amt(91);
}

}  // namespace ts
