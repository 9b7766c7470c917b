/*
 * Decides which forms of the 990 family a return needs. FEDREQN lets common_rule answer first,
 * then matches the code, with the first letter of TVA(1) separating private foundations from the
 * rest. The two 2220 rules apply their tests in rising order of strength, and a few codes count
 * copies instead of answering yes or no.
 */
#include "common/state_block.h"
#include "platform/number_text.h"
#include "printctl/form_list/form_list.h"
#include "printctl/form_list/rule_terms.h"

namespace ts {

using namespace rules;

void FEDREQN(std::string_view code, std::int16_t& count) {
  if (common_rule(code, count)) return;
  auto& s = state();
  const auto& kind = s.TVA(1);
  const bool private_foundation = begins_with(kind, 'P');

  if (code == "990EZ") {
    need(count, begins_with(kind, 'E'));
  } else if (code == "990") {
    // A blank kind is treated like "R", so the full form is the default.
    need(count, begins_with(kind, 'R') || begins_with(kind, ' '));
  } else if (code == "990A") {
    need(count, !private_foundation && nonzero(317));
  } else if (code == "990PF") {
    need(count, private_foundation);
  } else if (code == "2220PF") {
    if (private_foundation) {
      need(count, nonzero(2027));
      // Order matters: an amount of 499 or an "S" cancels the need found above, 500 does not, and
      // the "F" test comes afterwards so that it can bring the form back.
      if (amount_cell(1704) < Amount(500) || begins_with(s.TVA(243), 'S')) count = 0;
      need(count, begins_with(s.TVA(243), 'F'));
    }
  } else if (code == "1041ESP") {
    need(count, private_foundation && is_filled(s.TVA(244)));
  } else if (code == "990T") {
    need(count, nonzero(318));
  } else if (code == "2220T") {
    need(count, nonzero(1427));
    // Same sequence as 2220PF, with its own cells: the cancelling tests must stay between the two
    // calls of need.
    if (amount_cell(1104) < Amount(500) || begins_with(s.TVA(149), 'S')) count = 0;
    need(count, begins_with(s.TVA(149), 'F'));
  } else if (code == "1041EST") {
    need(count, is_filled(s.TVA(150)));
  } else if (code == "2758") {
    need(count, begins_with(s.TVA(247), 'Y'));
  } else if (code == "4562" || code == "DEPR") {
    need(count, VAL(s.TVD(1750)) != 0);
  } else if (code == "7004") {
    need(count, begins_with(s.TVA(261), 'Y'));
  } else if (code == "2220A") {
    // One copy for each of two independent computations, so the result is 0, 1 or 2. "F" in either
    // flag counts its copy even when the cell rounds to zero.
    count = 0;
    if (rounds_nonzero(1427) || begins_with(s.TVA(149), 'F')) ++count;
    if (rounds_nonzero(2027) || begins_with(s.TVA(243), 'F')) ++count;
  } else if (code == "1041A") {
    count = 0;
    if (is_filled(s.TVA(150))) ++count;
    // The second copy is for private foundations, matching the test of 1041ESP.
    if (private_foundation && is_filled(s.TVA(244))) ++count;
  } else if (code == "8822") {
    need(count, begins_with(s.TVA(288), 'Y') || begins_with(s.TVA(289), 'Y') ||
                    begins_with(s.TVA(290), 'Y'));
  }
}

}  // namespace ts
