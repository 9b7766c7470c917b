/*
 * Reads a layout into field widths and uses them to build and write fixed-length records. The
 * constructor turns the widths into offsets once; after that a caller repeats clear(), set() and
 * write(), with the record text as the shared state between them.
 */
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/fixed_text.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "transfer/party_records/party_records.h"

namespace ts {

namespace {}  // namespace

std::optional<RecordLayout> read_record_layout(std::string_view name) {
  if (!file_exists(name)) return std::nullopt;
  Dos& d = dos();
  ScopedFile file(name, FileMode::input);
  RecordLayout layout;
  const std::int16_t record_length = CINT(d.input_number(file.number()));
  const std::int16_t fields = CINT(d.input_number(file.number()));
  if (record_length < 1) raise_error(59, "a layout's record length");
  std::size_t total = 0;
  for (std::int16_t k = 1; k <= fields; ++k) {
    const std::string letter = d.input_item(file.number());
    // The index is read even for letters A to H, where it does not affect the width, to keep the
    // input in step: "D,7" is 15 wide.
    const std::int16_t index = CINT(d.input_number(file.number()));
    const char type = letter.empty() ? ' ' : letter.front();
    std::size_t width = 0;
    if (type >= 'A' && type <= 'H') {
      width = static_cast<std::size_t>(kTypedValueWidths[static_cast<std::size_t>(type - 'A')]);
    } else {
      if (index < 0) raise_error(5, "a layout's filler width");
      width = static_cast<std::size_t>(index);
    }
    total += width;
    layout.widths.push_back(width);
  }
  layout.record_length = static_cast<std::size_t>(record_length);
  // Fields may add up to less than the record length; the remaining bytes then stay blank.
  if (total > layout.record_length) raise_error(50, "a layout's fields");
  return layout;
}

RecordWriter::RecordWriter(RecordLayout layout, std::string_view name)
    : layout_(std::move(layout)) {
  std::size_t at = 0;
  for (const std::size_t width : layout_.widths) {
    // Widths 1, 15 and 73 give offsets 0, 1 and 16.
    offsets_.push_back(at);
    at += width;
  }
  // Opening in random mode keeps existing contents, so without the delete a longer earlier file
  // would leave its old records at the end.
  FILEDELETE(name);
  file_.emplace(name, FileMode::random, layout_.record_length);
  clear();
}

void RecordWriter::clear() {
  record_.assign(layout_.record_length, ' ');
}

void RecordWriter::set(std::int16_t field, std::string_view text) {
  if (field < 1 || static_cast<std::size_t>(field) > layout_.widths.size()) return;
  const auto k = static_cast<std::size_t>(field - 1);
  // Text is padded or cut to exactly the field's width, so the replacement never shifts later
  // fields.
  record_.replace(offsets_[k], layout_.widths[k], fixed_text(text, layout_.widths[k]));
}

void RecordWriter::write() {
  ++written_;
  dos().put_record(file_->number(), written_, record_);
}

}  // namespace ts
