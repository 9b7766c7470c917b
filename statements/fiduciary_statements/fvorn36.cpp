/*
 * Gives the gross income by one of two routes: an entered figure wins outright, otherwise the
 * amount cells are added up.
 */
#include "common/state_block.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/fiduciary_statements/fiduciary_statements.h"

namespace ts {

void FVORN36(Amount& total) {
  const StateBlock& s = state();
  total = Amount();
  const std::string_view entered = s.TVD(3);
  if (is_filled(entered)) {
    total = val_amount(entered);
    return;
  }
  const auto& a = s.AMOUNTS;
  const Amount ordinary_gain = a(10) >= Amount() ? a(10) : Amount();
  // Five differences, none held at zero: 500 in cell 8 against 700 in cell 776 lowers the total by
  // 200.
  const Amount rental = a(8) - a(776) + (a(4031) - a(4032)) + (a(4026) - a(2475)) +
                        (a(4028) - a(4027)) + (a(4029) - a(4030));
  total = a(4) + a(5) + a(9) + a(6) + a(11) + a(2129) + ordinary_gain + rental;
  if (std::string_view(s.TVA(134)) == "Y" && a(7) > Amount()) total += a(7);
}

}  // namespace ts
