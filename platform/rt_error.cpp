#include "platform/rt_error.h"

#include <utility>

#include "platform/stop_signals.h"

namespace ts {

namespace {
struct TrapState {
  ErrorHandler handler;
  int retry_depth = 0;
  int quiet_depth = 0;
  int pending = 0;
  bool in_handler = false;
};

TrapState& trap_state() {
  static TrapState state;
  return state;
}

std::string message_for(int number, std::string_view detail) {
  std::string text = "run-time error " + std::to_string(number);
  if (!detail.empty()) {
    text += ": ";
    text += detail;
  }
  return text;
}

// Sets the pending error while the handler runs, also when it leaves by an exception.
class PendingError {
 public:
  explicit PendingError(int number) {
    trap_state().pending = number;
    trap_state().in_handler = true;
  }
  ~PendingError() {
    trap_state().pending = 0;
    trap_state().in_handler = false;
  }
  PendingError(const PendingError&) = delete;
  PendingError& operator=(const PendingError&) = delete;
};
}  // namespace

RuntimeError::RuntimeError(int number, std::string_view detail)
    : std::runtime_error(message_for(number, detail)), number_(number) {}

void raise_error(int number, std::string_view detail) {
  RuntimeError error(number, detail);
  // Outside a retryable operation nothing can be run again: the handler may still resume
  // elsewhere or start another program; an answer of retry leaves the error unhandled.
  if (trap_state().retry_depth == 0) offer_error(error);
  throw error;
}

ErrorAnswer offer_error(const RuntimeError& error) {
  TrapState& state = trap_state();
  if (error.offered()) return ErrorAnswer::unhandled;
  error.mark_offered();
  if (!state.handler || state.quiet_depth > 0 || state.in_handler) return ErrorAnswer::unhandled;
  // A copy: the handler may install another one or switch trapping off while it runs.
  ErrorHandler handler = state.handler;
  PendingError pending(error.number());
  return handler(error);
}

void install_error_handler(ErrorHandler handler) {
  trap_state().handler = std::move(handler);
}
void trapping_off() {
  trap_state().handler = nullptr;
}
bool trapping_on() {
  return static_cast<bool>(trap_state().handler);
}

ErrorTrap::ErrorTrap(ErrorHandler handler) : previous_(std::move(trap_state().handler)) {
  trap_state().handler = std::move(handler);
}
ErrorTrap::~ErrorTrap() {
  trap_state().handler = std::move(previous_);
}

int pending_error_number() {
  return trap_state().pending;
}
int pending_error_line() {
  return 0;
}

QuietErrors::QuietErrors() {
  ++trap_state().quiet_depth;
}
QuietErrors::~QuietErrors() {
  --trap_state().quiet_depth;
}

void resume_at(int point) {
  throw ResumeRequest{point};
}

namespace detail {
RetryScope::RetryScope() {
  check_stop();  // every operation of the run time is where a signal stops the programs
  ++trap_state().retry_depth;
}
RetryScope::~RetryScope() {
  --trap_state().retry_depth;
}
}  // namespace detail

}  // namespace ts
