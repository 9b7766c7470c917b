// The date routines (JULDATE2 and JULDATE): date texts (MMDDYY, MM/DD/YY, MM/DD/YYYY) to day
// serials and back, and on the day serial: arithmetic, day counts, weekdays, parts, picture and
// long formats, and the same for dates held as amounts (the number 123195 for 31 December 1995).
//
// A day serial counts days on a calendar where every year divisible by four is a leap year;
// 1 January 1995 is 2449732 and 0 means "no date". The serial reaches the forms renderer as a
// print value, so its formula is kept exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// Day serials and date texts (JULDATE2, day_serial.cpp).

// Serial of a date text. A text of 1 to 5 characters is zero-filled on the left to six
// characters in the caller's variable first; a text of any length but 1-6, 8 or 10 gives 0.
std::int32_t DAYSERIAL(std::string& date);

// MMDDYY of a serial; the year field is the year minus 1900 (three digits from 2000 on).
// Serial 0 gives the empty text.
std::string SERTODATE(std::int32_t serial);

// -1 when the date text (zero-filled as DAYSERIAL does) survives the trip to a serial and back.
std::int16_t DATEVALID(std::string& date);

// Month, day and four-digit year of a serial.
void SERTOMDY(std::int32_t serial, std::int16_t& month, std::int16_t& day, std::int16_t& year);

namespace date_math {

// Serial of month, day and year in double precision (parts out of range roll over).
double serial_of(double month, double day, double year);

struct Mdy {
  double month;
  double day;
  double year;
};

// Month, day and year of a serial held in double precision.
Mdy parts_of(double serial);

}  // namespace date_math

// Date arithmetic and formats (JULDATE, dates.cpp).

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
