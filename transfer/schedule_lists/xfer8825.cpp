#include "common/state_block.h"
#include "platform/dos_path.h"
#include "platform/strings.h"
#include "transfer/depreciation_roll/depreciation_roll.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

std::int32_t XFER8825(const PriorYearLists& old, std::int16_t list, std::string_view new_base) {
  const char letter = state().RETTYPE == "P" ? 'C' : 'B';
  const std::string new_activity = concat({new_base, "DP3"});
  // Last year's activity file lies beside its overflow file (a "." in a folder name stays).
  const std::string old_activity = with_extension(old.file, ".DP3");
  return transfer_list_records(
      old, list, "0088254.DAT", concat({new_base, "88"}),
      [](const OldListFile& /*file*/, const OldListRecord& property, RecordWriter& out) {
        place_property_head(property, out);
        out.set(25, property.text(262, 1));
        // Six amount lines of 18 characters, 28 bytes apart, into every second field from 29.
        for (std::int16_t k = 0; k < 6; ++k)
          out.set(static_cast<std::int16_t>(29 + 2 * k),
                  property.text(273 + 28 * static_cast<std::size_t>(k), 18));
        if (!property.blank(273, 18)) out.set(27, "Y");
      },
      [&](const OldListRecord& property, std::int32_t number) {
        // The property's depreciation activity: instance k for the k-th property written.
        XFERDP3(new_activity, old_activity,
                activity_code(letter, static_cast<std::uint16_t>(number)), property.text(21, 3));
      });
}

}  // namespace ts
