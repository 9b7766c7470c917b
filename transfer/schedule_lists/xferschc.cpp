/*
 * Builds the single Schedule C record: the lambda places last year's fields, and
 * transfer_one_record adds the descriptions of three lists.
 */
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

std::int32_t XFERSCHC(const PriorYearFields& py_fields, const PriorYearLists& old,
                      std::string_view new_base) {
  return transfer_one_record(
      old, "00SCHC4.DAT", concat({new_base, "C"}),
      [&](RecordWriter& out) {
        const auto field = [&](std::int16_t k) { return prior_year_field(py_fields, k); };
        for (std::int16_t k = 0; k < 8; ++k)
          out.set(static_cast<std::int16_t>(11 + k), field(static_cast<std::int16_t>(190 + k)));
        out.set(23, field(200));
        out.set(26, field(201));
        out.set(24, field(202));
        out.set(84, field(220));
        // The flag depends on the numeric value, so a blank or zero field 242 leaves 105 unset,
        // though its text still goes to 114.
        if (VAL(field(242)) != 0) out.set(105, "Y");
        out.set(114, field(242));
      },
      {{21, 38, 29}, {23, 58, 35}, {22, 116, 102}});
}

}  // namespace ts
