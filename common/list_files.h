// The two client files of the itemised lists.
//
// Overflow file (".OVF", state copy ".V" + state code): random access, 150-byte records, one entry
// per record, the entries of a list chained by record numbers (from 1):
//   bytes 0-9 next record ("0" = last), 10-19 previous record ("0" = first), both as decimal
//   digits from the left, blank-padded; byte 20 the character whose code is the list number;
//   bytes 21-149 the body, by list. Numbered description lists 1 to 60 hold a 30-character
//   description at 21, the first amount at 51 and the second amount at 61 (10 characters of
//   number text each); bytes 71-149 are carried unchanged.
//
// List table file (".LST", state copy ".L" + state code): text, line k = list k, k = 1 to 150:
//   the first-record number, the total and the second value in STR form joined by ", "
//   (" 12,  1500.5,  0"); a line the writer rejected is " , , ".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

inline constexpr std::size_t kOvfRecordLength = 150;
inline constexpr int kListTableSize = 150;
inline constexpr int kDescriptionLists = 60;  // lists 1 to 60 have the description view
inline constexpr std::size_t kDescriptionWidth = 30;
inline constexpr std::size_t kAmountWidth = 10;
inline constexpr std::string_view kRejectedListLine = " , , ";

// One overflow record: always exactly 150 bytes.
class OVFREC {
 public:
  OVFREC();                                 // all blanks
  explicit OVFREC(std::string_view image);  // cut, or padded with NULs as a short read leaves it

  const std::string& bytes() const { return bytes_; }
  std::string field(std::size_t offset, std::size_t width) const;
  // Left-aligned, blank-padded, cut to the width.
  void set_field(std::size_t offset, std::size_t width, std::string_view text);

  // Common part. A chain field reads as the numeric value of its text (blank = 0).
  double next_value() const;
  double previous_value() const;
  void set_next(std::int32_t record);
  void set_previous(std::int32_t record);
  int list_number() const;  // the code of the list character
  void set_list(int list);

  // Description view of lists 1 to 60.
  std::string description() const;
  std::string first_amount_text() const;
  std::string second_amount_text() const;
  Amount first_amount() const;  // blank = 0
  Amount second_amount() const;
  void set_description(std::string_view text);
  void set_first_amount(Amount value);
  void set_first_amount_text(std::string_view text);  // as amount_field_text gives it
  // Description and first amount both blank (blanks or NULs): a slot free for reuse.
  bool empty_slot() const;

 private:
  std::string bytes_;
};

// An amount as the 10-character number text of a record field: its decimal text (no leading
// blank); a text too long for the field loses decimals, rounded half up, until it fits, and a
// whole part that does not fit is the overflow error 6.
std::string amount_field_text(Amount value, std::size_t width = kAmountWidth);

// Number of complete records of an overflow file of `length` bytes.
std::int64_t ovf_record_count(std::int64_t length);
// Record number of an entry appended to a file of `length` bytes: length / 150 + 1, rounded to
// the nearest whole number.
std::int32_t ovf_append_number(std::int64_t length);

// One list table line: " 12,  1500.5,  0".
std::string list_table_line(std::int32_t first, Amount total, Amount second);

}  // namespace ts
