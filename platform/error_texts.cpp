/*
 * Maps run-time error numbers to their message texts and tells which numbers concern a printer.
 * The two lookups differ only for numbers outside the table: error_text returns an empty text,
 * which error_report_text replaces with the general one.
 */
#include "platform/error_texts.h"

#include <array>

namespace ts {

namespace {
constexpr std::string_view kUnprintable = "Unprintable Error";

// The position is the error number, so a line added or removed in the middle shifts every later
// text. Unused numbers hold kUnprintable to keep the count, and slot 0 is only a filler.
constexpr std::array<std::string_view, kLastErrorText + 1> kTexts = {
    "",
    "Next Without For",
    "Syntax Error",
    "Return without Gosub",
    "Out of Data",
    "Illegal function call",
    "Overflow",
    "Out Of Memory",
    "Undefined Line Number",
    "Subscript out of range",
    "Duplicate Definition",  // 10
    "Division by Zero",
    kUnprintable,
    "Type mismatch",
    "Out of string space",
    "String Too Long",
    "String formula too complex",
    "Can't Continue",
    "Undefined User Function",
    "No RESUME",
    "RESUME without error",  // 20
    kUnprintable,
    "Missing operand",
    "Line Buffer Overflow",
    "Device timeout",
    "Device fault",
    "FOR Without NEXT",
    "Out of Paper",
    kUnprintable,
    "WHILE Without WEND",
    "WEND Without WHILE",  // 30
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    "CASE ELSE expected",
    "Variable required",  // 40
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    "FIELD overflow",  // 50
    "Internal error",
    "Bad file name or number",
    "File not found",
    "Bad file mode",
    "File already open",
    "FIELD statement active",
    "Device I/O error",
    "File already exists",
    "Bad record length",
    kUnprintable,  // 60
    "Disk Full",
    "Input past end of File",
    "Bad Record Number",
    "Bad file name",
    kUnprintable,
    kUnprintable,
    "Too many files",
    "Device unavailable",
    "Communication buffer overflow",
    "Permission denied",  // 70
    "Disk not ready",
    "Disk media error",
    "Advanced feature unavailable",
    "Rename across disks",
    "Path/File access error",
    "Path not found",
    "Deadlock",
};
}  // namespace

std::string_view error_text(int number) {
  // The range test guards the index below. A gap inside the table, such as 12, is not empty but
  // reads "Unprintable Error".
  if (number < 1 || number > kLastErrorText) return {};
  return kTexts[static_cast<std::size_t>(number)];
}

std::string_view error_report_text(int number) {
  std::string_view text = error_text(number);
  return text.empty() ? kUnprintable : text;
}

bool is_printer_error(int number) {
  // Device timeout, device fault, out of paper and device I/O error. Device unavailable (68),
  // which classify_device raises for a port such as LPT4, is not among them.
  return number == 24 || number == 25 || number == 27 || number == 57;
}

}  // namespace ts
