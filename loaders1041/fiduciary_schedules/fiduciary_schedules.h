// FIDSUP2: the supporting schedules of the second set that the second and third Form 1041 page
// loaders write on the federal statement channel: the itemised "other" lines of Schedules C, E
// and F and of Form 4835, the continuation tables of Schedule E page 2 and the Form 2210 waiver
// reason.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// A schedule's title block, elements 1 to 5 (STMTTITLE writes it again after a page break).
using ScheduleTitle = std::array<std::string, 5>;

// Writes schedule `number` on channel 1 (9 for a state form): 12 and 13 the other income and
// other costs of Schedule C, 15 the other expenses of Schedule E, 16 and 17 the other income and
// other expenses of Schedule F, 18 the other expenses of Form 4835, 20 to 23 the continuation
// tables of Schedule E page 2 (slot 7), 24 the reason for a Form 2210 waiver. `lines` is the
// number of entry lines the caller expects (it decides whether the schedule starts a new page);
// `item` the instance of the form shown in the title of the "other" schedules. Opens the channel
// (with a page header on an empty page) and closes it at the end; any other number writes nothing
// more. Reads the return only.
void FIDSUP2(std::int16_t number, std::int16_t lines, std::int16_t item);

// Tables 20 to 23 of FIDSUP2 on the open channel: every Schedule K-1 received (slot 7) of the
// table's group, partnerships and S corporations (20, 21) or estates and trusts (22, 23), with
// their sequence numbers, and the column totals of the amount tables 21 and 23. Without a slot-7
// data file only the title block is written. The slot-7 data file is closed afterwards and
// FILESLOT put back; a caller whose slot was 7 finds its own record unpacked again.
void schedule_e_tables(std::int16_t number, std::int16_t lines);

// The values of the Schedule K-1 received (slot 7) whose record was just unpacked, by its entity
// type, the first character of its first field: "P" partnership, "E" estate or trust, any other
// an S corporation.
struct K1Received {
  char entered_type = ' ';  // as the record holds it
  char type = 'S';          // 'P', 'S' or 'E'
  std::string name;         // as stored
  std::string ein;          // as stored
  bool at_risk_blank = true;
  bool foreign = false;      // a partnership whose foreign answer is "2"
  bool passive = true;       // not a "Y" activity with a blank second value or a "Y" second answer
  bool loss_column = false;  // the second amount goes to the loss column (Schedule E page 2)
  std::string additional;    // the partnership's additional amount TVD(954) (Schedule E page 2)
};
K1Received k1_received();

// The line writer of FIDSUP2: FIDLINE breaking the page without the "Continued" lines.
void schedule_line(std::string_view line, const ScheduleTitle& title);

}  // namespace ts
