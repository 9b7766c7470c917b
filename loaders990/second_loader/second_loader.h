// The pages of the second Form 990-family page loader N00MURK2: Form 2220 as filed with Form
// 990-PF ("2220") and with Form 990-T ("222T"), Form 8822, the extension forms 2758 and 7004, and
// Form 4562 with the depreciation schedules ("DEPRE") from the client's depreciation input file.
// Each routine is the arm of one page (see programs/loaders990/n00murk2.cpp). Field n is
// FLDVAL(n) of the page; to mark a field is to set it to "X". A typed value "is" a letter when
// its first character is that letter; a field that no rule names keeps its auto-loaded value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/depreciation_input/depreciation_input.h"
#include "platform/amount.h"

namespace ts {

// Field n := "X" when the answer is "Y".
void mark_if_yes(std::string_view answer, int n);

// A number as a plain text: no leading blank, no thousands separators, a point only when the
// value is not whole ("1500", "-3", "12.5").
std::string plain_number(Amount value);

// Month, day and four-digit year of a date typed value MMDDYY, read as the number MMDDYY and
// taken apart through its day serial (a blank or non-numeric value reads as the number 0).
struct DateParts {
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t year = 0;
};
DateParts numeric_date(std::string_view value);

// Form 2220, page 1: marks fields 3, 4 and 5 from three answers and prints the dates of four
// amount cells, 80 cells apart, into fields 14 to 17; page 2 prints four more into fields 3 to 6.
// "2220" takes the answers A297, A241, A242 and the cells from 1707 (page 1) and 1725 (page 2);
// "222T" takes A298, A147, A148 and the cells from 1107 and 1125. A cell holds a day serial: 0
// leaves its field as loaded, any other serial prints as DATEFMT "MM/DD/YY" ("1/5/95").
void form2220_page1();
void form2220_page2();
void form222t_page1();
void form222t_page2();

// Form 8822 (form8822_page of loaders1041/information_forms): answers A288 to A290, addresses
// from H184/B189/D2019, H185 to H186/B190/D2021 and H188/B191/D2023, the own street line H3 as it
// stands (all 73 characters).
void form8822_page1();

// Form 2758, page 1 (form2758_page of loaders1041/small_forms): the kind of return (A248 "1" to
// "4" marking fields 16, 24, 9, 13), the tax year ("95" in field 29 for a calendar year, the
// form's own year, else fields 30 and 31 from C1 and C2), marks 32 to 34 from A4, A5 and A249,
// 35 or 36 from A250, fields 45 to 48 cleared unless A132 is "Y", the extended date in fields 6
// and 7 (C177 when entered, else the 15th of the eighth month after the year-end month, as its
// digits), the address in fields 45, 46 and 48 (H157 to H159 when A251 is "N", else header
// strings 10, 12 and 14), and FLDDEF(42) shown as a zero amount when amount cell 737 is 1.
void form2758_page1();

// Form 7004, page 1: field 19 marked, the extended date in fields 21 and 22 when A261 is "Y"
// (C240 when entered, else the 15th of the eleventh month after the year-end month), the tax-year
// boxes and dates in fields 23 to 29, the short-year reasons in fields 30 to 32 when the year has
// fewer than 360 days, and FLDDEF(66) shown as a zero amount when amount cell 738 is 1.
void form7004_page1();

// LOADDEPREC: the depreciation input record of copy COPYNO read into DEPRVALS; the last record
// when COPYNO lies outside 1 to the record count, none of an empty file.
void read_copy_record(DepreciationInputRecord& record);

// Form 4562 pages 1 and 2 (form4562_page1 and form4562_page2 of
// loaders1041/depreciation_pages): the record of the copy; field 2 H90 trimmed; fields 3 to 6,
// and field 19 for a blank input field 11, from the return's amounts only when the file holds
// exactly one record; the Section 179 limits by POSDIFF and POSMIN; the dates compared trimmed
// ("See", "Attach" as written); amount sums; on page 2 XBOXYES of input field 69 when field 3 is
// "X", the vehicle columns "See" and "Attchd" for "AUTO" or the first vehicle's miles formatted,
// a field "0" once trimmed has nothing to print, and last field 2 := INDASH(trimmed D2, "E").
void form990_4562_page1();
void form990_4562_page2();

// "DEPRE", any page: the depreciation schedules (DEPRSCHED, channel 2) of the activity of the
// file's last record, titled by H90 trimmed, then STMTCLOSE and the file closed; DEPRVALS stays
// dimensioned. A missing file named DEPRFILE is made empty by the open, and the schedules are
// then those of the empty activity code.
void depreciation_schedules();

}  // namespace ts
