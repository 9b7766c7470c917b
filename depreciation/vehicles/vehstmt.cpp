// VEHSTMT and VEHLIST: the activity's vehicles in the asset file.
#include "common/state_block.h"
#include "depreciation/asset_record/asset_record.h"
#include "depreciation/vehicles/vehicles.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"

namespace ts {

// Finds an activity's vehicles and prints their statement. VEHSTMT reads the whole asset file into
// an index, VEHLIST picks the matching record numbers, and VEHPRINT gets the list only for seven
// vehicles or more. VEHPRINT reads the records again through the same file number, so the file is
// closed after it.
void VEHSTMT(const std::string& code, const std::string& title) {
  const StateBlock& s = state();
  if (!file_exists(s.ASSETFILE)) return;
  dos().open(s.ASSETFILE, FileMode::random, kAssetFile, kAssetRecordLength);
  // The index holds every record the file has.
  std::vector<VehicleIndexEntry> index;
  const std::int32_t records = asset_count();
  index.reserve(static_cast<std::size_t>(records));
  for (std::int32_t r = 1; r <= records; ++r) {
    ASSETREC record;
    ASSETGET(to_int16(r), record);
    index.push_back({r, std::string(record.activity()), record.type()});
  }
  std::vector<std::int32_t> list;
  std::int32_t count = 0;
  VEHLIST(list, index, code, count);
  if (count > 6) VEHPRINT(list, count, kAssetFile, title);
  dos().close(kAssetFile);
}

// Replaces what list and count held. Both activity and type must match exactly, so a type stored
// as "a" is left out.
void VEHLIST(std::vector<std::int32_t>& list, const std::vector<VehicleIndexEntry>& index,
             const std::string& code, std::int32_t& count) {
  count = 0;
  list.clear();
  for (const VehicleIndexEntry& entry : index) {
    if (entry.activity == code && entry.type == 'A') {
      list.push_back(entry.record);
      ++count;
    }
  }
}

}  // namespace ts
