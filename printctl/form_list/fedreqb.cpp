/*
 * Decides which forms of the 5500 family a return needs. FEDREQB lets common_rule answer first,
 * then compares the code with its own list. Some forms depend on a letter or a nonzero cell,
 * others get a page count from the length of a list, and an unmatched code leaves count as it came
 * in.
 */
#include <algorithm>

#include "common/state_block.h"
#include "platform/integers.h"
#include "printctl/form_list/form_list.h"
#include "printctl/form_list/rule_terms.h"

namespace ts {

using namespace rules;

void FEDREQB(std::string_view code, std::int16_t& count) {
  if (common_rule(code, count)) return;
  auto& s = state();
  const auto& kind = s.TVA(1);

  if (code == "5500") {
    need(count, begins_with(kind, 'F') || begins_with(kind, ' '));
  } else if (code == "5500C/R") {
    need(count, begins_with(kind, 'C') || begins_with(kind, 'R'));
  } else if (code == "5500EZ") {
    need(count, begins_with(kind, 'E'));
  } else if (code == "SCH. A") {
    need(count, nonzero(100));
  } else if (code == "SCH. B") {
    need(count, nonzero(101));
  } else if (code == "SCH. C") {
    // 39 entries to a page: a chain of 40 gives 2.
    count = to_int16(ceiling_div(chain_length(92), 39));
    // An empty chain still gets one page when either of these cells is filled.
    if (count == 0 && (is_filled(s.TVD(399)) || is_filled(s.TVE(32)))) count = 1;
  } else if (code == "SCH. CB") {
    // The number of entries comes from a cell, 3 to a page: 7 gives 3.
    count = to_int16(ceiling_div(CLNG(amount_cell(108)), 3));
    if (count == 0 && nonzero(102)) count = 1;
  } else if (code == "SCH. E") {
    need(count, nonzero(103));
  } else if (code == "SCH. F") {
    need(count, nonzero(104));
  } else if (code == "SCH. P") {
    need(count, nonzero(105));
  } else if (code == "SCH. SSA" || code == "SCH. SS") {
    const std::int32_t list93 = chain_length(93);
    const std::int32_t longer = std::max(list93, chain_length(94));
    // Both lists run side by side on the same pages, so the longer one decides: lengths 20 and 33
    // give 3 pages of 16.
    count = to_int16(ceiling_div(longer, 16));
  } else if (code == "5558") {
    need(count, begins_with(s.TVA(311), 'Y'));
  } else if (code == "8822") {
    need(count, begins_with(s.TVA(316), 'Y') || begins_with(s.TVA(317), 'Y') ||
                    begins_with(s.TVA(318), 'Y'));
  }
}

}  // namespace ts
