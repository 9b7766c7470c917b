// Form 4797, sales of business property, of the third Form 1041 page loader: page 1 ("4797A",
// Parts I and II with the statement of a part that has more entries than rows, SCH4797) and
// page 2 ("4797B", the recapture of four properties a copy). The entries are those of itemised
// list 54, each read through the 105-byte view of its overflow record.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/list_files.h"
#include "platform/amount.h"

namespace ts {

inline constexpr int kPropertySaleList = 54;

// One entry of list 54 (byte offsets of the record from 0): 21 description (13), 34 date
// acquired (6, a "V" anywhere: various dates), 40 date sold (6), 46 gross sales price (7, the
// text "TRADED" marks a trade), 53 depreciation allowed (7), 60 cost or other basis (7), 67
// recapture kind (2: "45", "50", "52", "54", "55"), 69 "I" not listed, 70 (7) kind "45": the
// depreciation to use when not blank, kinds "50" to "55": the recapture amount, other entries: the
// holding code "L" or "S"; 77 percentage (7); 84 further amount (7). Numbers are the leading
// number of their text, blank 0.
class PropertySale {
 public:
  explicit PropertySale(const OVFREC& record) : record_(record) {}

  std::string description() const { return record_.field(21, 13); }
  std::string acquired() const { return record_.field(34, 6); }
  std::string sold() const { return record_.field(40, 6); }
  std::string price_text() const { return record_.field(46, 7); }
  std::string cost_text() const { return record_.field(60, 7); }
  // The depreciation field in use: the one at 70 for kind "45" when it is not blank.
  std::string depreciation_text() const;
  std::string kind() const { return record_.field(67, 2); }
  bool has_kind() const;
  bool not_listed() const { return record_.field(69, 1) == "I"; }
  bool traded() const;
  bool various() const { return acquired().find('V') != std::string::npos; }

  // Long: a blank date, or more than 365 days between them; without a recapture kind a holding
  // code "L" or "S" decides.
  bool long_term() const;
  Amount price() const;
  Amount cost() const;
  Amount depreciation() const;
  // Sales price - cost + depreciation.
  Amount gain() const;
  Amount recapture() const;  // the amount at 70
  Amount further() const;    // the amount at 84
  // The percentage at 77 rounded to a whole number, at most 100.
  std::int32_t percentage() const;

  // Page 1 leaves it to page 2: a recapture kind, a gain above 0 and a long holding period.
  bool recaptured() const { return has_kind() && gain() > Amount() && long_term(); }

 private:
  OVFREC record_;
};

// The entries of list 54 in chain order, until `visit` answers false: the list table loaded
// (POPINP3) and the list file opened; a damaged chain ends the walk with the list's error box.
// Nothing when the list file does not exist.
void walk_property_sales(const std::function<bool(const PropertySale&)>& visit);

// SCH4797: the entries of one part (Part I for `longterm`, else Part II) as a statement on
// channel 1, with their column totals.
void SCH4797(std::string_view title, bool longterm);

// Page 1: the K-1 section 1231 row, the Form 6252 row, the entries of list 54 in Parts I and II,
// the passive-activity carryover rows, the statements of full parts and the itemised lists of
// screens "F47971" (line 1) and "F47972".
void form4797_page1();

// Page 2: on copy 1 the summary fields; then, when cells 827 to 831 add up to something, the
// recaptured entries 4 x COPYNO - 3 to 4 x COPYNO in columns A to D, each computed in cells 800 to
// 820 and printed from them.
void form4797_page2();

}  // namespace ts
