/*
 * Finds last year's activity record by its three-character code, recomputes the carryover from
 * amounts at fixed offsets, and hands the result to write_activity_record under the new key. The
 * old file is only read.
 */
#include <algorithm>
#include <string>

#include "common/scoped_file.h"
#include "platform/amount.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/depreciation_roll/depreciation_roll.h"

namespace ts {

namespace {

constexpr std::size_t kOldRecord = 1200;

// Last year's activity record `code`: the first whose first three characters are the code's;
// none when the file does not exist or has no such record.
std::optional<std::string> old_activity_record(std::string_view name, std::string_view code) {
  if (!file_exists(name)) return std::nullopt;
  ScopedFile file(name, FileMode::random, kOldRecord);
  const std::int64_t count = dos().lof(file.number()) / static_cast<std::int64_t>(kOldRecord);
  const std::string wanted = LEFT(code, 3);
  std::string record(kOldRecord, '\0');
  for (std::int64_t r = 1; r <= count; ++r) {
    dos().get_record(file.number(), r, record);
    if (LEFT(record, 3) == wanted) return record;
  }
  return std::nullopt;
}

// The Section 179 carryover of last year's activity record.
Amount carryover(std::string_view record) {
  const auto text = [&](std::size_t offset, std::size_t width) {
    return record.substr(offset, width);
  };
  const auto value = [&](std::size_t offset, std::size_t width) {
    return val_amount(text(offset, width));
  };
  const Amount zero;
  // The limit falls by each unit above 200000: an amount of 205000 gives an excess of 5000 and a
  // limit of 12500, and from 217500 on the limit is 0.
  const Amount excess = std::max(value(6, 10) - Amount(200000), zero);
  const Amount limit = std::max(Amount(17500) - excess, zero);
  const Amount elected =
      value(56, 10) + value(106, 10) + (value(589, 6) + value(650, 6) + value(711, 6));
  const Amount tentative = std::min(elected, limit);
  const Amount prior = value(116, 10);
  // A blank income differs from a zero one: blank keeps the carryover stored at offset 136, while
  // zero lets the full elected and prior amounts carry over.
  const bool income_given = !BLANKTEST(text(126, 10));
  const Amount income = std::max(std::min(income_given ? value(126, 10) : zero, limit), zero);
  Amount carry = value(136, 10);
  // Adds what the income could not absorb. With 10000 tentative, 2000 prior, income 9000 and
  // nothing stored, the carryover is 0 + 2000 - 9000 + 10000 = 3000.
  if (income_given && income < tentative + prior) carry = carry + prior - income + tentative;
  return carry;
}

}  // namespace

void XFERDP3(std::string_view new_activity, std::string_view old_activity, std::string_view key,
             std::string_view code) {
  const std::optional<std::string> old = old_activity_record(old_activity, code);
  if (!old) return;
  write_activity_record(new_activity, key, decimal_text(carryover(*old)));
}

}  // namespace ts
