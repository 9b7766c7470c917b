// The depreciation pages of the third Form 1041 page loader: Form 4562 pages 1 and 2, one copy
// per business activity with depreciation, and the depreciation schedules of every such activity
// ("DEPRE"). The values come from the activity's record in the client's depreciation input file
// (DEPRFILE), laid out by the depreciation input definition of the return type; the record's
// fields are kept in DEPRVALS by the value index of their descriptors (Vk below is DEPRVALS(k)).
// The Form 4562 page routines serve the Form 990 family's pages too, each loader with a table of
// what its return gives differently.
//
// An activity is a letter and an instance; its depreciation for the year stands in an amount
// cell. Its code is the letter followed by the instance number as a 16-bit little-endian image
// ("A" has instance 0).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/depreciation_input/depreciation_input.h"
#include "depreciation/asset_record/asset_record.h"

namespace ts {

// One letter of the activity table: the cell of instance 1 (instance i in first_cell + i - 1),
// the number of instances, the title prefix and the file-table slot of the instances' records
// (0: none).
struct ActivityKind {
  char letter;
  std::int16_t first_cell;
  std::int16_t instances;
  std::string_view title_prefix;
  std::int16_t slot;
};

// The table, in counting order: A (cell 890), B (Schedule C, 1001), C (Schedule E, 1201),
// D (Schedule F, 1401), E (Form 4835, 3616 to 3619, the cells the Form 4835 page reads). Both
// Form 4562 pages and the schedules read it.
std::span<const ActivityKind> depreciation_activities();

// The codes of the activities whose depreciation cell is not 0, in the table's order.
std::vector<std::string> active_activities();

// The activity of copy n: the n-th active activity; none when there are fewer (or n < 1).
std::optional<std::string> activity_of_copy(std::int16_t copy);

// The activity title of the record in DEPRVALS: the title prefix of V0's first character, for
// "B" to "E" followed by the eleventh field of record CVI(V0 characters 2-3) of the letter's
// slot (read through the slot and given back); "Form 1041 Line 15a " for any other character.
std::string activity_title();

// The activity's record of copy COPYNO read into DEPRVALS; false when the copy has no activity or
// the activity no record.
bool read_copy_activity(DepreciationInputRecord& record);

// Input field n of the record: DEPRVALS(n), all 40 characters, and right-trimmed (error 9 for an
// index outside DEPRVALS).
std::string input_field(int n);
std::string input_text(int n);
// Print fields first to last := input fields first + offset to last + offset, right-trimmed.
void copy_inputs(int first, int last, int offset);

// How a loader's Form 4562 works the sums of fields 13 and 14 (page 1) and 59 and 143 (page 2):
// in double precision, or as amounts (exact to four decimals). Either is printed without a
// leading blank; the other sums are amounts in both.
enum class SumPrecision { double_precision, amount };

// The sum of the numbers of the texts (leading blanks skipped, reading stops where no number
// continues, an empty text is 0) in the precision, as text.
std::string sum_text(SumPrecision precision, std::initializer_list<std::string> texts);

// A date of Part II or III on page 1: print field `field` := INDASH(input field `input`, "D")
// unless the input is `word`, which refers to an attachment; compared trimmed and in upper case
// when `any_case`, otherwise as the page takes the input (Form4562Rules::trimmed_dates).
struct Form4562Date {
  std::int16_t field;
  std::int16_t input;
  std::string_view word;
  bool any_case;
};

// The vehicle columns of page 2 (fields 60 + j, 66 + j, 72 + j and 78 + j of the six vehicles j
// from input fields 134 + 7j to 137 + 7j): as entered, right-trimmed; or, as the Form 990 family
// prints them, "See" in field 60 and "Attchd" in field 66 alone when input field 183 holds
// "AUTO", and otherwise the first vehicle's two miles fields formatted "#######," (empty for 0)
// and the first miles field of the others trimmed.
enum class VehicleColumns { as_entered, formatted };

// What the two loaders' Form 4562 pages give differently.
struct Form4562Rules {
  // DEPRVALS when the reader goes (the pages erase it at their end either way), and how the copy's
  // record is read: false when there is none.
  DepreciationInputRecord::Values values;
  bool (*read_record)(DepreciationInputRecord& record);
  // Page 1: field 2; the Section 179 election filled after field 2 (none when null); the
  // Section 179 limit lines (fields 15 and 17 to 19) after fields 7 to 14 and 16. Both are given
  // the file's record count.
  std::string (*title)();
  void (*election)(std::int32_t records);
  void (*limits)(std::int32_t records);
  SumPrecision sums;
  // Page 1: the four dates, the date inputs trimmed (else right-trimmed) before INDASH and the
  // comparison, and the fields whose sum is field 78.
  Form4562Date dates[4];
  bool trimmed_dates;
  std::span<const std::int16_t> total_fields;
  // Page 2: the vehicle columns; whether a field that is "0" once trimmed has nothing to print
  // (else only "0" as it stands); field 2 := INDASH(trimmed D2, "E") last.
  VehicleColumns vehicles;
  bool trimmed_zero;
  bool ein_field;
};

// Form 4562 page 1, when a file named DEPRFILE exists: the copy's record read by the rules; field
// 2, the election, fields 7 to 14 (13 the sum of input fields 78, 87 and 96, 14 of fields 9, 12
// and 13), 16, the limit lines, 20 (marked when input field 192 begins with "Y"), 21 to 63 with
// the dates, 64 to 79 (77 the sum of input fields 77, 86, 95, 104, 112 and 120, 78 of the total
// fields), in this order, so that sums take the final texts of the fields they name; then
// VEHSTMT(activity, field 2) when input field 183 holds "AUTO". The file is closed, DEPRVALS
// erased and the statement channel closed. A copy without a record leaves the page out
// (PAGEMARK = -1). Without the file nothing is done.
void form4562_page1(const Form4562Rules& rules);

// Form 4562 page 2: when a file named DEPRFILE exists and the copy has a record, Part V (fields 3
// to 6 from input fields 68 and 69, 7 to 57, the sums 58 and 59, the vehicle columns and their
// yes/no pairs, the five questions 120 to 129) and Part VI (130 to 142, the sum 143), then the
// file closed and DEPRVALS erased; otherwise PAGEMARK := -1 and the fields stay. Either way
// PAGEMARK := -1 when none of fields 3 to 143 has anything to print, then the rules' field 2.
void form4562_page2(const Form4562Rules& rules);

// Form 4562 pages 1 and 2 of copy COPYNO of the Form 1041 return: the record of the copy's
// activity, the activity title, no election, field 19 input field 11 and field 18 the number in
// field 14 plus (field 16 - field 19), the dates compared right-trimmed ("SEE" in any case,
// "ATTACH" as written), double-precision sums, the vehicle columns as entered.
void form4562_page1();
void form4562_page2();

// "DEPRE": for each active activity with a record, DEPRSCHED(code, title) and the channel it
// left current closed. Nothing without an input file.
void depreciation_schedules_page();

}  // namespace ts
