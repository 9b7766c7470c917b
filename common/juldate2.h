// Core date routines: date texts (MMDDYY, MM/DD/YY, MM/DD/YYYY) to day serials and back.
// A day serial counts days on a calendar where every year divisible by four is a leap year;
// 1 January 1995 is 2449732 and 0 means "no date". The serial reaches the forms renderer as a
// print value, so its formula is kept exactly.
#pragma once

#include <cstdint>
#include <string>

namespace ts {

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

}  // namespace ts
