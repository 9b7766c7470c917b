// DBLTOCUR: packed amounts of the older floating-point encoding.
#include "depreciation/asset_record/asset_record.h"
#include "platform/binary_image.h"

namespace ts {

std::string DBLTOCUR(std::string_view packed) {
  // The largest amount the older files held. Read as an amount, the image of every double but
  // zero and the subnormals lies far beyond it, so such an image is taken as a double.
  const Amount limit(9'999'999'999LL);
  const Amount value = CVC(packed);
  if (value <= limit && value >= -limit) return std::string(packed);
  return MKC(Amount::from_double(CVD(packed)));
}

}  // namespace ts
