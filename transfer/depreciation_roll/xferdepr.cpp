/*
 * Writes the "A" 0 activity record even for a zero amount; the empty carryover then leaves field 9
 * blank, replacing any earlier figure.
 */
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/depreciation_roll/depreciation_roll.h"

namespace ts {

void XFERDEPR(std::string_view new_activity, std::string_view amount) {
  const std::string carryover = VAL(amount) != 0 ? RTRIM(amount) : std::string();
  write_activity_record(new_activity, activity_code('A', 0), carryover);
}

}  // namespace ts
