// The Form 4562 vehicle-use statement: when an activity has more than six vehicles (asset type
// "A", compared exactly), they are listed on the federal statement channel (channel 1) with
// their business, commuting, other and total miles and the three use answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ts {

// One entry of the record index: a record's number, activity code and type as stored.
struct VehicleIndexEntry {
  std::int32_t record = 0;
  std::string activity;
  char type = ' ';
};

// VEHSTMT: indexes the asset file (ASSETFILE, opened as file 101 and closed again), collects the
// activity's vehicles and prints the statement when there are more than six. A missing asset
// file prints nothing.
void VEHSTMT(const std::string& code, const std::string& title);

// VEHLIST: the record numbers of the index entries of the activity whose type is "A", in order;
// `count` is their number.
void VEHLIST(std::vector<std::int32_t>& list, const std::vector<VehicleIndexEntry>& index,
             const std::string& code, std::int32_t& count);

// VEHPRINT: the statement for the first `count` vehicles of the list, their records read from
// the open asset file `file`, on channel 1 through the statement layer (a start near the page's
// end goes to a new page first; the column headings are repeated on every page); the channel is
// closed afterwards.
void VEHPRINT(const std::vector<std::int32_t>& list, std::int32_t count, int file,
              const std::string& title);

}  // namespace ts
