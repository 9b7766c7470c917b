// The depreciation asset file (ASSETFILE, random file number 101, records of 187 bytes): the
// record image ASSETREC with its field table and codes, and the record accessors ASSETGET and
// ASSETPUT. DBLTOCUR converts a packed amount of the older floating-point encoding.
//
// Every field is text: numbers are decimal text (leading blanks skipped, reading stops at the
// first character that cannot continue the number, a blank field is 0), dates are MMDDYY. A
// field never written holds blanks or NUL bytes, and a blank test takes both alike (BLANKTEST).
// Bytes no field names (63, 78, and the input program's area 79 to 101) are carried unchanged,
// since ASSETPUT writes the image as it was read.
//
// The record carries three parameter sets: the regular set (books 1, 2 and 5 of the calculator),
// the state set (book 3) and the minimum-tax set (book 4).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

inline constexpr int kAssetFile = 101;
inline constexpr std::size_t kAssetRecordLength = 187;

enum class AssetSet { regular, state, amt };

// A field of the record: offset from 0 and length in bytes.
struct AssetField {
  std::size_t offset;
  std::size_t length;
};

// The field table.
namespace asset_field {
inline constexpr AssetField activity{0, 3};
inline constexpr AssetField description{3, 12};
inline constexpr AssetField type{15, 1};
inline constexpr AssetField placed{16, 6};
inline constexpr AssetField credit1{32, 6};
inline constexpr AssetField salvage{38, 7};
inline constexpr AssetField credit2{52, 6};
inline constexpr AssetField credit_code{65, 1};
inline constexpr AssetField disposed{66, 6};
inline constexpr AssetField input79{79, 7};  // the input program's, read by the schedule run
inline constexpr AssetField input86{86, 2};
inline constexpr AssetField business_pct{102, 3};
inline constexpr AssetField total_miles{105, 7};
inline constexpr AssetField business_miles{112, 7};
inline constexpr AssetField commuting_miles{119, 7};
inline constexpr AssetField off_duty{126, 1};
inline constexpr AssetField owner5{127, 1};
inline constexpr AssetField personal_use{128, 1};

// The fields of one parameter set.
struct SetFields {
  AssetField cost, method, period, sec179, prior, convention, year_amount;
};
inline constexpr SetFields regular{{22, 7}, {29, 1}, {30, 2}, {58, 5}, {45, 7}, {64, 1}, {72, 6}};
inline constexpr SetFields state{{129, 7}, {136, 1}, {137, 2}, {139, 5},
                                 {144, 7}, {151, 1}, {152, 6}};
inline constexpr SetFields amt{{158, 7}, {165, 1}, {166, 2}, {168, 5},
                               {173, 7}, {180, 1}, {181, 6}};
const SetFields& of(AssetSet set);
}  // namespace asset_field

// An activity code (the record's first field): the letter followed by the instance as a 16-bit
// number, low byte first ("A" 00 00 is the client's own business).
std::string activity_code(char letter, std::uint16_t instance);

// Method numbers of the codes "1" to "9", "A" (10) and "B" (11); 0 for anything else, which gives
// no depreciation.
std::int16_t method_number(char code);
// A stored recovery period in years: 27 means 27.5 and 31 means 31.5.
float recovery_period(std::string_view stored);

// One record of the asset file, always 187 bytes.
class ASSETREC {
 public:
  ASSETREC() : bytes_(kAssetRecordLength, '\0') {}
  // The image cut or NUL-padded to 187 bytes.
  explicit ASSETREC(std::string_view image);

  const std::string& bytes() const { return bytes_; }
  std::string_view field(AssetField f) const {
    return std::string_view(bytes_).substr(f.offset, f.length);
  }
  // Writes the text into the field, blank-padded or cut to its length.
  void set(AssetField f, std::string_view text);
  // The record as GET reads it from a random file of 187-byte records.
  void read_from(int file, std::int64_t number);

  std::string_view activity() const { return field(asset_field::activity); }
  // The type letter as stored, and upper-cased as the calculator and the schedules read it.
  char type() const { return bytes_[asset_field::type.offset]; }
  char type_upper() const;
  std::string_view placed() const { return field(asset_field::placed); }
  std::string_view disposed() const { return field(asset_field::disposed); }
  char credit_code() const { return bytes_[asset_field::credit_code.offset]; }
  // The investment credit amount: the two credit fields added.
  Amount credit() const;
  Amount salvage() const { return amount(asset_field::salvage); }
  std::int16_t business_pct() const;

  // One parameter set.
  Amount cost(AssetSet s) const { return amount(asset_field::of(s).cost); }
  char method_code(AssetSet s) const { return bytes_[asset_field::of(s).method.offset]; }
  std::int16_t method(AssetSet s) const { return method_number(method_code(s)); }
  float period(AssetSet s) const { return recovery_period(field(asset_field::of(s).period)); }
  Amount sec179(AssetSet s) const { return amount(asset_field::of(s).sec179); }
  Amount prior(AssetSet s) const { return amount(asset_field::of(s).prior); }
  char convention(AssetSet s) const { return bytes_[asset_field::of(s).convention.offset]; }
  Amount year_amount(AssetSet s) const { return amount(asset_field::of(s).year_amount); }

  // A field read as a number (0 when blank).
  Amount amount(AssetField f) const;

  friend bool operator==(const ASSETREC&, const ASSETREC&) = default;

 private:
  std::string bytes_;
};

// The number of records of file 101: its length \ 187.
std::int32_t asset_count();

// ASSETGET: record `number` of file 101 when 1 <= number <= the count, otherwise an empty record
// (every byte NUL). Nothing is reported.
void ASSETGET(std::int16_t number, ASSETREC& record);
// ASSETPUT: writes the image as record `number` of file 101 when the number is above 0; nothing
// otherwise.
void ASSETPUT(std::int16_t number, const ASSETREC& record);

// DBLTOCUR: an 8-byte packed amount comes back unchanged when its value lies within
// +-9,999,999,999; otherwise the bytes are read as a packed 64-bit float and returned as the
// packed amount of that value (error 6 when it has none). Fewer than 8 bytes is error 5.
std::string DBLTOCUR(std::string_view packed);

}  // namespace ts
