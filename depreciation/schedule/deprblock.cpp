// DEPRBLOCK: a heading block and its rule.
#include <algorithm>
#include <string>

#include "common/state_block.h"
#include "depreciation/schedule/schedule.h"
#include "platform/strings.h"

namespace ts {

void DEPRBLOCK(const HeadingBlock& block) {
  int last = 0;
  for (int i = 6; i >= 1; --i) {
    if (!BLANKTEST(block[i].str())) {
      last = i;
      break;
    }
  }
  for (int i = 1; i <= last; ++i) {
    const std::string text = RTRIM(block[i].str());
    DEPRLINE(text == "." ? std::string() : text);
  }
  const StateBlock& s = state();
  DEPRLINE(
      std::string(static_cast<std::size_t>(std::max<int>(s.CHANNELS(s.CHANNEL).CHWIDTH, 0)), '-'));
}

}  // namespace ts
