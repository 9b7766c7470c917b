/*
 * Checks the conversions between date texts, day serials and month, day and year, then the
 * functions built on them. The calendar under test has a leap day in every fourth year, 1900
 * included, so serials must not be compared with those of a Gregorian library. Texts normally have
 * six digits, MMDDYY, with the year counted from 1900. Several functions take the caller's string
 * by reference and rewrite it, which is why many tests check the variable as well as the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/dates.h"
#include "platform/rt_error.h"

namespace ts {
namespace {

// Takes the text by value: DAYSERIAL needs a variable it may rewrite, and this copy lets the tests
// pass literals.
std::int32_t serial(std::string text) {
  return DAYSERIAL(text);
}

TEST(DaySerial, AnchorsAndTheThreeTextForms) {
  struct Case {
    const char* text;
    std::int32_t serial;
  };
  const Case cases[] = {
      {"123195", 2450096},
      {"12/31/95", 2450096},
      {"12/31/1995", 2450096},
      {"010195", 2449732},
      {"030100", 2415093},
      {"01/01/2000", 2451558},
      {"022900", 2415092},  // 29 February 1900 exists on this calendar
      {"0101100", 0},       // seven characters: no date
      {"", 0},
      {"123195 ", 0},
      {"12/31/19955", 0},
      {"023095", 2449792},  // 30 February rolls to 2 March
      {"130195", 2450097},  // month 13 is January of the next year
      {"030095", 2449790},  // day 0 is the last day of the month before
  };
  for (const Case& c : cases) EXPECT_EQ(serial(c.text), c.serial) << c.text;
  EXPECT_EQ(serial("030295"), serial("023095"));
  EXPECT_EQ(serial("010196"), serial("130195"));
  EXPECT_EQ(serial("022895"), serial("030095"));
}

// Five characters get a leading zero in the caller's own string. Seven characters are no date: the
// result is 0 and the string stays as it was.
TEST(DaySerial, ShortTextIsZeroFilledInTheCallersVariable) {
  std::string date = "10195";
  EXPECT_EQ(DAYSERIAL(date), 2449732);
  EXPECT_EQ(date, "010195");
  std::string seven = "1231995";
  EXPECT_EQ(DAYSERIAL(seven), 0);
  EXPECT_EQ(seven, "1231995");
}

// The expected serial grows by one for each calendar day, so a skipped or repeated day fails at
// the first place it occurs. The range holds 500 * 365 + 125 = 182625 days.
TEST(DaySerial, EveryDayFrom1800To2299RoundTrips) {
  const std::int32_t first = serial("01/01/1800");
  const std::int32_t last = serial("12/31/2299");
  std::int32_t expected = first;
  for (int year = 1800; year <= 2299; ++year) {
    for (int month = 1; month <= 12; ++month) {
      static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      // There is no exception for century years: 1800, 1900, 2100 and 2200 all have 29 days in
      // February here.
      const int days = (month == 2 && year % 4 != 0) ? 28 : kDays[month - 1];
      for (int day = 1; day <= days; ++day, ++expected) {
        std::int16_t m = 0, d = 0, y = 0;
        SERTOMDY(expected, m, d, y);
        ASSERT_EQ(m, month) << expected;
        ASSERT_EQ(d, day) << expected;
        ASSERT_EQ(y, year) << expected;
      }
    }
  }
  // The loop tests only the way from serial to date; this ties its count to what DAYSERIAL gives
  // for the last day.
  EXPECT_EQ(expected, last + 1);
}

TEST(SerToDate, FormatsMmddyyWithTheYearLessNineteenHundred) {
  EXPECT_EQ(SERTODATE(2450096), "123195");
  EXPECT_EQ(SERTODATE(2449732), "010195");
  EXPECT_EQ(SERTODATE(0), "");
  const std::int32_t last_of_1999 = serial("123199");
  // The year is written as its distance from 1900, so 2000 becomes 100 and the text grows to seven
  // characters, a form DAYSERIAL does not accept.
  EXPECT_EQ(SERTODATE(last_of_1999 + 1), "0101100");
  EXPECT_EQ(SERTODATE(serial("02/09/2005")), "0209105");
}

TEST(DateValid, AcceptsOnlyTextsThatComeBackUnchanged) {
  struct Case {
    const char* text;
    std::int16_t valid;
  };
  // Valid is -1 and invalid is 0. "022995" rolls over to 1 March and comes back as "030195", so it
  // fails; "02/28/96" is a real date but comes back without slashes. The empty text has serial 0,
  // which formats as empty again, and so counts as valid.
  const Case cases[] = {{"022995", 0},   {"022896", -1}, {"022900", -1}, {"", -1},
                        {"02/28/96", 0}, {"123195", -1}, {"12 195", 0},  {"0101100", 0},
                        {"133195", 0},   {"1231", 0}};
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(DATEVALID(text), c.valid) << c.text;
  }
  std::string short_date = "10195";
  EXPECT_EQ(DATEVALID(short_date), -1);
  EXPECT_EQ(short_date, "010195");
}

// The order of the dates does not matter. A trailing blank is harmless here, though DAYSERIAL
// gives 0 for the same seven characters, and a blank, NUL or empty date gives 0 days and not a
// huge difference.
TEST(DaysBetween, IsUnsignedAndReadsTheFirstSixCharacters) {
  EXPECT_EQ(DAYSBETWEEN("123195", "010195"), 364);
  EXPECT_EQ(DAYSBETWEEN("010195", "123195"), 364);
  EXPECT_EQ(DAYSBETWEEN("123195 ", "010195 "), 364);
  EXPECT_EQ(DAYSBETWEEN("      ", "010195"), 0);
  // The length is passed because the view would otherwise end at the first NUL.
  EXPECT_EQ(DAYSBETWEEN("123195", std::string_view("\0\0 ", 3)), 0);
  EXPECT_EQ(DAYSBETWEEN("", "123195"), 0);
  EXPECT_EQ(DAYSBETWEEN("10195", "010295"), 1);  // a short text is zero-filled
}

// Days run from 1 for Sunday to 7 for Saturday, and names are padded to nine characters, the
// length of "Wednesday".
TEST(Weekday, NumbersAndNames) {
  EXPECT_EQ(WEEKDAYNO(2449732), 1);
  EXPECT_EQ(WEEKDAYNO(2451558), 7);
  EXPECT_EQ(WEEKDAYNO(2449738), 7);
  EXPECT_EQ(WEEKDAYNAME(2449732), "Sunday   ");
  EXPECT_EQ(WEEKDAYNAME(2449735), "Wednesday");
  EXPECT_EQ(WEEKDAYNAME(2451558), "Saturday ");
}

TEST(SerialParts, DayMonthYear) {
  EXPECT_EQ(SERDAY(2450096), 31);
  EXPECT_EQ(SERMONTH(2450096), 12);
  EXPECT_EQ(SERYEAR(2450096), 1995);
}

TEST(DateFmt, PicturesAndTheirWriteBack) {
  const std::int32_t jan5 = serial("010595");
  struct Case {
    const char* picture;
    const char* result;
    const char* picture_after;
  };
  // The picture is put in capitals in the caller's variable, and an empty one is replaced there by
  // MM/DD/YY. Month and day lose their leading zeros, so "MMDDYY" gives "1595"; a separator with
  // nothing after it is dropped.
  const Case cases[] = {
      {"", "1/5/95", "MM/DD/YY"},
      {"mm-dd-yyyy", "1-5-1995", "MM-DD-YYYY"},
      {"YYYY", "1995", "YYYY"},
      {"DD.MM.YY", "1.5.95", "DD.MM.YY"},
      {"Y", "05", "Y"},
      {"MM DD", "1 5", "MM DD"},
      {"MMDDYY", "1595", "MMDDYY"},
      {"YY,MM", "1,95", "YY,MM"},
      {"MM/", "1", "MM/"},
      {"DD\\YY", "5\\95", "DD\\YY"},
      {"XX", "", "XX"},
  };
  for (const Case& c : cases) {
    std::string picture = c.picture;
    EXPECT_EQ(DATEFMT(jan5, picture), c.result) << c.picture;
    EXPECT_EQ(picture, c.picture_after);
  }
  std::string yy = "mm/dd/yy";
  // YY is the year less 1900, so 2005 shows three digits; YYYY gives the full year.
  EXPECT_EQ(DATEFMT(serial("12/25/2005"), yy), "12/25/105");
  std::string y4 = "MM/DD/YYYY";
  EXPECT_EQ(DATEFMT(serial("12/25/2005"), y4), "12/25/2005");
}

// Unlike DATEFMT, the long form keeps two digits for the day. Month names are padded to nine
// characters.
TEST(DateNames, LongFormAndMonthName) {
  EXPECT_EQ(DATELONG(serial("010595")), "Jan 05, 1995");
  EXPECT_EQ(DATELONG(serial("123195")), "Dec 31, 1995");
  EXPECT_EQ(SERMONNAME(serial("051595")), "May      ");
  EXPECT_EQ(SERMONNAME(serial("091595")), "September");
}

TEST(DateArithmetic, AddAndSubtractDays) {
  EXPECT_EQ(DATEADD("123195", 1), "010196");
  EXPECT_EQ(DATESUB("010195", 1), "123194");
  EXPECT_EQ(DATEADD("022896", 1), "022996");
}

TEST(DatesAsAmounts, SerialAndParts) {
  EXPECT_EQ(NUMDATESER(Amount(123195)), Amount(2450096));
  // A date held as a number has lost its leading zero: 10195 must be read as 010195.
  EXPECT_EQ(NUMDATESER(Amount(10195)), Amount(2449732));
  std::int16_t m = 0, d = 0, y = 0;
  NUMSERMDY(Amount(2450096), m, d, y);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(d, 31);
  EXPECT_EQ(y, 1995);
  EXPECT_EQ(NUMSERDAY(Amount(2450096)), Amount(31));
  EXPECT_EQ(NUMSERMONTH(Amount(2450096)), Amount(12));
  EXPECT_EQ(NUMSERYEAR(Amount(2450096)), Amount(1995));
  // No validity test and no special case for 0: day 0 of month 0 of 1900.
  std::string day0 = "00/00/1900";
  EXPECT_EQ(NUMDATESER(Amount(0)), Amount(DAYSERIAL(day0)));
}

TEST(DateErrors, AYearTooLargeForTheRunTimeIsOverflow) {
  std::string date = "01/01/99999";  // eleven characters: no date, no error
  EXPECT_EQ(DAYSERIAL(date), 0);
  try {
    // Two thousand million days are more than five million years, far beyond the 16-bit year that
    // SERTOMDY hands back. The FAIL that follows catches a call that returns normally.
    SERTODATE(2000000000);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 6);
  }
}

}  // namespace
}  // namespace ts
