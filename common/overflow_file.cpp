/*
 * Moves 150-byte entries between OVFREC and the DOS layer by record number, on the file number the
 * ScopedFile member holds. A walk reads its entries through the same read() and turns a broken
 * chain into an error box.
 */
#include "common/overflow_file.h"

#include <array>

#include "common/errmsg.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/number_text.h"

namespace ts {

OverflowFile::OverflowFile(std::string_view name)
    : file_(name, FileMode::random, kOvfRecordLength) {}

std::int64_t OverflowFile::length() const {
  return dos().lof(number());
}

OVFREC OverflowFile::read(std::int32_t record) const {
  std::array<char, kOvfRecordLength> image{};
  dos().get_record(number(), record, image);
  return OVFREC(std::string_view(image.data(), image.size()));
}

void OverflowFile::write(std::int32_t record, const OVFREC& entry) {
  dos().put_record(number(), record, entry.bytes());
}

// The record count is taken once, before the walk starts, so entries that visit appends do not
// raise the limit.
ChainWalk OverflowFile::walk(int list, std::int32_t first, const EntryVisitor& visit, bool report) {
  const ChainWalk result = walk_chain(
      first, count(), [this](std::int32_t r) { return read(r); }, visit);
  if (result.end == ChainEnd::broken && report) LISTREFERR(list);
  return result;
}

// ERRMSG needs a key variable; its value is dropped.
void LISTREFERR(std::int32_t list) {
  std::int16_t key = 0;
  ERRMSG({"List Reference Error", "Invalid record numbers for list " + STR(list),
          "Please exit return and try again.  ", "Press any key to continue"},
         key, state().REVATTR);
}

}  // namespace ts
