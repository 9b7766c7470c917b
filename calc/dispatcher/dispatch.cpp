/*
 * Ends the dispatcher by starting the program that the next-action code selects. Some codes first
 * change NEXTACT or other shared state, and those routed through save_and_start also save a
 * recalculated or changed return; the rest start their program directly.
 */
#include "calc/dispatcher/dispatcher.h"

#include <string>

#include "common/message_line.h"
#include "common/typed_vars.h"
#include "platform/runner.h"

namespace ts {

namespace {

// Redraws the message line, saves the return when it was recalculated or changed, and starts
// the program (client selection instead when the code is 10 by now).
[[noreturn]] void save_and_start(StateBlock& s, const std::string& program) {
  FIXLINE();
  if (s.CALCSTATE == 1 || s.DATACHG != 0) SAVEDATA();
  // NEXTACT is read afresh, so a case that set it to 10 gets client selection whatever program it
  // passed.
  start_program(s.NEXTACT == kNextClientSelection ? std::string("movTrel") : program);
}

}  // namespace

void dispatch_next_action(StateBlock& s) {
  const std::int16_t code = s.NEXTACT;
  // A batch run overrides every code and skips the save: code 150 with BATCHRUN = 1 still starts
  // BATCH.
  if (code == NXBATCH || s.BATCHRUN != 0) {
    s.SVORNNUMS(1) = Amount(1);
    start_program("BATCH");
  }
  // The cases need no break because save_and_start and start_program do not return.
  switch (code) {
    case NXSTATE:
      s.STATEPEND = 0;
      s.RETFLAGS(1) = 0;
      CLOSEALLTV();
      save_and_start(s, "ZAREL");
    case NXTOCLIENT:
      s.NEXTACT = kNextClientSelection;
      CLOSEALLTV();
      save_and_start(s, "movTrel");
    case NXTOBATCH:
      s.NEXTACT = kNextBatchReturn;
      save_and_start(s, "BATCH");
    case NXPRTBATCH:
      save_and_start(s, "BATCH");
    case NXTRANSMIT:
      FLASHMSG(" Loading Transmittal Routine ");
      save_and_start(s, "GASTEL");
    case NXBILL:
      FLASHMSG(" Loading Billing Routine ");
      save_and_start(s, "GASMOR");
    case NXDIAGINP:
    case NXFORMDIAG:
    case NXDIAGDEPR:
      FLASHMSG(" Loading Diagnostics Routine ");
      save_and_start(s, s.RETTYPE + "VETKA");
    case NXDEPR:
      FLASHMSG(" Reloading Depreciation Routine ");
      start_program("LOMBAXT");
    case NXINPUT:
      start_program("INPUT");
    case NXINPUTCLI:
      // Started directly, so INPUT runs although NEXTACT is now 10; save_and_start would replace
      // it with client selection.
      s.NEXTACT = kNextClientSelection;
      start_program("INPUT");
    default:
      start_program("PELKANT");
  }
}

}  // namespace ts
