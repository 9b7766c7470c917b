/*
 * Gives guarded access to last year's list records. The constructor fixes the record count,
 * usable() and read() check against it, and walk() follows a list's chain through them, handing
 * each record to a visitor. OldListRecord then serves slices of the bytes as text or amount.
 */
#include <span>

#include "common/list_chain.h"
#include "common/list_files.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

std::string_view OldListRecord::text(std::size_t offset, std::size_t width) const {
  const std::string_view all(bytes_);
  // An offset past the end would make substr throw; a slice that merely runs over the end comes
  // back shorter.
  if (offset >= all.size()) return {};
  return all.substr(offset, width);
}

bool OldListRecord::blank(std::size_t offset, std::size_t width) const {
  return TRIMRIGHT(text(offset, width)).empty();
}

Amount OldListRecord::value(std::size_t offset, std::size_t width) const {
  return val_amount(text(offset, width));
}

OldListFile::OldListFile(const PriorYearLists& old) : old_(old) {
  const std::int64_t size = FILESIZE(old.file);
  // The length is tested before the division, and a partial record at the end is not counted.
  if (old.record_length > 0 && size > 0) count_ = size / old.record_length;
  // Opened only when there are records, since opening a missing file in random mode would create
  // it.
  if (count_ > 0)
    file_.emplace(old.file, FileMode::random, static_cast<std::size_t>(old.record_length));
}

bool OldListFile::usable(std::int16_t list) const {
  // The bounds must be known to hold before the table is indexed below.
  if (!old_.lists.allocated() || list < old_.lists.lbound() || list > old_.lists.ubound())
    return false;
  const std::int32_t first = old_.lists(list).LEFIRST;
  return first > 0 && first <= count_;
}

OldListRecord OldListFile::read(std::int64_t record) const {
  // A record number out of range gives a record of NUL bytes, which blank() reports as blank.
  std::string bytes(static_cast<std::size_t>(old_.record_length > 0 ? old_.record_length : 0),
                    '\0');
  if (file_ && record >= 1 && record <= count_)
    dos().get_record(file_->number(), record, std::span<char>(bytes.data(), bytes.size()));
  return OldListRecord(std::move(bytes));
}

void OldListFile::walk(std::int16_t list, std::int64_t limit,
                       const std::function<void(const OldListRecord&)>& visit) const {
  if (!usable(list)) return;
  // Shared by the two callbacks: the first keeps the full record here and returns only its chain
  // view, so the visitor can see the other bytes.
  std::optional<OldListRecord> current;
  std::int64_t visited = 0;
  walk_chain(
      old_.lists(list).LEFIRST, count_,
      [&](std::int32_t record) {
        current.emplace(read(record));
        return OVFREC(current->bytes());
      },
      [&](std::int32_t /*record*/, OVFREC& /*entry*/) {
        visit(*current);
        ++visited;
        // Returning false ends the walk: with a limit of 10 it stops after the tenth visit.
        return limit == 0 || visited < limit;
      });
}

std::optional<RecordLayout> schedule_layout(std::string_view name) {
  // The return type is put in front, so one schedule name leads to a different layout for each
  // type.
  return read_record_layout(concat({state().RETTYPE, name}));
}

std::string prior_year_field(const PriorYearFields& py_fields, std::int16_t field) {
  // An absent table or field number reads as empty text.
  if (!py_fields.allocated() || field < py_fields.lbound() || field > py_fields.ubound()) return {};
  return RTRIM(py_fields(field).str());
}

}  // namespace ts
