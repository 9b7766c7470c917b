// The frame of the Form 1041 page loaders: one run fills the print values (FLDVAL) of one page of
// one copy of one form, writes the page's statements and starts the forms renderer again. Each
// loader has its own dispatch table of form codes and pages; a code or a page without an arm
// fills nothing, so the page keeps the values of the print run's auto-load step.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "common/typed_vars.h"
#include "platform/amount.h"

namespace ts {

struct PageArm {
  std::int16_t page;  // kEveryPage: the arm of whatever page is asked for
  void (*fill)();
};

inline constexpr std::int16_t kEveryPage = std::numeric_limits<std::int16_t>::min();

struct FormArm {
  std::string_view code;  // compared with FORMCODE as a whole, exactly as stored
  std::span<const PageArm> pages;
};

// Runs the arm of FORMCODE and PAGENO: the first form arm whose code equals FORMCODE, and within
// it the first arm of the page (or of every page), if any.
void LOADPAGE(std::span<const FormArm> table);

// A page loader's whole run: CHANNEL := 1, LOADPAGE, then the start of the state forms renderer
// "Quobint.Exe" when the current form (FORMTAB row FORMIDX) is a state form (page-loader number
// below 0), of the forms renderer "Dravolin.exe" otherwise. Does not return.
[[noreturn]] void run_page_loader(std::span<const FormArm> table);

// The tax-year heading of a page from the beginning and ending dates TVC(1) and TVC(2) (MMDDYY):
// for a fiscal year (beginning month above 1 or ending month below 12) field 1 := the beginning
// month and day "MM/DD", field 2 := the ending one, field 3 := the last three characters of
// TVC(2); a calendar year leaves the three fields as they are.
void tax_year_heading();

// The month (1 to 12) of an MMDDYY date held as text: its numeric value as the number MMDDYY,
// through the day serial.
int month_of_date(std::string_view date);

}  // namespace ts
