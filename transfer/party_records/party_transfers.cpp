/*
 * Converts fixed-length records of last year's party files into records of the new layout. The
 * four public functions differ only in layout name, record length, the places of number and name,
 * and a callback that moves the fields; the loop in transfer_parties is common to them. For each
 * old record it clears the writer, lets the callback fill it, and then writes it or passes it
 * over.
 */
#include <array>
#include <functional>
#include <string>

#include "common/scoped_file.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/party_records/party_records.h"

namespace ts {

namespace {

// One carried value: new field := last year's bytes at offset, width.
struct FieldMap {
  // Fields count from 1, as RecordWriter::set expects, while offsets count from 0 within the old
  // record.
  std::int16_t field;
  std::size_t offset;
  std::size_t width;
};

// A value that counts as blank: empty once trailing blanks and NUL characters are removed.
bool blank(std::string_view text) {
  // Last year's files may pad with either character, so both have to be stripped before the test.
  return TRIMRIGHT(text).empty();
}

// The common transfer of one attachment file: every old record of `record_length` bytes whose
// number and name are not both blank becomes one new record, filled by `place`.
std::int32_t transfer_parties(std::string_view old_file, std::string_view new_file,
                              std::string_view layout_name, std::size_t record_length,
                              FieldMap number, FieldMap name,
                              const std::function<void(const std::string&, RecordWriter&)>& place) {
  // The layout is read before either data file is opened, because constructing the writer deletes
  // an earlier new file; a missing layout therefore leaves that file untouched.
  std::optional<RecordLayout> layout = read_record_layout(layout_name);
  if (!layout) return 0;
  ScopedFile old(old_file, FileMode::random, record_length);
  RecordWriter writer(std::move(*layout), new_file);
  // Whole records only: 3000 bytes at 1450 a record give 2, and the 100 bytes left over are
  // ignored.
  const std::int64_t count = dos().lof(old.number()) / static_cast<std::int64_t>(record_length);
  // The buffer must have the full record length, since the callbacks and the blank test take
  // substrings at fixed offsets in it.
  std::string record(record_length, '\0');
  for (std::int64_t k = 1; k <= count; ++k) {
    dos().get_record(old.number(), k, record);
    writer.clear();
    place(record, writer);
    const std::string_view view(record);
    // The test looks at the old bytes, not at the placed fields. A dropped record needs no
    // undoing: the next clear() wipes it, and since only write() advances the record number, the
    // new file has no gaps.
    if (blank(view.substr(number.offset, number.width)) &&
        blank(view.substr(name.offset, name.width)))
      continue;
    writer.write();
  }
  return writer.written();
}

// Copies the raw bytes of each listed range; set() cuts or pads them to the width the layout gives
// the field.
void place_all(const std::string& record, RecordWriter& writer,
               std::initializer_list<FieldMap> fields) {
  for (const FieldMap& f : fields)
    writer.set(f.field, std::string_view(record).substr(f.offset, f.width));
}

// A Form 1065 partner's identifying number: blank (or NUL-started) stays blank, one with a "-"
// is carried unchanged, any other becomes the 3-2-4 form.
std::string partner_number(std::string_view text) {
  // The NUL test catches a number whose first byte was never filled even when other bytes follow
  // it.
  if (blank(text) || text.front() == '\0') return {};
  const std::string number = RTRIM(text);
  if (number.find('-') != std::string::npos) return number;
  // "123456789" becomes "123-45-6789"; the last part takes whatever follows the fifth character.
  return concat({MID(number, 1, 3), "-", MID(number, 4, 2), "-", MID(number, 6)});
}

}  // namespace

std::int32_t XFERK1S(std::string_view old_file, std::string_view new_file) {
  // The two maps before the callback serve the blank test only; the callback has to list number
  // and name again to have them carried.
  return transfer_parties(
      old_file, new_file, "S00K14.DAT", 1450, {12, 0, 11}, {11, 11, 40},
      [](const std::string& r, RecordWriter& w) {
        place_all(r, w, {{12, 0, 11}, {11, 11, 40}, {13, 51, 40}, {14, 91, 40}, {15, 131, 8}});
      });
}

std::int32_t XFERK1P(std::string_view old_file, std::string_view new_file) {
  return transfer_parties(
      old_file, new_file, "P00K14.DAT", 1450, {12, 0, 11}, {11, 11, 40},
      [](const std::string& r, RecordWriter& w) {
        const std::string_view v(r);
        // The number is the one value reformatted here, so it is placed apart from the plain
        // copies.
        w.set(12, partner_number(v.substr(0, 11)));
        // Offsets 166, 190 and 214 each feed two neighbouring fields, so one old value appears
        // twice in the new record, as in fields 21 and 22.
        place_all(r, w,
                  {{11, 11, 36},
                   {13, 51, 36},
                   {14, 91, 36},
                   {15, 131, 1},
                   {19, 156, 1},
                   {20, 157, 1},
                   {21, 166, 8},
                   {22, 166, 8},
                   {24, 190, 8},
                   {25, 190, 8},
                   {27, 214, 8},
                   {28, 214, 8},
                   {31, 1317, 8}});
        // These three are carried only when their numeric value is not zero; an old "0" leaves the
        // field blank, as clear() made it.
        for (const FieldMap f : {FieldMap{23, 174, 8}, FieldMap{26, 198, 8}, FieldMap{29, 222, 8}})
          if (VAL(v.substr(f.offset, f.width)) != 0) w.set(f.field, v.substr(f.offset, f.width));
      });
}

std::int32_t XFERK1F(std::string_view old_file, std::string_view new_file) {
  // The number starts at offset 1 here, not 0; the first byte of the record is not carried.
  return transfer_parties(old_file, new_file, "F00K14.DAT", 1500, {12, 1, 11}, {11, 12, 40},
                          [](const std::string& r, RecordWriter& w) {
                            place_all(r, w,
                                      {{12, 1, 11},
                                       {11, 12, 40},
                                       {13, 52, 40},
                                       {14, 92, 40},
                                       {15, 158, 10},
                                       {16, 168, 8},
                                       {17, 176, 10},
                                       {18, 186, 8},
                                       {19, 194, 10},
                                       {20, 204, 8},
                                       {21, 212, 8},
                                       {22, 220, 8},
                                       {25, 149, 8}});
                          });
}

std::int32_t XFERE1(std::string_view old_file, std::string_view new_file) {
  // The zeros in the two maps are placeholders: the blank test reads only offset and width, and
  // the fields are chosen in the callback by the record's first byte.
  return transfer_parties(old_file, new_file, "F00E14.DAT", 600, {0, 35, 10}, {0, 1, 34},
                          [](const std::string& r, RecordWriter& w) {
                            const std::string_view v(r);
                            const std::string_view name = v.substr(1, 34);
                            const std::string_view number = v.substr(35, 10);
                            const std::string_view flags = v.substr(45, 4);
                            const std::string_view text = v.substr(49, 500);
                            const char kind = v[0];
                            w.set(1, v.substr(0, 1));
                            // Each kind has its own block of fields in the same layout, so a
                            // record fills one block and leaves the others blank. A record of
                            // another kind still gets field 1 and is written if it has a name or
                            // number.
                            if (kind == 'E') {
                              w.set(11, name);
                              w.set(12, number);
                              w.set(14, flags.substr(0, 1));
                              // The offset counts within text, which itself starts at 49, so these
                              // are bytes 476 to 490 of the old record.
                              w.set(154, text.substr(427, 15));  // characters 428 to 442
                            } else if (kind == 'S') {
                              w.set(59, name);
                              w.set(60, number);
                              w.set(62, flags.substr(2, 1));
                              w.set(63, flags.substr(0, 1));
                            } else if (kind == 'P') {
                              w.set(104, name);
                              w.set(105, number);
                              w.set(107, flags.substr(2, 1));
                              w.set(108, flags.substr(0, 1));
                              w.set(109, flags.substr(3, 1));
                            }
                          });
}

}  // namespace ts
