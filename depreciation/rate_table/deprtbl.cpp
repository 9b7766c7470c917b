// DEPRTBL: the real-property rate table from "DEPR.TBL".
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "common/scoped_file.h"
#include "depreciation/rate_table/rate_table.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"

namespace ts {

namespace {

// Loads the real-property percentages into a DeprTable and serves look-ups in it. DEPRTBL cuts
// each line into items, has is_number vet an item before it is converted, and places the value by
// the running count of those read. An absent file is no error while loading: the table is only
// flagged, and the first call of rate raises the error.
constexpr std::string_view kTableFile = "DEPR.TBL";

bool is_separator(char c) {
  return c == ' ' || c == ',' || c == '\t';
}

// A whole item reads as a number: a sign, digits with at most one point, an optional exponent.
bool is_number(std::string_view item) {
  std::size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < item.size(); ++i) {
    const char c = item[i];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // A sign or a point alone is refused, while "5." and ".5" pass.
  if (digits == 0) return false;
  if (i < item.size() && std::string_view("EeDd").find(item[i]) != std::string_view::npos) {
    ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < item.size() && std::isdigit(static_cast<unsigned char>(item[i])) != 0) ++i;
    // An exponent letter needs a digit after it: "1E" and "1E+" fail, "1E2" and "1D2" pass.
    if (i == start) return false;
  }
  return i == item.size();
}

}  // namespace

float DeprTable::rate(int row, int column) const {
  // Tested before the range, so a missing file stops even a look-up outside the table, which would
  // otherwise return 0.
  if (missing_) raise_error(53);
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return 0;
  return values_[row][column];
}

DeprTable DEPRTBL() {
  DeprTable table;
  if (!file_exists(kTableFile)) {
    table.missing_ = true;
    return table;
  }
  Dos& d = dos();
  ScopedFile input(kTableFile, FileMode::input);
  const int file = input.number();
  int read = 0;
  // Column 12 first, then 11 down to 1; rows 1 to 74 within a column. Ctrl-Z ends the text.
  bool ended = false;
  while (read < DeprTable::kValues && !ended) {
    if (d.eof(file)) break;
    std::string line = d.line_input(file);
    if (const auto z = line.find('\x1a'); z != std::string::npos) {
      // Items before the mark on this line are still stored.
      line.resize(z);
      ended = true;
    }
    std::size_t pos = 0;
    while (read < DeprTable::kValues) {
      while (pos < line.size() && is_separator(line[pos])) ++pos;
      if (pos >= line.size()) break;
      std::size_t end = pos;
      while (end < line.size() && !is_separator(line[end])) ++end;
      const std::string_view item = std::string_view(line).substr(pos, end - pos);
      if (!is_number(item)) raise_error(13);
      const double value = VAL(item);
      if (std::fabs(value) > std::numeric_limits<float>::max()) raise_error(6);
      // With read at 0 the value goes to row 1, column 12; at 74 to row 1, column 11; at 887, the
      // last, to row 74, column 1.
      table.values_[1 + read % 74][12 - read / 74] = static_cast<float>(value);
      ++read;
      pos = end;
    }
  }
  if (read < DeprTable::kValues) raise_error(62);
  return table;
}

}  // namespace ts
