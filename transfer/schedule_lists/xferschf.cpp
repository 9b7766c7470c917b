/*
 * Builds the single Schedule F record: a fixed description and last year's fields come from the
 * lambda, the descriptions of two lists from transfer_one_record.
 */
#include "platform/strings.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

std::int32_t XFERSCHF(const PriorYearFields& py_fields, const PriorYearLists& old,
                      std::string_view new_base) {
  return transfer_one_record(old, "00SCHF4.DAT", concat({new_base, "F"}),
                             [&](RecordWriter& out) {
                               const auto field = [&](std::int16_t k) {
                                 return prior_year_field(py_fields, k);
                               };
                               out.set(11, "Farm Income");
                               out.set(12, field(268));
                               out.set(13, field(269));
                               out.set(14, field(270));
                               // Comparing with a bare "Y" works because prior_year_field drops
                               // the trailing blanks of the 40-character field. Anything else,
                               // including a field last year's return lacks, gives "C".
                               out.set(16, field(288) == "Y" ? "A" : "C");  // the accounting method
                               out.set(17, field(292));
                               out.set(20, field(289));
                               out.set(62, field(297));
                               out.set(89, field(322));
                             },
                             {{24, 38, 36}, {25, 91, 84}});
}

}  // namespace ts
