// Report lines, date and period texts, method names and progress of the schedules' reports.
#include "depreciation/schedule/report_line.h"

#include "common/centre.h"
#include "common/message_line.h"
#include "common/state_block.h"
#include "depreciation/calculator/calculator.h"
#include "platform/dos.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace ts {

// Builds the reports' lines and short texts and shows progress. A ReportLine takes the file number
// of the current channel when it is made, collects items through at, and sends them in one call by
// end, so a later change of CHANNEL does not redirect it.
ReportLine::ReportLine() : file_(state().CHANNELS(state().CHANNEL).CHNUM) {
  items_.reserve(kItemsReserved);
}

ReportLine& ReportLine::at(int column, std::string_view text) {
  items_.push_back({column, std::string(text)});
  return *this;
}

ReportLine& ReportLine::at(int column, std::string_view picture, Amount value) {
  return at(column, format_using(picture, value));
}

// The items are not cleared, so an object serves for one line; a second call would send the same
// items again.
void ReportLine::end() {
  dos().print_placed_line(file_, items_);
}

std::string slashed_date(std::string_view mmddyy) {
  return shown_date(mmddyy, "/");
}

std::string period_text(float years) {
  return decimal_text(static_cast<double>(years));
}

// Several numbers share a name, and an unlisted one gives an empty text, which the listed-property
// line tests for.
std::string method_name(int method) {
  switch (method) {
    case 1:
    case 7:
      return "DDB";
    case 2:
    case 8:
      return "150DB";
    case 3:
    case 4:
    case 6:
    case 10:
      return "SL";
    case 5:
      return "PRE";
    case 9:
      return "125DB";
    case 11:
      return "SYD";
    default:
      return "";
  }
}

void show_progress(std::string_view message) {
  FIXLINE();
  screen().print_at(kMessageRow, centred_column(40, message.size()), message,
                    static_cast<std::uint8_t>(state().REVATTR));
}

void show_printing(std::int32_t count, std::int32_t record, std::string_view text) {
  // A file of 100 records stays silent, one of 101 reports.
  if (count > kQuietRecords) show_progress(" Printing asset" + STR(record) + std::string(text));
}

}  // namespace ts
