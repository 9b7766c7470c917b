// The next-action codes of NEXTACT that the dispatcher knows, and its last two steps: the
// summary step and the dispatch on NEXTACT.
#pragma once

#include <cstdint>

#include "common/state_block.h"

namespace ts {

inline constexpr std::int16_t NXFORMDIAG = 8;
inline constexpr std::int16_t NXINPUTCLI = 15;
inline constexpr std::int16_t NXBATCH = 20;
inline constexpr std::int16_t NXDEPR = 130;
inline constexpr std::int16_t NXDIAGDEPR = 138;
inline constexpr std::int16_t NXDIAGINP = 140;
inline constexpr std::int16_t NXSTATE = 150;
inline constexpr std::int16_t NXBILL = 160;
inline constexpr std::int16_t NXTRANSMIT = 170;
inline constexpr std::int16_t NXTOBATCH = 555;
inline constexpr std::int16_t NXPRTBATCH = 666;
inline constexpr std::int16_t NXINPUT = 850;
inline constexpr std::int16_t NXTOCLIENT = 999;
// Codes without a name of their own: client selection through "movTrel", the code that batch
// processing gets back after 555, and the code left after the summary.
inline constexpr std::int16_t kNextClientSelection = 10;
inline constexpr std::int16_t kNextBatchReturn = 110;
inline constexpr std::int16_t kNextAfterSummary = 120;

// The summary step: NEXTACT becomes 120 unless it is 130 or 850, the summary is shown, the
// caller's saved screen comes back (OPTTAB2 for 130, none for 850, OPTTAB1 otherwise) and
// SUMREQ is cleared.
void summary_step(StateBlock& s);

// Starts the program that NEXTACT names, after the changes and the save its row asks for.
[[noreturn]] void dispatch_next_action(StateBlock& s);

}  // namespace ts
