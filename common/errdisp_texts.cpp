/*
 * Builds the four texts of the error window from the error's number and line, then lets non-empty
 * caller lines replace them.
 */
#include "common/errdisp_texts.h"

#include <string>

#include "platform/error_texts.h"
#include "platform/strings.h"

namespace ts {

namespace {
constexpr std::size_t kProgramTextWidth = 48;
}

std::array<std::string, 4> error_window_texts(const BoxLines& lines, std::string_view program_id,
                                              int error_number, int error_line) {
  if (error_number <= 0) return lines;
  std::array<std::string, 4> texts;
  texts[0] = is_printer_error(error_number) ? "A PRINTER ERROR has been detected"
                                            : "An ERROR has been detected";
  // The bound is tested first, so error_text is called only for numbers up to kLastErrorText.
  texts[1] = error_number <= kLastErrorText ? std::string(error_text(error_number)) : "****";
  texts[2] = error_line > 0 ? "Line: " + std::to_string(error_line) : " ";
  const std::string id = TRIM(program_id);
  texts[3] = id.empty() ? " " : "Program: " + id;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!lines[i].empty()) texts[i] = lines[i];
  }
  // Cutting after the replacement limits a caller's fourth line to 48 characters too; the other
  // rows keep their length.
  texts[3] = TRIM(texts[3]).substr(0, kProgramTextWidth);
  return texts;
}

}  // namespace ts
