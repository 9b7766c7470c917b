/*
 * Builds the single Schedule A record from last year's fields. The lambda sets the fixed fields,
 * and transfer_one_record adds the descriptions and flags of the four lists.
 */
#include "platform/strings.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

std::int32_t XFERSCHA(const PriorYearFields& py_fields, const PriorYearLists& old,
                      std::string_view new_base) {
  return transfer_one_record(
      old, "00SCHA4.DAT", concat({new_base, "A"}),
      [&](RecordWriter& out) {
        const auto field = [&](std::int16_t k) { return prior_year_field(py_fields, k); };
        // Copies a run of consecutive fields: carry(17, 633, 3) puts 633, 634 and 635 into 17, 18
        // and 19.
        const auto carry = [&](std::int16_t to, std::int16_t from, std::int16_t count) {
          for (std::int16_t k = 0; k < count; ++k)
            out.set(static_cast<std::int16_t>(to + k), field(static_cast<std::int16_t>(from + k)));
        };
        carry(11, 628, 2);
        // The last of the three boxes filled stands.
        std::string_view kind;
        if (!field(625).empty()) kind = "W";
        if (!field(626).empty()) kind = "P";
        if (!field(627).empty()) kind = "C";
        // With none of the three boxes filled, kind is still empty here.
        out.set(16, kind);
        carry(17, 633, 3);
        carry(24, 640, 3);
        carry(31, 647, 3);
        carry(40, 656, 2);
        carry(118, 674, 2);
      },
      {{1, 58, 43}, {2, 78, 50}, {3, 98, 55}, {4, 144, 142}});
}

}  // namespace ts
