/*
 * Turns a run-time error into a question to the user and the reply into an ErrorAnswer. The
 * returned handler beeps, lets prepare fill the caller lines, runs ERRDISP and looks up the action
 * for its answer. It holds its own copies of the callbacks, the answer table and the program id,
 * so it can outlive the call that built it.
 */
#include "common/error_screen.h"

#include <utility>

#include "common/errdisp.h"
#include "common/message_line.h"
#include "common/state_block.h"

namespace ts {

ErrorHandler error_screen_handler(std::function<void()> leave, AnswerActions answers,
                                  std::string program_id, PrepareErrorLines prepare) {
  return [leave = std::move(leave), answers, program_id = std::move(program_id),
          prepare = std::move(prepare)](const RuntimeError& error) {
    SOUNDIT(1);
    BoxLines lines;
    if (prepare) prepare(error, lines);
    // A local copy, because ERRDISP replaces an attribute of 0 in its argument; REVATTR itself
    // stays unchanged.
    std::int16_t attribute = state().REVATTR;
    std::int16_t key = 0;
    ERRDISP(lines, program_id.empty() ? std::string_view(state().PROGID) : program_id, key,
            attribute);
    switch (answers[static_cast<std::size_t>(key)]) {
      case OnAnswer::retry:
        return ErrorAnswer::retry;
      case OnAnswer::trapping_off:
        trapping_off();
        return ErrorAnswer::unhandled;
      case OnAnswer::leave:
        break;
    }
    if (leave) leave();
    return ErrorAnswer::unhandled;
  };
}

void install_error_screen(std::function<void()> leave, AnswerActions answers,
                          std::string program_id, PrepareErrorLines prepare) {
  install_error_handler(
      error_screen_handler(std::move(leave), answers, std::move(program_id), std::move(prepare)));
}

}  // namespace ts
