// DEPRLINE and the year of the schedules' headings.
#include "common/state_block.h"
#include "common/text_format.h"
#include "depreciation/schedule/schedule.h"
#include "platform/dos.h"
#include "platform/strings.h"

namespace ts {

// Writes text lines and form feeds to the channel that CHANNEL selects at the moment of the call.
// None of this touches a line counter, so callers count for themselves.
std::string schedule_year() {
  return "19" + state().TAXYEAR;
}

void DEPRLINE(std::string_view text) {
  const StateBlock& s = state();
  const CHANREC& channel = s.CHANNELS(s.CHANNEL);
  const std::string line = PADRIGHT(RTRIM(text), " ", channel.CHWIDTH);
  dos().print_line(channel.CHNUM, line);
}

void schedule_form_feed() {
  const StateBlock& s = state();
  dos().print(s.CHANNELS(s.CHANNEL).CHNUM, "\f");
}

}  // namespace ts
