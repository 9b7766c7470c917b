// The asset record's fields and codes.
#include <cctype>
#include <span>

#include "depreciation/asset_record/asset_record.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

const asset_field::SetFields& asset_field::of(AssetSet set) {
  switch (set) {
    case AssetSet::state:
      return state;
    case AssetSet::amt:
      return amt;
    case AssetSet::regular:
      break;
  }
  // A value outside the three enumerators also lands here, so the reference returned is still to a
  // constant table.
  return regular;
}

std::int16_t method_number(char code) {
  if (code >= '1' && code <= '9') return static_cast<std::int16_t>(code - '0');
  if (code == 'A') return 10;
  if (code == 'B') return 11;
  return 0;
}

float recovery_period(std::string_view stored) {
  // The field holds two bytes, so the half year of 27.5 or 31.5 cannot be stored and the whole
  // number stands for it; 15 stays 15.
  const double years = VAL(stored);
  if (years == 27) return 27.5F;
  if (years == 31) return 31.5F;
  return static_cast<float>(years);
}

ASSETREC::ASSETREC(std::string_view image) : bytes_(image.substr(0, kAssetRecordLength)) {
  bytes_.resize(kAssetRecordLength, '\0');
}

void ASSETREC::set(AssetField f, std::string_view text) {
  // Cut and padded to exactly f.length, because a replacement of another size would shift every
  // later field and change the record's length.
  std::string value(text.substr(0, f.length));
  value.resize(f.length, ' ');
  bytes_.replace(f.offset, f.length, value);
}

void ASSETREC::read_from(int file, std::int64_t number) {
  dos().get_record(file, number, std::span<char>(bytes_));
}

char ASSETREC::type_upper() const {
  // The cast matters: toupper is undefined for a negative char other than EOF.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(type())));
}

Amount ASSETREC::amount(AssetField f) const {
  return val_amount(field(f));
}

Amount ASSETREC::credit() const {
  return amount(asset_field::credit1) + amount(asset_field::credit2);
}

std::int16_t ASSETREC::business_pct() const {
  return CINT(VAL(field(asset_field::business_pct)));
}

}  // namespace ts
