// Signals that end a run as Ctrl-C at the terminal does: SIGTERM (a stopped service), SIGHUP (a
// closed terminal) and SIGINT. A handler only notes the signal; the run stops at the next file
// operation or key look of a program (StopSignal, caught by the runner), so that what unwinds
// cleans up after itself and the state file is left as it was. While the state file is written
// the signals wait, so that the save is finished whole.
//
//   StopSignals        for its lifetime, these signals are noted instead of ending the process
//   check_stop()       throws StopSignal when one of them came (and keeps throwing: code that
//                      swallows it meets it again at its next operation)
//   StopSignals::Deferred  from its start the programs are over (check_stop no longer throws);
//                      for its lifetime the signals wait (the state file's save)
//   StopSignals::Held  for its lifetime the signals wait and check_stop does not throw (a
//                      batch of renames finished whole); a stop then comes at the next operation
#pragma once

#include <signal.h>

namespace ts {

// Not a std::exception, so that ordinary catch clauses of the programs do not take it.
struct StopSignal {
  int number = 0;
};

void check_stop();

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  class Deferred {
   public:
    Deferred();
    ~Deferred();
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;
  };

  class Held {
   public:
    Held();
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    bool catching_;
    sigset_t mask_;
  };
};

// "SIGTERM", "SIGHUP", "Ctrl-C" for SIGINT: the signal as a message names it.
const char* stop_signal_name(int number);

}  // namespace ts
