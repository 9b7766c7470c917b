// The error handler of an interactive program: on a run-time error it beeps, shows the error
// window (ERRDISP) with the program id and REVATTR, and does what the program wants for the
// answer. A program installs it in one line:
//
//   install_error_screen([] { start_program("BATCH"); });          // Enter retries
//   install_error_screen(leave, kRetryOnEnterOrR);                 // "R"/"r" retry, "c" stops
//   ErrorTrap trap(error_screen_handler(leave, kRetryOnEnter, "SSUMM", [](auto&, auto&) {
//     FIXLINE();
//   }));                                                           // scoped, own program id
//
// Each answer of the window (0 Enter, 1 Esc, 2 "R"/"r", 3 "c") maps to an action: retry the
// failing operation, leave (run the program's leave action: it normally starts another program
// or resumes at a point, by throwing; if it returns, the error stays unhandled), or switch
// trapping off, so that the error ends the program with the run time's report.
//
// `program_id` replaces PROGID of the shared state block when not empty. `prepare`, when set,
// runs after the beep and before the window opens: it may fill the caller lines of the window
// and write to the screen (a handler's own details, a redrawn message line).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/box_lines.h"
#include "platform/rt_error.h"

namespace ts {

enum class OnAnswer { retry, leave, trapping_off };

// Indexed by the window's answer 0 to 3.
using AnswerActions = std::array<OnAnswer, 4>;
inline constexpr AnswerActions kRetryOnEnter = {OnAnswer::retry, OnAnswer::leave, OnAnswer::leave,
                                                OnAnswer::leave};
inline constexpr AnswerActions kRetryOnEnterOrR = {OnAnswer::retry, OnAnswer::leave,
                                                   OnAnswer::retry, OnAnswer::trapping_off};

using PrepareErrorLines = std::function<void(const RuntimeError&, BoxLines&)>;

ErrorHandler error_screen_handler(std::function<void()> leave,
                                  AnswerActions answers = kRetryOnEnter,
                                  std::string program_id = {}, PrepareErrorLines prepare = {});
void install_error_screen(std::function<void()> leave, AnswerActions answers = kRetryOnEnter,
                          std::string program_id = {}, PrepareErrorLines prepare = {});

}  // namespace ts
