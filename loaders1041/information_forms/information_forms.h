// The foreign-accounts report and the change-of-address and extension forms of the third Form
// 1041 page loader: TD F 90-22.1 ("90221", the accounts of file-table slot 10), Form 8822
// ("8822"), Form 8736 ("8736") and Form 8800 ("8800"). Their fields are names, addresses, account
// lines, tax-period dates and check marks; lines 5 and 6 of TD F 90-22.1 go to the federal
// statement channel when they concern more than one account, and Form 8736 writes the itemised
// list of its input screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// CSZLIMIT: the city-state-ZIP line of CSZ fitted to `width` characters. Width 0 gives the line;
// 9 to 11 the state, two blanks and the five-digit ZIP code (the last 9 characters of that part);
// 8 or less the last `width` characters of it; 12 or more the line when it fits, else the line
// with the five-digit ZIP code, its city cut short when that is still too long.
std::string CSZLIMIT(std::string_view city, std::string_view state, std::string_view zip,
                     std::int16_t width);

// TD F 90-22.1 of copy COPYNO: the filer, the yes/no boxes, lines 5 and 6 (on the form for one
// account, as a statement for more), the count of accounts printed on their own copies, and the
// account part of the copy's account. Nothing without a slot-10 data file.
void foreign_accounts_page();

// Form 8822: the kind-of-change boxes and the three city-state-ZIP lines, the return's own
// address when the first address line is blank.
void form8822_page();

// Form 8736: its boxes, the tax year or a fiscal year's dates, and the itemised list of screen
// "F8736".
void form8736_page();

// Form 8800: the filer, the extended due date (entered, or the 15th of the tenth month after the
// year's end), the tax period, the short-year boxes under 360 days, and the mailing block.
void form8800_page();

// The year of a date as these forms print it: the year less 1900 (three digits from 2000 on).
std::int32_t form_year(std::int32_t year);

}  // namespace ts
