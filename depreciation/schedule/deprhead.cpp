// DEPRHEAD: the page header of the depreciation schedules.
#include <algorithm>
#include <string>

#include "common/state_block.h"
#include "depreciation/schedule/schedule.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void DEPRHEAD() {
  const StateBlock& s = state();
  const int width = s.CHANNELS(s.CHANNEL).CHWIDTH;
  // Unlike the statement header, a Form 1041 return ("F") is a company here.
  const bool individual = s.RETTYPE == "I";
  DEPRLINE("");
  DEPRLINE("");
  DEPRLINE(std::string(24, ' ') + "Supporting Schedules" + std::string(26, ' ') + schedule_year());
  DEPRLINE(taxpayer_line(individual, individual, width));
  DEPRLINE(std::string(static_cast<std::size_t>(std::max(width, 0)), '*'));
  DEPRLINE("");
}

}  // namespace ts
