/*
 * Carries a print request through several program starts, since starting another program ends this
 * one. Progress is kept in shared state and PRTCTL(1): PCPHASE is the phase, PCSTIDX the current
 * state and PCHANDOFF the planner step, and run() reads them to decide where to resume. A fresh
 * request builds the form list, lets the user or a preselection choose, passes through the states
 * and the destination menu, and starts the renderer. Once BATCHQUIT is set, only the state returns
 * are left to print, after which end_of_run hands over to batch processing.
 */
#include <algorithm>
#include <string>

#include "common/error_screen.h"
#include "common/message_line.h"
#include "common/name_format.h"
#include "common/preparer.h"
#include "common/print_run.h"
#include "common/state_block.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/runner.h"
#include "platform/strings.h"
#include "printctl/front_end/front_end.h"
#include "printctl/print_values/print_values.h"
#include "printctl/screens/screens.h"
#include "printctl/selection/selection.h"

namespace ts {

namespace {

constexpr std::int16_t kBatchPrint = 666;
constexpr std::int16_t kBatchPrintNoSave = 111;

bool is(const FixedText<1>& code, char c) {
  return code.str().front() == c;
}

// One start of a print front-end. Its own variables (the selection list, the leave flag) live only
// for this start.
class FrontEnd {
 public:
  explicit FrontEnd(PrintBuild build) : build_(build), session_(build) {}
  void run();

 private:
  PRTCTLREC& pc() { return state().PRTCTL(1); }
  bool federal_skipped(int first, int last);
  void load_and_select();
  void save_or_forget();
  void state_pass();
  void destination();
  bool print_decision();
  void state_print_loop();
  [[noreturn]] void end_of_run();
  void HANDOFF();
  void planner(int k);
  [[noreturn]] void start_planner(int k);
  bool take_state(std::int16_t index);
  [[noreturn]] void to_batch();
  void error_exit();

  PrintBuild build_;
  SelectionList selection_;
  PrintSession session_;
};

// True when every pass count PCPASSES(first..last) is below PRTSTEP: that kind is done.
bool FrontEnd::federal_skipped(int first, int last) {
  const auto& s = state();
  for (int k = first; k <= last; ++k)
    if (pc().PCPASSES(k) >= s.PRTSTEP) return false;
  return true;
}

// Clears the print step and pass count 0 first, so that the batch program does not find a
// half-done request.
void FrontEnd::to_batch() {
  auto& s = state();
  s.PRTSTEP = 0;
  pc().PCPASSES(0) = 0;
  start_program("BATCH");
}

void FrontEnd::error_exit() {
  auto& s = state();
  // Action 110 survives an error; any other action is replaced by 10.
  if (s.NEXTACT != 110) s.NEXTACT = 10;
  ENDPRINT();
  to_batch();
}

void FrontEnd::run() {
  auto& s = state();
  s.PROGID = "KEM";
  // The handler holds a pointer to this object, so it must not be called after the object is gone.
  install_error_screen([this] { error_exit(); });
  s.STATECODE = "";
  session_.leave = false;
  // -1 asks for the hand-offs from the beginning; a positive value means an earlier start stopped
  // at that step, and HANDOFF goes on with the next one.
  if (pc().PCHANDOFF == -1) {
    pc().PCHANDOFF = 0;
    HANDOFF();
  } else if (pc().PCHANDOFF > 0 && !(s.PRTWORD3 != 0 && s.KEEPST8 == -1)) {
    HANDOFF();
  }
  for (;;) {
    // state_print_loop returns only after setting PCSTIDX to PCSTCOUNT, so the next turn of this
    // loop reaches end_of_run.
    if (s.BATCHQUIT != 0) {
      s.RETFLAGS(1) = 0;
      s.STATEPEND = 0;
      if (pc().PCSTIDX >= pc().PCSTCOUNT) end_of_run();
      state_print_loop();
      continue;
    }
    FEDPREP();
    LOADVARR();
    // With STATEWORD set, the list and queue are rebuilt without the selection screen, the state
    // pass or the destination menu.
    if (s.STATEWORD != 0) {
      FORMLIST(build_, selection_);
      MAKEQUEUE(selection_);
    } else {
      if (!is(pc().PCFEDCODE, 'N')) {
        load_and_select();
        save_or_forget();
      }
      state_pass();
      destination();
    }
    // True means the federal part is already done and BATCHQUIT is now set, so the loop restarts
    // in the branch above. When there is something to render, the call does not come back.
    if (print_decision()) continue;
    state_print_loop();
  }
}

void FrontEnd::load_and_select() {
  auto& s = state();
  FORMLIST(build_, selection_);
  const std::int16_t phase = pc().PCPHASE;
  // Outside a batch run, phase 2 reuses the choice saved in phase 0. If the restore returns false,
  // the list just built by FORMLIST stays in use.
  if (phase == 2 && s.BATCHRUN == 0) {
    restore_selection(selection_);
  } else if (phase == 0 && s.PRTSTEP == 1 && is(pc().PCFEDCODE, 'S')) {
    // Batch actions and requests from a calling program choose their forms without showing the
    // screen.
    if (s.NEXTACT == kBatchPrint || s.NEXTACT == kBatchPrintNoSave || !s.PRTCALLER.empty()) {
      PRESELECT(build_, selection_);
    } else {
      SELECTSCREEN(session_, selection_);
      if (session_.leave) {
        s.PRTSTEP = 0;
        pc().PCPASSES(0) = 0;
        ENDPRINT();
        start_program("BATCH");
      }
    }
  } else if (phase == 0 && s.PRTSTEP != 1) {
    if (!s.PRTCALLER.empty() && s.NEXTACT != kBatchPrint) PRESELECT(build_, selection_);
  }
}

void FrontEnd::save_or_forget() {
  // The set is written or deleted only in phase 0; later phases must leave it alone, because phase
  // 2 reads it.
  if (pc().PCPHASE == 0) {
    if (state().NEXTACT != kBatchPrint) MAKEQUEUE(selection_);
    // A request that saves nothing leaves no set behind for a later phase 2 to print.
    if (state().NEXTACT != kBatchPrint && pc().PCSELCOUNT != 0)
      save_selection(selection_);
    else
      delete_saved_selection();
  }
  MAKEQUEUE(selection_);
}

// The state code of PCSTATES(index) into STATECODE, PRTNEXT, PRTSTR1 and PRTSTR2. A code that is
// no state's is shown on the message line and skipped: false.
bool FrontEnd::take_state(std::int16_t index) {
  auto& s = state();
  const std::string code = RTRIM(pc().PCSTATES(index));
  const auto names = state_names();
  const bool known =
      std::any_of(names.begin(), names.end(), [&](const StateName& n) { return n.code == code; });
  if (!known) {
    std::string key;
    ERRWAIT(" Unknown state code \"" + code + "\" skipped ", kMessageRow, key, 3);
    return false;
  }
  s.STATECODE = code;
  s.PRTNEXT = STATENAM(code);
  s.PRTSTR1 = s.CLIENTBASE + "." + code;
  s.PRTSTR2 = s.PRTSTR1 + "N";
  return true;
}

void FrontEnd::state_pass() {
  auto& s = state();
  // Runs only when the state code is S and the states have not yet been gone through, which phase
  // 2 records.
  if (!is(pc().PCSTCODE, 'S') || pc().PCPHASE >= 2) return;
  for (;;) {
    pc().PCSTIDX = static_cast<std::int16_t>(pc().PCSTIDX + 1);
    if (pc().PCSTIDX > pc().PCSTCOUNT) {
      // HANDOFF may start the planner and not return. If it does return, the index goes back to 0
      // and phase 2 begins with a new start of this front-end, which then prints.
      HANDOFF();
      pc().PCHANDOFF = 0;
      pc().PCSTIDX = 0;
      pc().PCPHASE = 2;
      start_program(s.RETTYPE + "KEM");
    }
    // An unknown code is skipped by advancing the index again at the top of the loop.
    if (!take_state(pc().PCSTIDX)) continue;
    pc().PCPHASE = 1;
    pc().PCHANDOFF = 0;
    for (int i = 8; i <= 9; ++i) {
      s.CHANNELS(i).CHFILE = s.PRTSTR1 + std::to_string(i);
      // Removes output left under these names by an earlier run before the state program starts.
      FILEDELETE(RTRIM(s.CHANNELS(i).CHFILE));
    }
    ENDPRINT();
    s.RETFLAGS(1) = 0;
    s.STATEPEND = 0;
    if (program_exists("Zarel")) start_program("Zarel");
    std::string key;
    ERRWAIT(" State input is not installed: state returns not prepared ", kMessageRow, key, 3);
    // Without the state program the pass is abandoned, and run() goes on to the destination and
    // the federal print.
    return;
  }
}

void FrontEnd::destination() {
  auto& s = state();
  // The menu appears only on the first step of an interactive run, and not when either KEEPST flag
  // is -1.
  if (s.BATCHRUN == 0 && s.KEEPST9 != -1 && s.KEEPST8 != -1 && s.PRTSTEP == 1) DESTMENU(session_);
  if (session_.leave) {
    ENDPRINT();
    // ENDPRINT leaves the printer open while states are pending, so leaving the request closes it
    // explicitly.
    CLOSELPT();
    to_batch();
  }
}

bool FrontEnd::print_decision() {
  auto& s = state();
  if (is(pc().PCFEDCODE, 'A') || is(pc().PCFEDCODE, 'S') || s.STATEWORD != 0) {
    ENDPRINT();
    // Pass counts 1 to 4 govern the federal print; when all are below the current step, the
    // renderer is not started.
    if (federal_skipped(1, 4)) {
      s.BATCHQUIT = -1;
      return true;
    }
    pc().PCRENDER = -99;
    switch (build_) {
      case PrintBuild::fkem:
        FVORN31();
        break;
      case PrintBuild::bkem:
        BVORN20();
        break;
      case PrintBuild::nkem:
        NVORN20();
        break;
    }
    start_program("dravolin");
  }
  pc().PCHANDOFF = 0;
  return false;
}

void FrontEnd::state_print_loop() {
  auto& s = state();
  // Without the state program nothing can be printed for the states, so the request ends after a
  // last hand-off.
  if (!program_exists("Zarel")) {
    FIXLINE();
    FLASHMSG(" Please Wait ");
    HANDOFF();
    start_program("BATCH");
  }
  if (is(pc().PCSTCODE, 'N')) {
    HANDOFF();
    start_program("BATCH");
  }
  pc().PCPHASE = 2;
  pc().PCHANDOFF = 0;
  // Makes later starts come straight back to the state printing instead of preparing the federal
  // forms again.
  s.BATCHQUIT = -1;
  if (federal_skipped(5, 7)) {
    // Marks every state as done, which sends run() to end_of_run.
    pc().PCSTIDX = pc().PCSTCOUNT;
    return;
  }
  for (;;) {
    pc().PCSTIDX = static_cast<std::int16_t>(pc().PCSTIDX + 1);
    if (is(pc().PCSTCODE, 'S')) {
      if (pc().PCSTIDX > pc().PCSTCOUNT) end_of_run();
      // With state code S, a state whose numbered Zarplom file is missing is passed over.
      if (!file_exists(s.DATAPATH + "Zarplom." + NUMSTR(pc().PCSTIDX))) continue;
    }
    if (!take_state(pc().PCSTIDX)) {
      if (pc().PCSTIDX >= pc().PCSTCOUNT) end_of_run();
      continue;
    }
    // A batch run skips states that have no file of their own. If the last one is missing too,
    // BATCHQUIT is cleared here, since end_of_run is not reached.
    if (s.BATCHRUN != 0 && !file_exists(s.PRTSTR1)) {
      if (pc().PCSTIDX >= pc().PCSTCOUNT) {
        s.BATCHQUIT = 0;
        HANDOFF();
        start_program("BATCH");
      }
      continue;
    }
    break;
  }
  for (int i = 8; i <= 9; ++i) {
    s.CHANNELS(i).CHFILE = s.PRTSTR1 + std::to_string(i);
    // The channel names are set in any case, but the files are kept when either KEEPST flag is -1.
    if (s.KEEPST8 != -1 && s.KEEPST9 != -1) FILEDELETE(RTRIM(s.CHANNELS(i).CHFILE));
  }
  ENDPRINT();
  s.RETFLAGS(1) = 0;
  s.STATEPEND = 0;
  start_program("Zarel");
}

void FrontEnd::end_of_run() {
  auto& s = state();
  // Cleared before any program starts; otherwise the next request would enter the state branch at
  // once.
  s.BATCHQUIT = 0;
  if (session_.leave) start_program("BATCH");
  if (s.BATCHRUN != 0) {
    HANDOFF();
    start_program("BATCH");
  }
  ENDPRINT();
  CLOSELPT();
  HANDOFF();
  start_program("BATCH");
}

void FrontEnd::HANDOFF() {
  auto& s = state();
  // No hand-off takes place for the batch print action, planner code N, a user who left, or when
  // pass counts 8 and 9 are both below the step.
  if (s.NEXTACT == kBatchPrint || is(pc().PCPLCODE, 'N') || session_.leave ||
      (pc().PCPASSES(8) < s.PRTSTEP && pc().PCPASSES(9) < s.PRTSTEP))
    return;
  // Leaving phase 0 keeps a later start from showing the selection screen again.
  if (pc().PCPHASE == 0) pc().PCPHASE = 1;
  pc().PCHANDOFF = static_cast<std::int16_t>(pc().PCHANDOFF + 1);
  // The tests run in sequence and are not alternatives, because planner() raises PCHANDOFF itself
  // when it has nothing to start. With neither planner file present, one call goes from 0 through
  // 1 and 2 to 3.
  if (pc().PCHANDOFF == 1) planner(1);
  if (pc().PCHANDOFF == 2) planner(2);
  if (pc().PCHANDOFF == 3) {
    if (pc().PCPHASE < 2) {
      // Before phase 2 with state code N there is no state pass to advance the phase, so it is
      // done here and the steps start over for the next hand-off.
      if (is(pc().PCSTCODE, 'N')) {
        pc().PCPHASE = static_cast<std::int16_t>(pc().PCPHASE + 1);
        pc().PCHANDOFF = 0;
      }
      return;
    }
    if (s.BATCHRUN == 0) ENDPRINT();
    start_program("Batch");
  }
}

// Hand-off k (1 or 2) to the planner when the client has its file; otherwise the next step.
void FrontEnd::planner(int k) {
  auto& s = state();
  const std::string digit = std::to_string(k);
  if (!file_exists(s.CLIENTBASE + ".zd" + digit)) {
    pc().PCHANDOFF = static_cast<std::int16_t>(pc().PCHANDOFF + 1);
    return;
  }
  // With planner code S in phase 2, the planner runs only if its zodplix file exists; otherwise
  // the step counts as done.
  if (is(pc().PCPLCODE, 'S') && pc().PCPHASE == 2) {
    if (file_exists(s.DATAPATH + "zodplix." + digit)) start_planner(k);
    pc().PCHANDOFF = static_cast<std::int16_t>(pc().PCHANDOFF + 1);
    return;
  }
  // The phase must advance before the start, since nothing after start_planner runs.
  if (k == 1 && is(pc().PCPLCODE, 'A')) pc().PCPHASE = static_cast<std::int16_t>(pc().PCPHASE + 1);
  start_planner(k);
}

void FrontEnd::start_planner(int k) {
  auto& s = state();
  s.PRTSEL.redim(Bounds(0, 3));
  // Element 0 carries the planner number to the started program.
  s.PRTSEL(0) = static_cast<std::int16_t>(k);
  start_program("zodrask");
}

}  // namespace

void run_print_front_end(PrintBuild build) {
  FrontEnd(build).run();
}

}  // namespace ts
