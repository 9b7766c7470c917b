#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "common/scoped_file.h"
#include "common/state_block.h"
#include "depreciation/asset_record/asset_record.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/strings.h"
#include "transfer/depreciation_roll/depreciation_roll.h"
#include "transfer/party_records/party_records.h"

namespace ts {

namespace {

namespace af = asset_field;

// A prior amount and the year's amount added into it.
struct Roll {
  AssetField prior;
  AssetField year;
};
constexpr Roll kRolls[] = {{af::regular.prior, af::regular.year_amount},
                           {af::credit2, af::credit1},
                           {af::state.prior, af::state.year_amount},
                           {af::amt.prior, af::amt.year_amount}};
// The year's fields, blank in the new year (the first credit amount is kept).
constexpr AssetField kYearFields[] = {af::regular.year_amount, af::total_miles,
                                      af::business_miles,      af::commuting_miles,
                                      af::state.year_amount,   af::amt.year_amount};

// Field 1 of every record of a schedule's new file, as far as an instance can number them; none
// when its layout or its file is missing. The file is only read.
std::vector<std::string> property_codes(std::string_view layout_name, std::string_view file_name) {
  std::vector<std::string> codes;
  const std::optional<RecordLayout> layout = read_record_layout(layout_name);
  if (!layout || layout->widths.empty() || !file_exists(file_name)) return codes;
  ScopedFile file(file_name, FileMode::random, layout->record_length);
  const std::int64_t count = std::min<std::int64_t>(
      dos().lof(file.number()) / static_cast<std::int64_t>(layout->record_length),
      std::numeric_limits<std::uint16_t>::max());
  std::string record(layout->record_length, '\0');
  for (std::int64_t k = 1; k <= count; ++k) {
    dos().get_record(file.number(), k, record);
    codes.push_back(record.substr(0, layout->widths.front()));
  }
  return codes;
}

// The instance of the first record whose field 1 begins with the code's three characters.
std::optional<std::uint16_t> property_instance(const std::vector<std::string>& codes,
                                               std::string_view code) {
  for (std::size_t k = 0; k < codes.size(); ++k)
    if (LEFT(codes[k], 3) == code) return static_cast<std::uint16_t>(k + 1);
  return std::nullopt;
}

// Last year's activity code in the new year's form; each step tests the code as the steps
// before left it.
std::string converted_code(std::string code, char type, const std::vector<std::string>& form8825,
                           const std::vector<std::string>& schedule_e) {
  if (code == "000") code = activity_code('A', 0);
  if (type == 'P' && code.front() == 'F') code = activity_code('B', 0);
  if (type == 'F' && code.front() == 'C') code = activity_code('B', 1);
  if (type == 'F' && code.front() == 'F') code = activity_code('D', 1);
  if (code.front() == '8') {
    const char letter = type == 'P' ? 'C' : type == 'F' ? 'D' : 'B';
    if (const auto k = property_instance(form8825, code)) code = activity_code(letter, *k);
  }
  if (code.front() == 'E') {
    if (const auto k = property_instance(schedule_e, code)) code = activity_code('C', *k);
  }
  return code;
}

// The prior amounts take the year's, as whole numbers (halves to even) without a leading blank,
// a sum of 0 blank; the year's fields are blanked.
void roll_amounts(ASSETREC& asset) {
  for (const Roll& roll : kRolls) {
    const std::int32_t sum = CLNG(asset.amount(roll.prior) + asset.amount(roll.year));
    asset.set(roll.prior, sum == 0 ? std::string() : std::to_string(sum));
  }
  for (const AssetField field : kYearFields) asset.set(field, "");
}

}  // namespace

void XFER8825E(std::string_view old_assets, std::string_view new_assets,
               std::string_view new_base) {
  if (!file_exists(old_assets)) return;
  const char type = state().RETTYPE.empty() ? ' ' : state().RETTYPE.front();
  const std::string letter(1, type);
  const std::vector<std::string> form8825 =
      property_codes(letter + "0088254.DAT", concat({new_base, "88"}));
  const std::vector<std::string> schedule_e =
      property_codes(letter + "00SCHE4.DAT", concat({new_base, "E"}));

  ScopedFile old(old_assets, FileMode::random, kAssetRecordLength);
  ScopedFile rolled(new_assets, FileMode::random, kAssetRecordLength);
  const auto length = static_cast<std::int64_t>(kAssetRecordLength);
  // To the nearest: a last record cut short counts when it holds more than half a record.
  const std::int64_t count = (dos().lof(old.number()) + length / 2) / length;
  std::string image(kAssetRecordLength, '\0');
  const ASSETREC hole;
  std::int64_t written = 0;  // the last record number written
  for (std::int64_t r = 1; r <= count; ++r) {
    dos().get_record(old.number(), r, image);
    ASSETREC asset(image);
    if (asset.type() == 'S' || asset.type() == 'T') continue;
    // Skipped assets before this one keep their record numbers, as NUL records.
    for (std::int64_t h = written + 1; h < r; ++h)
      dos().put_record(rolled.number(), h, hole.bytes());
    asset.set(af::activity,
              converted_code(std::string(asset.activity()), type, form8825, schedule_e));
    roll_amounts(asset);
    dos().put_record(rolled.number(), r, asset.bytes());
    written = r;
  }
}

}  // namespace ts
