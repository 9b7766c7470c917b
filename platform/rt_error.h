// Run-time errors: every failure of a platform service or of a checked operation is a numbered
// error of the DOS run time (6 overflow, 9 subscript out of range, 53 file not found, ...).
//
// Error trapping works as the run time's ON ERROR did, one handler per program:
// - `ErrorTrap trap(handler)` installs a handler for its scope and puts back the one it found
//   (a routine may trap errors of its own inside a program that has a handler);
//   `install_error_handler` installs one for the rest of the program (the runner clears it at
//   every program start); `trapping_off()` removes it (ON ERROR GOTO 0).
// - The handler is called where the error happens, with `pending_error_number()` set. It answers
//   `retry` to run the failing operation again (RESUME; only operations run through `retryable`
//   can be run again, and every platform service runs its operations that way) or `unhandled` to
//   let the error end the program. It may instead throw: `resume_at(point)` continues at a point
//   the program set up with `resume_point`, `start_program(name)` (platform/runner.h) starts
//   another program.
// - An error nobody handles propagates as a RuntimeError and ends the run with the run time's
//   report. Code that expects a failure and turns it into a value wraps the operation in
//   `QuietErrors` so that the program's handler is not asked.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ts {

// The file an error was about, for the report of an error that nobody handles.
struct ErrorFile {
  std::string dos_name;   // full DOS name, or the name as given when it could not be resolved
  std::string host_path;  // where it is on the host; empty when it has no place there
};

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, std::string_view detail = {});
  int number() const noexcept { return number_; }
  // The file the error was about, once an operation on a file has said so (the first to say
  // is the innermost, which knows it best).
  const std::optional<ErrorFile>& file() const noexcept { return file_; }
  void note_file(ErrorFile file) const {
    if (!file_) file_ = std::move(file);
  }
  // True once the error has been offered to the handler (it is offered at most once).
  bool offered() const noexcept { return offered_; }
  void mark_offered() const noexcept { offered_ = true; }

 private:
  int number_;
  mutable bool offered_ = false;
  mutable std::optional<ErrorFile> file_;
};

// Throws RuntimeError(number), after offering it to the handler when no `retryable` operation is
// under way (inside one, `retryable` offers it and can run the operation again).
[[noreturn]] void raise_error(int number, std::string_view detail = {});

enum class ErrorAnswer { retry, unhandled };
using ErrorHandler = std::function<ErrorAnswer(const RuntimeError&)>;

void install_error_handler(ErrorHandler handler);
void trapping_off();
bool trapping_on();

// Installs a handler for the lifetime of the object and restores the previous one afterwards.
class ErrorTrap {
 public:
  explicit ErrorTrap(ErrorHandler handler);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

 private:
  ErrorHandler previous_;
};

// Inside the handler: the number of the error being handled (0 outside) and its line (always 0:
// the system's programs carry no line numbers).
int pending_error_number();
int pending_error_line();

// Errors raised while an object of this type lives are not offered to the handler.
class QuietErrors {
 public:
  QuietErrors();
  ~QuietErrors();
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
};

// Offers an error to the handler once; the answer is `unhandled` when there is none, trapping is
// off, errors are quiet, or the error comes from inside the handler.
ErrorAnswer offer_error(const RuntimeError& error);

// Resuming at a named point. Not derived from std::exception, so that ordinary catch clauses of
// the programs do not take it.
struct ResumeRequest {
  int point;
};
[[noreturn]] void resume_at(int point);

// Runs body; returns true when it completed, false when the handler resumed at `point`.
template <class Body>
bool resume_point(int point, Body&& body) {
  try {
    body();
    return true;
  } catch (const ResumeRequest& request) {
    if (request.point != point) throw;
    return false;
  }
}

namespace detail {
// Number of `retryable` operations under way.
class RetryScope {
 public:
  RetryScope();
  ~RetryScope();
  RetryScope(const RetryScope&) = delete;
  RetryScope& operator=(const RetryScope&) = delete;
};
}  // namespace detail

// Runs one operation of the run time that the error handler may retry (the run time's RESUME).
template <class Op>
decltype(auto) retryable(Op&& op) {
  detail::RetryScope scope;
  for (;;) {
    try {
      return op();
    } catch (const RuntimeError& e) {
      if (e.offered() || offer_error(e) != ErrorAnswer::retry) throw;
    }
  }
}

}  // namespace ts
