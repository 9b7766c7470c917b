/*
 * Carries old list chains into new data files in two ways: one new record per list entry, or a
 * single record that gathers descriptions from several lists. Both get the layout first and give 0
 * without it, then fill a RecordWriter from the records that OldListFile::walk hands over.
 */
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

std::int32_t transfer_list_records(const PriorYearLists& old, std::int16_t list,
                                   std::string_view layout, std::string_view new_file,
                                   const ListRecordFill& fill, const ListRecordWritten& written) {
  std::optional<RecordLayout> fields = schedule_layout(layout);
  if (!fields) return 0;
  const OldListFile file(old);
  // Checked before the writer exists, because its constructor deletes an earlier new file.
  if (!file.usable(list)) return 0;
  RecordWriter out(std::move(*fields), new_file);
  // A limit of 0 means the walk is not cut short by a count.
  file.walk(list, 0, [&](const OldListRecord& record) {
    out.clear();
    fill(file, record, out);
    out.write();
    if (written) written(record, out.written());
  });
  return out.written();
}

std::int32_t transfer_one_record(const PriorYearLists& old, std::string_view layout,
                                 std::string_view new_file,
                                 const std::function<void(RecordWriter& out)>& place,
                                 std::initializer_list<DescriptionList> lists) {
  constexpr std::int64_t kMostDescriptions = 10;
  constexpr std::size_t kDescriptionAt = 21;
  constexpr std::size_t kDescriptionWidth = 30;
  std::optional<RecordLayout> fields = schedule_layout(layout);
  if (!fields) return 0;
  const OldListFile file(old);
  RecordWriter out(std::move(*fields), new_file);
  place(out);
  for (const DescriptionList& described : lists) {
    std::int16_t field = described.first_field;
    file.walk(described.list, kMostDescriptions, [&](const OldListRecord& record) {
      // Set inside the walk, so the flag stays untouched when the list yields no record.
      out.set(described.flag_field, "Y");
      out.set(field, record.text(kDescriptionAt, kDescriptionWidth));
      // Descriptions go to every second field: a first field of 20 gives 20, 22, 24 and so on, for
      // ten at most.
      field = static_cast<std::int16_t>(field + 2);
    });
  }
  out.write();
  return out.written();
}

}  // namespace ts
