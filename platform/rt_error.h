// Run-time errors: every failure of a platform service or of a checked operation is a numbered
// error of the DOS run time (6 overflow, 9 subscript out of range, 53 file not found, ...).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ts {

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, std::string_view detail = {});
  int number() const noexcept { return number_; }

 private:
  int number_;
};

// Throws RuntimeError(number).
[[noreturn]] void raise_error(int number, std::string_view detail = {});

// The hook the program runner installs: called with an error raised inside `retryable`; returns
// true to run the failing operation again, false to let the error propagate. It may also throw
// (to resume elsewhere, start another program or end the run).
using ErrorHook = std::function<bool(const RuntimeError&)>;
void set_error_hook(ErrorHook hook);
const ErrorHook& error_hook();

// Runs one operation of the run time that the error handler may retry (the run time's RESUME).
template <class Op>
decltype(auto) retryable(Op&& op) {
  for (;;) {
    try {
      return op();
    } catch (const RuntimeError& e) {
      const ErrorHook& hook = error_hook();
      if (!hook || !hook(e)) throw;
    }
  }
}

}  // namespace ts
