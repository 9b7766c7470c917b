// The depreciation input definition (LOMBAXTF) and the client's depreciation input file laid out
// by it. The definition, RETTYPE + "DINP" + TAXYEAR + ".DAT" in the current directory, is a text
// file of comma- or line-separated items:
//   record length; G; G group entries (code, integer, integer); K; K names; F;
//   F + 1 field descriptors (fields 0 to F), each seven integers and texts of 1, 10, 25 and 25.
// The depreciation input file (named by DEPRFILE) holds records of text fields lying end to end in
// descriptor order, each as wide as its descriptor; amounts are numeric text.
//
// The calculation passes read the file through DepreciationRecords:
//   if (depreciation_file_exists()) {
//     const DepreciationDefinition def = load_depreciation_definition(186);
//     DepreciationRecords records(def, 0, def.last_field);
//     for (std::int32_t r = 1; r <= records.count(); ++r) {
//       records.read(r);
//       total += records.amount(185);
//     }
//   }
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/scoped_file.h"
#include "platform/amount.h"
#include "platform/bounded_array.h"
#include "platform/fixed_text.h"

namespace ts {

// One group entry of the definition: a code and two integers delimiting a range of field numbers.
struct DinpGroup {
  FixedText<8> code;
  std::int16_t first = 0;
  std::int16_t second = 0;
  bool operator==(const DinpGroup&) const = default;
};

// One field descriptor. The calculation passes use only the width; the other items are kept for
// the depreciation input program and the page loaders.
struct DinpField {
  std::int16_t item1 = 0;
  std::int16_t item2 = 0;
  std::int16_t item3 = 0;
  std::int16_t width = 0;
  std::int16_t item5 = 0;
  std::int16_t item6 = 0;
  std::int16_t item7 = 0;
  FixedText<1> code;
  FixedText<10> text1;
  FixedText<25> text2;
  FixedText<25> text3;
  bool operator==(const DinpField&) const = default;
};

// The name of the definition file of the current return type and tax year ("CDINP95.DAT").
std::string depreciation_definition_name();

// LOMBAXTF: reads the definition into the caller's variables. groups is re-dimensioned to 0 to
// G + 1 with elements 1 to G read; names to 0 to K with 1 to K read (trimmed, left-aligned in 11
// characters); fields to 0 to F, all read. K goes to DINPCOUNT; arg3 to arg6 come back as 1 to 4.
// The file is not tested for existence: a missing file is error 53, one that ends early 62, a
// count that cannot size its array 9.
void LOMBAXTF(std::int16_t& group_count, Array1<DinpGroup>& groups, std::int16_t& arg3,
              std::int16_t& arg4, std::int16_t& arg5, std::int16_t& arg6,
              Array1<FixedText<11>>& names, Array1<DinpField>& fields, std::int16_t& record_length,
              std::int16_t& last_field);

// The definition as the calculation passes hold it after LOMBAXTF.
struct DepreciationDefinition {
  std::int16_t group_count = 0;
  Array1<DinpGroup> groups{Bounds(0, 1)};
  Array1<FixedText<11>> names{Bounds(0, 1)};
  Array1<DinpField> fields{Bounds(0, 1)};
  std::int16_t record_length = 0;
  std::int16_t last_field = 0;
};

// A file of the name in DEPRFILE exists (no depreciation input otherwise).
bool depreciation_file_exists();
// LOMBAXTF into a definition, the record length going to DEPRRECLEN as well. A definition whose
// last field lies below `needed_last` is error 9.
DepreciationDefinition load_depreciation_definition(int needed_last);

// The client's depreciation input file, open for random access with fields `first` to `last` of
// the definition bound end to end from offset 0, numbered by their descriptor numbers. Closed
// when destroyed. A range outside 0 to F is error 9, a negative width 5, a record length below 1
// error 59 and bound widths beyond the record length 50.
class DepreciationRecords {
 public:
  DepreciationRecords(const DepreciationDefinition& definition, int first, int last);

  // The number of records: the file length over the sum of the bound widths, to the nearest
  // whole number (a few trailing bytes are no record; the rest of a record cut short reads as 0).
  std::int32_t count() const { return count_; }
  // The number of whole records of the definition's record length (the file length \ record
  // length), as the page loaders count them; both counts agree on a file of whole records.
  std::int32_t whole_records() const;
  void read(std::int32_t record);

  // Field j of the record last read; a field outside the bound range is error 9.
  std::string text(int j) const;
  // Its numeric value (a blank field is 0).
  double number(int j) const;
  Amount amount(int j) const;

 private:
  int file() const { return file_->number(); }

  std::optional<ScopedFile> file_;
  int first_ = 0;
  int last_ = 0;
  std::int16_t record_length_ = 0;
  std::int32_t count_ = 0;
};

// The depreciation input record of a page: the definition loaded (the record length into
// DEPRRECLEN) and the file named by DEPRFILE open for random access, the fields of descriptors s
// to the last one lying end to end from the record's first byte, s being the first integer of
// group entry 1 less 1. The record read is spread into DEPRVALS, dimensioned 0 to the last
// descriptor: DEPRVALS(field number of descriptor i) := the text of field i, blank-padded or cut
// to 40. A missing definition, a field number outside 0 to the last descriptor or widths beyond
// the record length stop the run with their run-time errors.
class DepreciationInputRecord {
 public:
  // What becomes of DEPRVALS when the reader goes: erased (also when a run-time error leaves the
  // page), or kept for the page to erase.
  enum class Values { erased, kept };
  explicit DepreciationInputRecord(Values values);
  DepreciationInputRecord(const DepreciationInputRecord&) = delete;
  DepreciationInputRecord& operator=(const DepreciationInputRecord&) = delete;
  ~DepreciationInputRecord();

  // The number of whole records (the file length over the record length, the remainder dropped).
  std::int32_t count() const { return count_; }
  // Reads record n and spreads every descriptor, those below s giving blanks; n = 0 reads
  // nothing and gives blanks throughout.
  void load(std::int32_t n);
  // Reads records 1 to count() until field 0 equals the code and spreads the record's fields
  // (descriptors s to the last one); false, DEPRVALS as it was, when no record has the code.
  bool find(std::string_view code);
  // The text of descriptor 0's field in the record spread (empty when descriptor 0 lies below s
  // or no record was read).
  const std::string& activity() const { return activity_; }
  // Closes the file now.
  void close() { records_.reset(); }

 private:
  int first_field() const;

  DepreciationDefinition definition_;
  std::optional<DepreciationRecords> records_;
  std::int32_t count_ = 0;
  std::string activity_;
  Values values_;
};

}  // namespace ts
