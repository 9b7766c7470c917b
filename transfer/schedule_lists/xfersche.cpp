/*
 * Turns each old property record into one new Schedule E record; transfer_list_records walks the
 * chain and the lambda only places the fields of one property.
 */
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

std::int32_t XFERSCHE(const PriorYearLists& old, std::int16_t list, std::string_view new_base) {
  return transfer_list_records(
      old, list, "00SCHE4.DAT", concat({new_base, "E"}),
      [](const OldListFile& /*file*/, const OldListRecord& property, RecordWriter& out) {
        place_property_head(property, out);
        out.set(32, property.text(292, 1));
        out.set(34, property.text(303, 1));
        // Ten expense descriptions, 40 bytes apart, into every second field from 44.
        for (std::int16_t k = 0; k < 10; ++k)
          out.set(static_cast<std::int16_t>(44 + 2 * k),
                  property.text(381 + 40 * static_cast<std::size_t>(k), 30));
        out.set(40, property.text(334, 10));
        // Tests the value of the ten characters just placed in field 40: a blank or zero amount
        // leaves flag field 38 unset.
        if (VAL(property.text(334, 10)) != 0) out.set(38, "Y");
      });
}

}  // namespace ts
