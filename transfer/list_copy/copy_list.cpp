#include <array>
#include <functional>
#include <optional>

#include "common/list_chain.h"
#include "common/list_files.h"
#include "common/overflow_file.h"
#include "common/scoped_file.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "transfer/list_copy/list_copy.h"

namespace ts {

namespace {

// The body of a new record (bytes 21 to 149) from last year's record.
using BodyBuilder = std::function<void(const std::string& old_record, std::string& body)>;

struct Range {
  std::size_t offset;
  std::size_t width;
};

void carry(const std::string& from, std::string& to, Range range) {
  to.replace(range.offset, range.width, from, range.offset, range.width);
}

constexpr std::size_t kBodyAt = 21;

// Copies one list, adding the new amounts to `total` when it is given; false when there was
// nothing to copy.
bool copy_list(const ListCopy& copy, const BodyBuilder& body, Amount* total) {
  if (copy.old_list < copy.old_lists.lbound() || copy.old_list > copy.old_lists.ubound())
    return false;
  const std::int32_t first = copy.old_lists(copy.old_list).LEFIRST;
  const std::int64_t size = FILESIZE(copy.old_file);
  const std::int64_t count = copy.old_record > 0 && size > 0 ? size / copy.old_record : 0;
  if (first <= 0 || first > count) return false;

  OverflowFile target(copy.new_file);
  ScopedFile old(copy.old_file, FileMode::random, static_cast<std::size_t>(copy.old_record));
  std::int32_t next_new = ovf_append_number(target.length());
  state().LISTTAB(copy.new_list).LEFIRST = next_new;
  std::int32_t previous = 0;
  std::optional<OVFREC> written;
  std::int32_t written_next = 0;
  const auto read = [&](std::int32_t record) {
    std::array<char, kOvfRecordLength> image{};
    dos().get_record(old.number(), record, image);
    return OVFREC(std::string_view(image.data(), image.size()));
  };
  const auto visit = [&](std::int32_t /*record*/, OVFREC& entry) {
    std::string image(kOvfRecordLength, ' ');
    body(entry.bytes(), image);
    OVFREC made(image);
    made.set_list(copy.new_list);
    made.set_previous(previous);
    // The next record follows unless the old chain ends here; should the walk stop at a bad
    // reference instead, the record is ended below.
    written_next = entry.next_value() == 0 ? 0 : next_new + 1;
    made.set_next(written_next);
    if (total != nullptr) *total += made.first_amount();
    target.write(next_new, made);
    written = made;
    previous = next_new;
    ++next_new;
    return true;
  };
  walk_chain(first, count, read, visit);
  if (written && written_next != 0) {
    // The walk stopped at a bad reference: the last record written ends the new chain.
    written->set_next(0);
    target.write(previous, *written);
  }
  return true;
}

}  // namespace

void COPYOVF(const ListCopy& copy) {
  const bool balance = copy.kind == "B";
  Amount total;
  const bool copied = copy_list(
      copy,
      [balance](const std::string& old, std::string& body) {
        carry(old, body, {kBodyAt, kDescriptionWidth});
        if (balance) body.replace(51, kAmountWidth, old, 61, kAmountWidth);
      },
      &total);
  if (copied && balance) {
    LISTENTRY& entry = state().LISTTAB(copy.new_list);
    entry.LETOTAL = total;
    entry.LETOTAL2 = Amount();
  }
}

void COPYOVF2(const ListCopy& copy) {
  copy_list(
      copy,
      [](const std::string& old, std::string& body) {
        for (const Range range : {Range{21, 19}, Range{40, 11}, Range{51, 6}, Range{57, 9}})
          carry(old, body, range);
        body.replace(66, 18, 18, '\0');
        carry(old, body, {84, 2});
      },
      nullptr);
}

void COPYOVF3(const ListCopy& copy) {
  copy_list(
      copy,
      [](const std::string& old, std::string& body) {
        for (const Range range : {Range{21, 9}, Range{30, 19}, Range{49, 1}, Range{50, 1}})
          carry(old, body, range);
        body.replace(51, 22, 22, '\0');
        carry(old, body, {73, 2});
      },
      nullptr);
}

}  // namespace ts
