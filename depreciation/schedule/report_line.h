// The report lines of the depreciation schedules, written to the current channel's file as one
// PRINT of the line's items: an item placed at a column is preceded by blanks up to it, and
// starts a new line first when the line is already past it; numbers go through the run time's
// pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amount.h"
#include "platform/dos.h"

namespace ts {

class ReportLine {
 public:
  ReportLine();
  // The text at the column (1 for the start of the line).
  ReportLine& at(int column, std::string_view text);
  // The amount through a number picture at the column.
  ReportLine& at(int column, std::string_view picture, Amount value);
  // Writes the items and ends the line.
  void end();

 private:
  static constexpr std::size_t kItemsReserved = 10;  // the most a report line has
  int file_;
  std::vector<PlacedText> items_;
};

// The stored MMDDYY as "MM/DD/YY", a leading "0" of the month written as a blank.
std::string slashed_date(std::string_view mmddyy);
// A recovery period as its shortest decimal text ("5", "27.5").
std::string period_text(float years);
// The name of a method number in the reports ("DDB", "150DB", "SL", "PRE", "125DB", "SYD").
std::string method_name(int method);
// Progress is shown only for asset files of more than this many records.
inline constexpr std::int32_t kQuietRecords = 100;

// A progress message of the run: the message line redrawn (FIXLINE), then the message centred on
// row 24 (halves to even) in REVATTR.
void show_progress(std::string_view message);
// The progress message of a report pass, shown only when the file has more than 100 records:
// " Printing asset" with the record number and the pass's text.
void show_printing(std::int32_t count, std::int32_t record, std::string_view text);

}  // namespace ts
