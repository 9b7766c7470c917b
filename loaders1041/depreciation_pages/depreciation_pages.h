// The depreciation pages of the third Form 1041 page loader: Form 4562 pages 1 and 2, one copy
// per business activity with depreciation, and the depreciation schedules of every such activity
// ("DEPRE"). The values come from the activity's record in the client's depreciation input file
// (DEPRFILE), laid out by the depreciation input definition of the return type; the record's
// fields are kept in DEPRVALS by the value index of their descriptors (Vk below is DEPRVALS(k)).
//
// An activity is a letter and an instance; its depreciation for the year stands in an amount
// cell. Its code is the letter followed by the instance number as a 16-bit little-endian image
// ("A" has instance 0).
#pragma once

#include <cstdint>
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

// Vk right-trimmed (error 9 for an index outside DEPRVALS).
std::string deprval(int k);

// Form 4562 page 1 of copy COPYNO: the activity title, Part I, the listed amounts and the dates
// of Part II and III, the totals of lines 21 and 22, the vehicle-use statement when V183 holds
// "AUTO", then the statement channel closed. Nothing without an input file; an activity without
// a record leaves the page out (PAGEMARK = -1).
void form4562_page1();

// Form 4562 page 2 of copy COPYNO: Part V (listed property, the vehicles and their questions)
// and Part VI (amortization) with their totals. The page is left out without an input file,
// without a record, or when none of fields 3 to 143 holds anything but blanks or "0".
void form4562_page2();

// "DEPRE": for each active activity with a record, DEPRSCHED(code, title) and the channel it
// left current closed. Nothing without an input file.
void depreciation_schedules_page();

}  // namespace ts
