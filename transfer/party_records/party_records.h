// The records of a form's typed-variable data file written by the transfer (K-1 parties, E1
// parties, and the schedules carried from last year's lists), laid out by the form's layout file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/scoped_file.h"

namespace ts {

// The fields of a typed-variable layout file (record length, field count, then a type letter and
// an index per field), with the widths of the typed-variable store: A to H 1, 5, 7, 15, 21, 25,
// 32 and 73; any other letter the field's index ("X,12" is 12 wide).
struct RecordLayout {
  std::size_t record_length = 0;
  std::vector<std::size_t> widths;  // field k at k - 1
};
// The layout file `name` of the current directory; none when it does not exist. A record length
// below 1 is error 59, fields wider than the record error 50.
std::optional<RecordLayout> read_record_layout(std::string_view name);

// A typed-variable data file written anew (an earlier file of that name is replaced), record
// after record from 1, each record's fields blank until values are placed.
class RecordWriter {
 public:
  RecordWriter(RecordLayout layout, std::string_view name);

  // Starts a new record, every field blank.
  void clear();
  // Places text left-aligned in field `field` (1 to the field count), cut to its width; a field
  // the layout does not have is left alone.
  void set(std::int16_t field, std::string_view text);
  // Writes the record at the next record number.
  void write();
  std::int32_t written() const { return written_; }

 private:
  RecordLayout layout_;
  std::vector<std::size_t> offsets_;
  std::string record_;
  std::optional<ScopedFile> file_;
  std::int32_t written_ = 0;
};

// XFERK1S, XFERK1P, XFERK1F and XFERE1: last year's K-1 parties (".K1") of Forms 1120S, 1065 and
// 1041 and the Form 1041 E1 parties (".FK1") into the new typed-variable data file, laid out by
// "S00K14.DAT", "P00K14.DAT", "F00K14.DAT" and "F00E14.DAT"; identifying data only, in last
// year's order, a party whose number and name are both blank dropped. Each gives the number of
// records written: 0 when the layout file is missing (nothing is written then).
std::int32_t XFERK1S(std::string_view old_file, std::string_view new_file);
std::int32_t XFERK1P(std::string_view old_file, std::string_view new_file);
std::int32_t XFERK1F(std::string_view old_file, std::string_view new_file);
std::int32_t XFERE1(std::string_view old_file, std::string_view new_file);

}  // namespace ts
