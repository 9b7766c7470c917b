// Random-access and binary files: the record buffer, FIELD bindings, GET and PUT.
#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "platform/dos.h"
#include "platform/rt_error.h"

namespace ts {

namespace {
constexpr std::int64_t kMaxRecord = std::numeric_limits<std::int32_t>::max();

// The reference points into f.fields and lasts only until field() changes that list. A key without
// a binding is error 5.
const FieldBinding& binding(const OpenFile& f, std::string_view key) {
  for (const auto& b : f.fields)
    if (b.key == key) return b;
  raise_error(5, key);
}

std::int64_t record_offset(const OpenFile& f, std::int64_t record) {
  if (record < 1 || record > kMaxRecord) raise_error(63);
  // Records count from 1: with a record length of 128, record 3 starts at byte (3 - 1) * 128 =
  // 256.
  return (record - 1) * static_cast<std::int64_t>(f.record_length);
}

// Fills the record argument when next is true, where record_of() ignores it. A 0 given by the
// caller comes with next false, so record_offset() still refuses it with error 63.
constexpr std::int64_t kNext = 0;

// The record a GET or PUT works on: the one given (checked later), or the one after the last.
std::int64_t record_of(const OpenFile& f, std::int64_t record, bool next = false) {
  return next ? f.record + 1 : record;
}

// Needs out to be a whole record long, because short_read compares the bytes read with the record
// length. A device is not read: it gives a record of NULs.
void read_record(OpenFile& f, std::int64_t record, std::span<char> out) {
  const std::size_t got =
      f.is_device() ? 0 : f.read(record_offset(f, record), out.first(out.size()));
  // Clears what the file did not supply, so that nothing of the previous record stays in the
  // buffer. With a length of 128 and 100 bytes read, bytes 100 to 127 become NUL and short_read is
  // set.
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), '\0');
  f.short_read = got < f.record_length;
  // Set only after the read succeeded: when it throws, a repeated GET of the next record picks the
  // same one again.
  f.record = record;
}

void write_record(FileTable& files, OpenFile& f, std::int64_t record, std::string_view bytes) {
  // Worked out before the device test, so a record number out of range is error 63 on a device
  // too.
  const std::int64_t offset = record_offset(f, record);
  if (!f.is_device()) {
    f.write(offset, bytes);
    files.forget_blocks(f.host, f.number);
  }
  f.record = record;
}

// Programs count bytes from 1, f.pos counts from 0: position 1 gives offset 0. With current set,
// position is ignored.
std::int64_t byte_offset(const OpenFile& f, std::int64_t position, bool current = false) {
  if (current) return f.pos;
  if (position < 1) raise_error(63);
  return position - 1;
}
}  // namespace

OpenFile& Dos::random_file(int number) {
  OpenFile& f = files_.at(number);
  if (f.mode != FileMode::random) raise_error(54);
  return f;
}

void Dos::field(int number, std::span<const FieldSpec> specs) {
  OpenFile& f = random_file(number);
  std::size_t offset = 0;
  // The widths are added up first, so that a statement too wide for the record raises 50 before
  // any binding has changed.
  for (const auto& s : specs) offset += s.width;
  if (offset > f.record_length) raise_error(50);
  // A key bound again drops its old binding: the bindings of the other keys stay in front, and
  // of a key the statement names twice only the last place counts. Done through a map, so that
  // a FIELD of thousands of variables takes linear time.
  std::unordered_map<std::string_view, std::size_t> last;
  for (std::size_t k = 0; k < specs.size(); ++k) last[specs[k].key] = k;
  std::erase_if(f.fields, [&](const FieldBinding& b) { return last.contains(b.key); });
  offset = 0;
  for (std::size_t k = 0; k < specs.size(); ++k) {
    if (last.at(specs[k].key) == k) f.fields.push_back({specs[k].key, offset, specs[k].width});
    // A place that lost its binding to a later one still takes up its width. For A 10, B 5, A 3
    // the result is B at 10 and A at 15, and this statement binds nothing to bytes 0 to 9.
    offset += specs[k].width;
  }
}

const std::vector<FieldBinding>& Dos::fields(int number) const {
  return files_.at(number).fields;
}

std::string Dos::field_text(int number, std::string_view key) const {
  const OpenFile& f = files_.at(number);
  const FieldBinding& b = binding(f, key);
  return f.buffer.substr(b.offset, b.width);
}

// Changes only the record buffer; a later put() writes it to the file. In a field of 5, "AB"
// becomes "AB" and three blanks, and "ABCDEFG" becomes "ABCDE".
void Dos::lset(int number, std::string_view key, std::string_view value) {
  OpenFile& f = random_file(number);
  const FieldBinding& b = binding(f, key);
  std::string slot(value.substr(0, b.width));
  slot.resize(b.width, ' ');
  f.buffer.replace(b.offset, b.width, slot);
}

void Dos::rset(int number, std::string_view key, std::string_view value) {
  OpenFile& f = random_file(number);
  const FieldBinding& b = binding(f, key);
  // Cut before the padding is worked out, as the unsigned subtraction below would wrap for a
  // longer value. A long value loses its end, as in lset(); "42" in a field of 5 gets three blanks
  // in front.
  value = value.substr(0, b.width);
  std::string slot(b.width - value.size(), ' ');
  slot += value;
  f.buffer.replace(b.offset, b.width, slot);
}

std::string_view Dos::record_buffer(int number) const {
  return files_.at(number).buffer;
}

void Dos::set_record_buffer(int number, std::string_view bytes) {
  OpenFile& f = random_file(number);
  f.buffer.assign(bytes.substr(0, f.record_length));
  // The buffer must stay exactly one record long, since the field offsets were checked against
  // that length.
  f.buffer.resize(f.record_length, '\0');
}

void Dos::get(int number, std::int64_t record) {
  get_at(number, record, false);
}
void Dos::get(int number) {
  get_at(number, kNext, true);
}
void Dos::put(int number, std::int64_t record) {
  put_at(number, record, false);
}
void Dos::put(int number) {
  put_at(number, kNext, true);
}

void Dos::get_at(int number, std::int64_t record, bool next) {
  on_file(number, [&] {
    OpenFile& f = random_file(number);
    check_fault(f.name);
    read_record(f, record_of(f, record, next), f.buffer);
  });
}

void Dos::put_at(int number, std::int64_t record, bool next) {
  on_file(number, [&] {
    OpenFile& f = random_file(number);
    check_fault(f.name);
    // The whole buffer is written, including bytes that no field covers.
    write_record(files_, f, record_of(f, record, next), f.buffer);
  });
}

void Dos::get_record(int number, std::int64_t record, std::span<char> image) {
  on_file(number, [&] {
    OpenFile& f = random_file(number);
    if (image.size() > f.record_length) raise_error(59);
    check_fault(f.name);
    if (image.size() == f.record_length) return read_record(f, record_of(f, record), image);
    // A shorter image still takes a full read, so that short_read tells about the record and not
    // about the image. The record buffer and its fields are left alone here.
    std::string whole(f.record_length, '\0');
    read_record(f, record_of(f, record), whole);
    std::copy_n(whole.begin(), image.size(), image.begin());
  });
}

void Dos::put_record(int number, std::int64_t record, std::string_view image) {
  on_file(number, [&] {
    OpenFile& f = random_file(number);
    if (image.size() > f.record_length) raise_error(59);
    check_fault(f.name);
    std::string whole(image);
    // The rest of the record is overwritten with NULs, not kept from the file: an image of 100
    // bytes in a record of 128 clears bytes 100 to 127.
    whole.resize(f.record_length, '\0');
    write_record(files_, f, record_of(f, record), whole);
  });
}

std::string Dos::get_bytes(int number, std::int64_t position, std::size_t count) {
  return read_bytes_at(number, position, count, false);
}
std::string Dos::get_bytes(int number, std::size_t count) {
  return read_bytes_at(number, 0, count, true);
}
void Dos::put_bytes(int number, std::int64_t position, std::string_view bytes) {
  write_bytes_at(number, position, bytes, false);
}
void Dos::put_bytes(int number, std::string_view bytes) {
  write_bytes_at(number, 0, bytes, true);
}

std::string Dos::read_bytes_at(int number, std::int64_t position, std::size_t count, bool current) {
  return on_file(number, [&] {
    OpenFile& f = files_.at(number);
    if (f.mode != FileMode::binary) raise_error(54);
    check_fault(f.name);
    const std::int64_t offset = byte_offset(f, position, current);
    std::string out(count, '\0');
    // At the end of the file the result is shorter, not padded as a record is. Asking for 10 bytes
    // at position 21 of a 25-byte file returns 5 and leaves pos at 25.
    out.resize(f.read(offset, out));
    f.pos = offset + static_cast<std::int64_t>(out.size());
    return out;
  });
}

void Dos::write_bytes_at(int number, std::int64_t position, std::string_view bytes, bool current) {
  on_file(number, [&] {
    OpenFile& f = files_.at(number);
    if (f.mode != FileMode::binary) raise_error(54);
    check_fault(f.name);
    const std::int64_t offset = byte_offset(f, position, current);
    f.write(offset, bytes);
    files_.forget_blocks(f.host, f.number);
    // Moved only after the write succeeded, so a repeated write at the current position goes to
    // the same place.
    f.pos = offset + static_cast<std::int64_t>(bytes.size());
  });
}

}  // namespace ts
