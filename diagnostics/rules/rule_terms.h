// The terms the check rules of the three return types share: blank, filled and "Y" typed values,
// their numeric value (double) and amount, trimmed length, dates, amount cells, and the reader of
// slot 2's records.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "diagnostics/program/diagnostics_program.h"
#include "platform/amount.h"

namespace ts::rule_terms {

std::string operand(const DiagOperand& s);  // GETVAR of the reference, full width
std::string typed(char type, std::int64_t index);

bool blank(std::string_view value);  // the first character is a space (or there is none)
inline bool filled(std::string_view value) {
  return !blank(value);
}
bool yes(std::string_view value);  // the first character is "Y"
double value(std::string_view text);
Amount amount(std::string_view text);
std::int64_t length(std::string_view text);  // of the blank-trimmed text
std::int32_t date(std::string_view text);    // day serial of the trimmed text; 0 when malformed
Amount cell(std::int64_t n);                 // AMOUNTS(n)

// Records 1 to n of slot 2's data file (n = its length / record length, rounded), each unpacked
// into the typed values before `each` runs; FILESLOT is put back. False when the file is missing.
bool each_slot2_record(const std::function<void()>& each);

}  // namespace ts::rule_terms
