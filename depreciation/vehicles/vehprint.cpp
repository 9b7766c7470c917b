// VEHPRINT: the "Information on Use of Vehicles" statement.
#include <span>
#include <string>

#include "common/state_block.h"
#include "common/text_format.h"
#include "depreciation/asset_record/asset_record.h"
#include "depreciation/vehicles/vehicles.h"
#include "platform/dos.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// Prints the vehicle statement on channel 1. VEHPRINT opens the channel, deals with the page break
// and header, then reads each record by number and prints one line for it through STMTLINE. The
// channel's LINECOUNT steers the paging and is read again in the loop to see when the headings are
// due.
std::int16_t lines_used() {
  const StateBlock& s = state();
  return s.LINECOUNT(s.CHANNEL);
}

void headings(const std::string& title_line) {
  STMTLINE("");
  STMTLINE("Information on Use of Vehicles");
  STMTLINE(title_line);
  STMTLINE("");
  STMTLINE("Vehicle   Busn.   Commuting  Other   Total  Off-Duty    5%   Available For");
  STMTLINE("          Miles     Miles    Miles   Miles    Use     Owner   Personal Use");
  STMTLINE(std::string(79, '-'));
  STMTLINE("");
}

std::string vehicle_line(std::int32_t i, const ASSETREC& r) {
  namespace f = asset_field;
  const std::string_view business = r.field(f::business_miles);
  const std::string_view commuting = r.field(f::commuting_miles);
  const std::string_view total = r.field(f::total_miles);
  // Other miles are what is left: 12,000 total less 9,000 business and 1,000 commuting gives
  // 2,000. Parts that exceed the total give a negative figure.
  const Amount other =
      round_whole(val_amount(total) - val_amount(business) - val_amount(commuting));
  return "  " + PADRIGHT(NUMSTR(i), " ", 3) + "    " + PADRIGHT(RTRIM(business), " ", 6) + "    " +
         PADRIGHT(RTRIM(commuting), " ", 6) + "   " + PADRIGHT(decimal_text(other), " ", 6) + "  " +
         PADRIGHT(RTRIM(total), " ", 6) + std::string(6, ' ') + std::string(r.field(f::off_duty)) +
         std::string(8, ' ') + std::string(r.field(f::owner5)) + std::string(11, ' ') +
         std::string(r.field(f::personal_use));
}

}  // namespace

void VEHPRINT(const std::vector<std::int32_t>& list, std::int32_t count, int file,
              const std::string& title) {
  // lines_used reads the count of the current channel, so the channel is chosen first.
  state().CHANNEL = 1;
  STMTOPEN();
  const std::string title_line = "Form 4562 - " + title;
  if (lines_used() > 50) {
    STMTCONTD();
    STMTNEWPG();
  }
  if (lines_used() < 7) STMTHDR();
  const std::int64_t records = dos().lof(file) / static_cast<std::int64_t>(kAssetRecordLength);
  for (std::int32_t i = 1; i <= count && i <= static_cast<std::int32_t>(list.size()); ++i) {
    const std::int32_t number = list[static_cast<std::size_t>(i - 1)];
    // A number outside the file keeps this image of NULs, and the vehicle still gets its line.
    std::string image(kAssetRecordLength, '\0');
    if (number >= 1 && number <= records) dos().get_record(file, number, std::span<char>(image));
    const ASSETREC r(image);
    // A count below 7 is taken as a page without vehicle lines yet, so the headings are printed
    // again.
    if (i == 1 || lines_used() < 7) headings(title_line);
    STMTLINE(vehicle_line(i, r));
  }
  STMTCLOSE();
}

}  // namespace ts
