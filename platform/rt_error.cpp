#include "platform/rt_error.h"

#include <utility>

namespace ts {

namespace {
ErrorHook& hook_slot() {
  static ErrorHook hook;
  return hook;
}

std::string message_for(int number, std::string_view detail) {
  std::string text = "run-time error " + std::to_string(number);
  if (!detail.empty()) {
    text += ": ";
    text += detail;
  }
  return text;
}
}  // namespace

RuntimeError::RuntimeError(int number, std::string_view detail)
    : std::runtime_error(message_for(number, detail)), number_(number) {}

void raise_error(int number, std::string_view detail) {
  throw RuntimeError(number, detail);
}

void set_error_hook(ErrorHook hook) {
  hook_slot() = std::move(hook);
}
const ErrorHook& error_hook() {
  return hook_slot();
}

}  // namespace ts
