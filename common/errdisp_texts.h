// The four texts of the run-time error window (rows 2, 4, 5 and 6), before trimming.
//
// With an error pending (error_number > 0): "A PRINTER ERROR has been detected" for the printer
// errors 24, 25, 27 and 57, else "An ERROR has been detected"; the run time's text of the error
// ("****" above 77); "Line: " and the line when it is above 0, else a blank; "Program: " and the
// trimmed program id when that is not empty, else a blank. Each non-empty caller line replaces
// the text of its row, and the last text is trimmed and cut to 48 characters. With no error
// pending the texts are the caller's lines as they stand.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/box_lines.h"

namespace ts {

std::array<std::string, 4> error_window_texts(const BoxLines& lines, std::string_view program_id,
                                              int error_number, int error_line);

}  // namespace ts
