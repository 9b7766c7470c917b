// The per-asset depreciation calculator ASSETDEPR and its method routines: for one asset, the
// depreciable basis and the year's depreciation in each of five books (1, 2 and 5 the regular
// set, 3 the state set, 4 the minimum-tax set), the first-year investment credit and the
// recovery year. It reads no file and keeps nothing between calls; everything passes through
// its arguments.
//
//   AssetDeprArgs a;                  // DEPR 0, FIRSTFRAC and DISPFRAC 1, DISPYEARS 0
//   ... the per-book inputs of books 1 to 5, the dates, RATETBL = &table ...
//   ASSETDEPR(a);                     // YEARAMT, DEPR, ACCUM, RECYEAR0 ...
//
// The packed arguments of the original call (amounts, rates and the business-use percentage as
// binary images) are held as the values they pack; a packed amount or integer comes back
// unchanged from its image, a packed rate is single precision.
//
// Rounding: an amount "to cents" adds half a cent and takes the cent not above; products of an
// amount and a rate are kept to four decimals. Rates are single precision.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "depreciation/rate_table/rate_table.h"
#include "platform/amount.h"

namespace ts {

inline constexpr int kBooks = 5;  // books 1 to 5; index 0 is never used
using BookAmounts = std::array<Amount, kBooks + 1>;

// The 42 arguments of ASSETDEPR, in their order, all passed by reference.
struct AssetDeprArgs {
  std::string SVCDATE;                   // 1 in: placed in service, MMDDYY
  std::int32_t SVCNUM = 0;               // 2 out: placed in service as YYYYMMDD
  std::string FIRSTRULE;                 // 3 in: "1" months, "2" half year, "3" all or none
  BookAmounts SEC179{};                  // 4 in/out: lowered by the automobile limits,
                                         //   cleared by a first-year disposal
  BookAmounts COST{};                    // 5 in
  std::array<char, kBooks + 1> CONV{};   // 6 in: convention letters
  BookAmounts YEARAMT{};                 // 7 in: the record's year's amount; out: DEPR
  BookAmounts DEPR{};                    // 8 in/out: the year's depreciation (pass 0)
  BookAmounts BASIS{};                   // 9 out
  float SYDSUM = 0;                      // 10 out
  float RATE = 0;                        // 11 out: of the last book computed
  float SLRATE = 0;                      // 12 out
  std::string SVCTEXT;                   // 13 out: "MM / DD / YY", a leading 0 blank
  std::int16_t NEXTYEAR = 0;             // 14 out
  std::string YRSTART;                   // 15 in: the day before the tax year, MMDDYY
  std::string FULLYREND;                 // 16 out: YRSTART2 a year on, YYYYMMDD
  char ITCCODE = ' ';                    // 17 in: " ", "E" or "H"
  Amount ITCAMT;                         // 18 in/out: replaced in recovery year 1
  Amount ITC;                            // 19 out
  float ITCRATE = 0;                     // 20 in/out: set only by the rate rules
  std::string YRSTART2;                  // 21 in
  std::array<float, kBooks + 1> LIFE{};  // 22 in: recovery period in years
  std::int16_t MONTHS = 0;               // 23 out
  std::array<std::int16_t, kBooks + 1> METHOD{};  // 24 in: method numbers 1 to 11
  std::string ACRSSTART;                          // 25 in: transition date, MMDDYY
  char ASSETTYPE = ' ';                           // 26 in: type letter, upper case
  float FIRSTFRAC = 1;                            // 27 in/out (pass 1)
  std::int16_t BUSPCT = 0;                        // 28 in: business use, whole percent
  BookAmounts PRIOR{};                            // 29 in: depreciation before the tax year
  BookAmounts ACCUM{};                            // 30 out: accumulated before the year computed
  std::int16_t NYEARS = 1;                        // 31 in: recovery years computed, ending with the
                                                  //   tax year
  Amount SALVAGE;                                 // 32 in
  std::string DISPDATE;                           // 33 in: MMDDYY or blank
  std::string DISPTEXT;                           // 34 out
  float YEARFRAC = 1;                             // 35 in: the tax year in twelfths (1 full)
  std::int16_t DISPYEARS = 0;                     // 36 in/out (pass 0)
  float DISPFRAC = 1;                             // 37 in/out (pass 1)
  const DeprTable* RATETBL = nullptr;             // 38 in: null reads as a table of zeros
  std::int16_t CALLCOUNT = 0;                     // 39 in/out: raised by 1
  std::int16_t RECYEAR0 = 0;                      // 40 out: recovery year of the tax year
  std::string YREND;                              // 41 in: last day of the tax year, MMDDYY
  std::int16_t RECYEAR = 0;                       // 42 out: last computed; 0 before service
};

// ASSETDEPR: the whole call (start, investment credit, year loop over books 1 to 5 with the
// method dispatch and the YEARFRAC product, end).
void ASSETDEPR(AssetDeprArgs& a);

// A date of the call widened to four-digit years: a two-digit year below 21 is 20YY, any other
// 19YY (00 to 20 mean 2000 to 2020). Text that is not a number reads as 0, so a blank date is
// month 0, day 0 of the year 2020 (its year text "20  ").
struct WideDate {
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t year = 0;
  std::int32_t number() const;  // YYYYMMDD
};
WideDate widen_date(std::string_view mmddyy);

// An MMDDYY text as given, its three parts joined by `separator`, a leading "0" written as a
// blank (" 3 / 05 / 93" with " / ", " 7/15/94" with "/").
std::string shown_date(std::string_view mmddyy, std::string_view separator);

// The widened dates of one call, made at its start.
struct CallDates {
  WideDate placed, year_start, year_start2, transition, disposed, year_end, full_year_end;
  bool disposal_given = false;  // DISPDATE reads as a number other than 0
};

// Amount rounding and products used by the methods.
Amount to_cents(Amount x);
Amount times_rate(Amount x, double rate);  // kept to four decimals

// The months of the tax year up to and including the month of disposal, when the disposal falls
// in the tax year; false otherwise.
bool disposal_months(const CallDates& d, float& months);

// The first-year transition fraction: FIRSTFRAC := 1 - (k - 1) / 12 for an asset placed in
// service within a year of a transition date that falls after the year-start reference date.
void first_year_fraction(AssetDeprArgs& a, const CallDates& d);

// The method families, run for one book: codes 5 and 6 (accelerated cost recovery) and codes 1
// to 4 and 7 to 11 (declining balance, straight line and the sum of the years' digits).
void acrs_method(AssetDeprArgs& a, int book, const CallDates& d);
void declining_balance_method(AssetDeprArgs& a, int book, const CallDates& d);

// The passenger-automobile limits, the last step of every method routine: SVCNUM is set, and
// for a car (type "A") of codes 1 to 6 outside convention "F" the year's depreciation (with the
// Section 179 expense in year 1) is held to the dollar cap of its placement date and recovery
// year times the business use; DEPR(book) is rounded to cents in every case.
void auto_limits(AssetDeprArgs& a, int book, const CallDates& d);

}  // namespace ts
