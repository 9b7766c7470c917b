// The run time's texts of its error numbers.
#pragma once

#include <string_view>

namespace ts {

// Highest error number that has an entry in the run time's table.
inline constexpr int kLastErrorText = 77;

// The table text of an error number 1 to 77 ("Unprintable Error" for the numbers without a text
// of their own); an empty view for any other number.
std::string_view error_text(int number);

// The run time's report text: the table text, or "Unprintable Error" outside the table.
std::string_view error_report_text(int number);

// Printer faults: device timeout, device fault, out of paper, device I/O error.
bool is_printer_error(int number);

}  // namespace ts
