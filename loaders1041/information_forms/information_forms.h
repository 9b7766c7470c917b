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

// Where a loader's return keeps the entries of Form 8822: the first of the answers of the three
// kind-of-change boxes (fields 1 to 3, TVA), the city, state and ZIP code (TVH, TVB, TVD) of the
// three addresses' city-state-ZIP lines (fields 8, 11 and 14), the second address's street line
// (TVH), and the return's own street line (TVH) with whether it is printed trimmed.
struct Form8822Entries {
  std::int16_t first_answer;
  struct CityLine {
    std::int16_t city, state, zip;
  };
  CityLine city_lines[3];
  std::int16_t second_street;
  std::int16_t own_street;
  bool trim_own_street;
};

// Form 8822: the kind-of-change boxes marked by answers beginning with "Y", field 8 the first
// address's city line; when the second address's street line begins with a blank, field 10 the
// return's own street line and field 11 header string 4, otherwise field 11 the second address's
// city line; field 14 the third address's city line.
void form8822_page(const Form8822Entries& entries);

// Form 8822 of the Form 1041 return: answers A233 to A235, addresses from H161/B42/D1427,
// H162 to H163/B43/D1429 and H165/B44/D1431, the own street line H4 trimmed.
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
