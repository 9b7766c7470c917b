/*
 * Packs last year's year rows five to a record and appends one row built from last year's own
 * return fields. It drives the RecordWriter itself, since here several old records share one new
 * record.
 */
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

namespace {

constexpr std::int16_t kRowsPerRecord = 5;
// The year of the row last year's own return fields fill, after the rows of the list.
constexpr std::string_view kLastYearRow = "93";

// The first field of year row `row` (1 to 5) of a record.
std::int16_t row_field(std::int16_t row) {
  // Row 1 takes fields 11 to 22, row 5 fields 59 to 70.
  return static_cast<std::int16_t>(11 + 12 * (row - 1));
}

}  // namespace

std::int32_t XFERSCHJ(const PriorYearFields& py_fields, const PriorYearLists& old,
                      std::int16_t list, std::string_view new_base) {
  std::optional<RecordLayout> fields = schedule_layout("00SCHJ4.DAT");
  if (!fields) return 0;
  const OldListFile file(old);
  if (!file.usable(list)) return 0;
  // Created only after both checks above, so that an early return leaves no new file behind.
  RecordWriter out(std::move(*fields), concat({new_base, "J"}));
  std::int16_t row = 1;
  file.walk(list, 0, [&](const OldListRecord& year) {
    const std::int16_t b = row_field(row);
    out.set(b, year.text(21, 2));
    for (std::int16_t k = 1; k <= 11; ++k)
      out.set(static_cast<std::int16_t>(b + k),
              year.text(23 + 9 * static_cast<std::size_t>(k - 1), 9));
    // A full record is written at once, so row names a free row when the walk ends. After exactly
    // five list rows, the "93" row becomes row 1 of record 2.
    if (++row > kRowsPerRecord) {
      out.write();
      out.clear();
      row = 1;
    }
  });
  const std::int16_t b = row_field(row);
  const auto field = [&](std::int16_t k) { return prior_year_field(py_fields, k); };
  out.set(b, kLastYearRow);
  out.set(static_cast<std::int16_t>(b + 1), field(550));
  out.set(static_cast<std::int16_t>(b + 2), field(551));
  out.set(static_cast<std::int16_t>(b + 4), field(552));
  out.set(static_cast<std::int16_t>(b + 5), field(549));
  // A zero or negative amount is not placed.
  if (VAL(field(553)) > 0) out.set(static_cast<std::int16_t>(b + 6), field(553));
  if (VAL(field(554)) > 0) out.set(static_cast<std::int16_t>(b + 7), field(554));
  out.set(static_cast<std::int16_t>(b + 8), field(555));
  out.write();
  return out.written();
}

}  // namespace ts
