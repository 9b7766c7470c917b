// Date routines built on the day serial: arithmetic, day counts, weekdays, parts, picture and
// long formats, and the same for dates held as amounts (the number 123195 for 31 December 1995).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

std::string DATEADD(std::string_view date, std::int16_t days);
std::string DATESUB(std::string_view date, std::int16_t days);

// Days between the dates in the first six characters of each text, without sign; 0 when either
// text is blank (empty, or only blanks and NUL characters).
std::int32_t DAYSBETWEEN(std::string_view date1, std::string_view date2);

// 1 = Sunday .. 7 = Saturday.
std::int16_t WEEKDAYNO(std::int32_t serial);
// The weekday's name in its nine-character slot, leading blanks removed (trailing ones kept).
std::string WEEKDAYNAME(std::int32_t serial);

std::int16_t SERDAY(std::int32_t serial);
std::int16_t SERMONTH(std::int32_t serial);
std::int16_t SERYEAR(std::int32_t serial);

// The date by a picture such as "MM/DD/YY" or "mm-dd-yyyy"; an empty picture becomes
// "MM/DD/YY" and the picture is upper-cased, both in the caller's variable. Month and day carry
// no leading zero; the fields always come in the order month, day, year.
std::string DATEFMT(std::int32_t serial, std::string& picture);

// "Jan 05, 1995".
std::string DATELONG(std::int32_t serial);
// The month's name in its nine-character slot ("May      ").
std::string SERMONNAME(std::int32_t serial);

// Serial of a date held as the amount MMDDYY (two-digit year, 19YY); no validity test.
Amount NUMDATESER(Amount date);
void NUMSERMDY(Amount serial, std::int16_t& month, std::int16_t& day, std::int16_t& year);
Amount NUMSERDAY(Amount serial);
Amount NUMSERMONTH(Amount serial);
Amount NUMSERYEAR(Amount serial);

}  // namespace ts
