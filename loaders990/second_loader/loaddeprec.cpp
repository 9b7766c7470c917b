/*
 * Selects one depreciation record and spreads its texts over DEPRVALS, keeping the text of
 * position 0 as the activity.
 */
#include "common/state_block.h"
#include "loaders990/second_loader/second_loader.h"

namespace ts {

DepreciationCopyRecord::DepreciationCopyRecord(Record which) {
  StateBlock& s = state();
  definition_ = load_depreciation_definition(0);
  const std::int16_t last = definition_.last_field;
  const int first = definition_.groups(1).first - 1;
  records_.emplace(definition_, first, last);
  count_ = records_->whole_records();

  std::int32_t record = count_;
  // With three records, copy 2 reads record 2 and copy 5 falls back to record 3.
  if (which == Record::copy && s.COPYNO >= 1 && s.COPYNO <= count_) record = s.COPYNO;
  if (record > 0) records_->read(record);

  s.DEPRVALS.redim({0, last});
  for (int i = 0; i <= last; ++i) {
    // Positions before the group, and all of them without a record, become empty.
    const std::string text = record > 0 && i >= first ? records_->text(i) : std::string();
    s.DEPRVALS(definition_.fields(i).item1) = text;
    if (i == 0) activity_ = text;
  }
}

}  // namespace ts
