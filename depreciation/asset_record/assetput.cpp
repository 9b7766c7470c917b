// ASSETPUT.
#include "depreciation/asset_record/asset_record.h"
#include "platform/dos.h"

namespace ts {

void ASSETPUT(std::int16_t number, const ASSETREC& record) {
  // Unlike ASSETGET, this sets no upper bound: numbers past asset_count() reach put_record too.
  if (number > 0) dos().put_record(kAssetFile, number, record.bytes());
}

}  // namespace ts
