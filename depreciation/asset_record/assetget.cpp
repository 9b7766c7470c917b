// ASSETGET and the record count of the asset file.
#include "depreciation/asset_record/asset_record.h"
#include "platform/dos.h"
#include "platform/integers.h"

namespace ts {

std::int32_t asset_count() {
  return to_int32(dos().lof(kAssetFile) / static_cast<std::int64_t>(kAssetRecordLength));
}

void ASSETGET(std::int16_t number, ASSETREC& record) {
  if (number < 1 || number > asset_count()) {
    record = ASSETREC();
    return;
  }
  record.read_from(kAssetFile, number);
}

}  // namespace ts
