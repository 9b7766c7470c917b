// Schedules that last year's program kept as records of its overflow file (rental properties,
// installment sales, the Form 1041 Schedule J year rows, the description lists of the Form 1041
// Schedules C and F and of the Form 5500 Schedule A), carried into the new return's schedule
// files: each walks last year's list chains and writes the schedule's typed-variable records
// through its layout file (the return type's letter + the layout name, in the current directory).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/amount.h"
#include "transfer/party_records/party_records.h"

namespace ts {

// Last year's list table and overflow file with its record length.
struct PriorYearLists {
  const Array1<LISTENTRY>& lists;
  std::string_view file;
  std::int16_t record_length;
};

// Last year's field values (PYFIELDS), 40 characters each.
using PriorYearFields = Array1<FixedText<40>>;

// Each gives the number of records written; 0 when the schedule's layout file is missing or its
// list is not usable (first record not within last year's file), and then no file is created.
// The new file is new_base + the schedule's suffix (no dot), written anew from record 1.

// XFER8825: the Form 8825 rental properties of `list` (the caller passes 58) into new_base + "88"
// by "0088254.DAT", one record per old record; field 1 holds the property's code. After the k-th
// property is written, its activity record (letter "C" for a 1065 return, "B" otherwise, instance
// k) goes into new_base + "DP3" through XFERDP3, from last year's activity file beside the
// overflow file: its file name with the extension "DP3" (a "." in a folder name stays).
std::int32_t XFER8825(const PriorYearLists& old, std::int16_t list, std::string_view new_base);

// XFER6252: the installment sales of `list` (the caller passes 59) into new_base + "62" by
// "0062524.DAT", one record per old record: the sale's description and dates, the sum of the
// two amounts at 105 and 112 in field 23 (the number's text with its leading blank), the gross
// profit percentage in field 21 (last year's when it has one, else computed from the sale), and a
// related party's code and name (the old record its offset 128 names, the name split at the last
// blank within 33 characters) when offset 55 is "Y".
std::int32_t XFER6252(const PriorYearLists& old, std::int16_t list, std::string_view new_base);

// XFERSCHE: the Form 1041 Schedule E properties of `list` (52) into new_base + "E" by
// "00SCHE4.DAT", one record per old record; field 1 holds the property's code.
std::int32_t XFERSCHE(const PriorYearLists& old, std::int16_t list, std::string_view new_base);

// XFERSCHJ: the Form 1041 Schedule J year rows of `list` (51) into new_base + "J" by
// "00SCHJ4.DAT", five rows a record (row r from field 11 + 12 (r - 1)), and after them one row of
// last year's own, "93", from PYFIELDS 549 to 555.
std::int32_t XFERSCHJ(const PriorYearFields& py_fields, const PriorYearLists& old,
                      std::int16_t list, std::string_view new_base);

// XFERSCHC, XFERSCHF and XFERSCHA: record 1 of new_base + "C", "F" and "A" by "00SCHC4.DAT",
// "00SCHF4.DAT" and "00SCHA4.DAT" from last year's fields, with the descriptions of at most 10
// records of each of their lists (Schedule C lists 21, 23, 22; Schedule F 24, 25; Schedule A 1 to
// 4) and the list's flag field "Y" when it has any. Written even when every list is empty; 0 only
// for a missing layout.
std::int32_t XFERSCHC(const PriorYearFields& py_fields, const PriorYearLists& old,
                      std::string_view new_base);
std::int32_t XFERSCHF(const PriorYearFields& py_fields, const PriorYearLists& old,
                      std::string_view new_base);
std::int32_t XFERSCHA(const PriorYearFields& py_fields, const PriorYearLists& old,
                      std::string_view new_base);

// What the schedule transfers share.

// A record of last year's overflow file, read whole; bytes past the record or the file are NULs.
class OldListRecord {
 public:
  explicit OldListRecord(std::string bytes) : bytes_(std::move(bytes)) {}
  const std::string& bytes() const { return bytes_; }
  // The bytes at offset, width (fewer at the end of the record).
  std::string_view text(std::size_t offset, std::size_t width) const;
  // Empty once trailing blanks and NULs are removed.
  bool blank(std::size_t offset, std::size_t width) const;
  // The numeric value of the text, as an amount.
  Amount value(std::size_t offset, std::size_t width) const;

 private:
  std::string bytes_;
};

// Last year's overflow file of the schedules: record count = file size \ record length (a
// missing file is empty), opened only when it holds a record.
class OldListFile {
 public:
  explicit OldListFile(const PriorYearLists& old);

  std::int64_t count() const { return count_; }
  // The list's first record lies within the file.
  bool usable(std::int16_t list) const;
  // Record r (1 to count).
  OldListRecord read(std::int64_t record) const;
  // Walks the list's chain through the guarded walk, at most `limit` records (0: no limit).
  void walk(std::int16_t list, std::int64_t limit,
            const std::function<void(const OldListRecord&)>& visit) const;

 private:
  const PriorYearLists& old_;
  std::int64_t count_ = 0;
  std::optional<ScopedFile> file_;
};

// The layout of one of the return type's schedules: RETTYPE + name; none when missing.
std::optional<RecordLayout> schedule_layout(std::string_view name);

// The per-record schedules: every record of the list's chain becomes one new record of
// new_file, its fields placed by `fill`; `written` (when given) follows each record written,
// with its number.
using ListRecordFill =
    std::function<void(const OldListFile& file, const OldListRecord& record, RecordWriter& out)>;
using ListRecordWritten = std::function<void(const OldListRecord& record, std::int32_t number)>;
std::int32_t transfer_list_records(const PriorYearLists& old, std::int16_t list,
                                   std::string_view layout, std::string_view new_file,
                                   const ListRecordFill& fill,
                                   const ListRecordWritten& written = {});

// A description list of a one-record schedule: its descriptions go to first_field and every
// second field after, and flag_field is "Y" when the list has a record.
struct DescriptionList {
  std::int16_t list;
  std::int16_t first_field;
  std::int16_t flag_field;
};
// The one-record schedules: record 1 of new_file with the fields `place` sets and the
// descriptions of the lists in their order.
std::int32_t transfer_one_record(const PriorYearLists& old, std::string_view layout,
                                 std::string_view new_file,
                                 const std::function<void(RecordWriter& out)>& place,
                                 std::initializer_list<DescriptionList> lists);

// The head of a rental property (Form 8825, Schedule E): field 1 := its code (21, 3), fields 11
// and 12 := its two lines (24 and 83, 59 each).
void place_property_head(const OldListRecord& property, RecordWriter& out);

// PYFIELDS(k) without trailing blanks; "" for a field last year's return does not have.
std::string prior_year_field(const PriorYearFields& py_fields, std::int16_t field);

}  // namespace ts
