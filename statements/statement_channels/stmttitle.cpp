/*
 * Writes a title block line by line through STMTLINE, which may turn the page in the middle of it.
 */
#include <algorithm>
#include <string>

#include "common/state_block.h"
#include "platform/strings.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void STMTTITLE(std::span<const std::string> lines) {
  std::size_t last = lines.size();
  while (last > 0 && BLANKTEST(lines[last - 1])) --last;
  if (state().LINECOUNT(state().CHANNEL) > 6) STMTLINE("");
  for (std::size_t i = 0; i < last; ++i) STMTLINE(RTRIM(lines[i]) == "." ? "" : lines[i]);
  // The channel is looked up after the title lines, since STMTLINE may have moved CHANNEL to 9.
  const StateBlock& s = state();
  STMTLINE(
      std::string(static_cast<std::size_t>(std::max<int>(s.CHANNELS(s.CHANNEL).CHWIDTH, 0)), '-'));
}

}  // namespace ts
