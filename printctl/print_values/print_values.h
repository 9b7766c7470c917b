// The print values PRTNUMS that the forms renderer and the K-1 letters print but that are no form
// field: a few amounts, the year-end date, the filing due date and the estimated-tax due dates,
// as day serials. One routine per return family.
#pragma once

#include <cstdint>
#include <string>

namespace ts {

// The 15th of the month `months` after the month of a year-end serial, as a date text: MMDDYY up
// to 1999, MM/DD/YYYY later (a two-digit year reads back as 19YY).
std::string fifteenth_after(std::int32_t year_end, int months);

void FVORN31();  // Form 1041: PRTNUMS(0..21), due the 15th of the 4th month after the year end
void BVORN20();  // Form 5500 family: PRTNUMS(0..20), the 3rd month, moved off a weekend
void NVORN20();  // Form 990 family: PRTNUMS(0..21), the 5th month, moved off a weekend

}  // namespace ts
