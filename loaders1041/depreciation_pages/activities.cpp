// The business activities that carry depreciation, and the title of an activity.
#include <string>

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/binary_image.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr std::string_view kLine15aTitle = "Form 1041 Line 15a ";

// The farm rentals count from cell 3616, as the Form 4835 page reads its own cells.
constexpr ActivityKind kActivities[] = {
    {'A', 890, 1, kLine15aTitle, 0},   {'B', 1001, 99, "Schedule C ", 3},
    {'C', 1201, 99, "Schedule E ", 4}, {'D', 1401, 99, "Schedule F ", 5},
    {'E', 3616, 4, "Form 4835 ", 8},
};

}  // namespace

std::span<const ActivityKind> depreciation_activities() {
  return kActivities;
}

// The order of this list is the copy numbering. If only cells 1002 and 1401 are not 0, copy 1 is B
// with instance 2 and copy 2 is D with instance 1.
std::vector<std::string> active_activities() {
  const StateBlock& s = state();
  std::vector<std::string> codes;
  for (const ActivityKind& kind : kActivities) {
    for (std::int16_t i = 1; i <= kind.instances; ++i) {
      // Only an exact zero is skipped; a negative amount still makes the activity active.
      if (s.AMOUNTS(kind.first_cell + i - 1) == Amount()) continue;
      codes.push_back(activity_code(
          kind.letter, kind.letter == 'A' ? std::uint16_t{0} : static_cast<std::uint16_t>(i)));
    }
  }
  return codes;
}

std::optional<std::string> activity_of_copy(std::int16_t copy) {
  const std::vector<std::string> codes = active_activities();
  // Copies count from 1 and the vector from 0, so the range is checked before the subtraction.
  if (copy < 1 || static_cast<std::size_t>(copy) > codes.size()) return std::nullopt;
  return codes[static_cast<std::size_t>(copy) - 1];
}

bool read_copy_activity(DepreciationInputRecord& record) {
  const std::optional<std::string> code = activity_of_copy(state().COPYNO);
  return code && record.find(*code);
}

std::string activity_title() {
  StateBlock& s = state();
  // DEPRVALS must already hold a record, since front() needs a text that is not empty.
  const std::string v0 = s.DEPRVALS(0).str();
  for (const ActivityKind& kind : kActivities) {
    if (kind.slot == 0 || v0.front() != kind.letter) continue;
    SlotRecords records(kind.slot);
    // The two characters after the letter are the instance as a little-endian integer, so bytes 2
    // and 0 read record 2.
    records.read(CVI(v0.substr(1, 2)));
    // The title is put together while the slot's record is still loaded, before close gives it
    // back.
    std::string title = concat({kind.title_prefix, s.TVFIELDS(11)});
    records.close();
    return title;
  }
  return std::string(kLine15aTitle);
}

}  // namespace ts
