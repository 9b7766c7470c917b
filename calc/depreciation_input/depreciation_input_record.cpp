/*
 * Spreads records of the depreciation input file into the shared array DEPRVALS, either by record
 * number or by searching for a code. The constructor needs the definition first, since it supplies
 * both the field range and the record length that the open file is read with.
 */
#include "calc/depreciation_input/depreciation_input.h"

#include "common/state_block.h"

namespace ts {

DepreciationInputRecord::DepreciationInputRecord(Values values)
    : definition_(load_depreciation_definition(0)), values_(values) {
  records_.emplace(definition_, first_field(), definition_.last_field);
  count_ = records_->whole_records();
}

DepreciationInputRecord::~DepreciationInputRecord() {
  if (values_ == Values::erased) state().DEPRVALS.erase();
}

int DepreciationInputRecord::first_field() const {
  // Group entries count fields from 1 and descriptors from 0: a first integer of 1 gives
  // descriptor 0.
  return definition_.groups(1).first - 1;
}

void DepreciationInputRecord::load(std::int32_t n) {
  StateBlock& s = state();
  if (n > 0) records_->read(n);
  const int first = first_field();
  s.DEPRVALS.redim({0, definition_.last_field});
  for (int i = 0; i <= definition_.last_field; ++i) {
    const std::string text = n > 0 && i >= first ? records_->text(i) : std::string();
    // The slot is the descriptor's own item1, not its position: descriptor 3 with item1 = 7 fills
    // DEPRVALS(7).
    s.DEPRVALS(definition_.fields(i).item1) = text;
    if (i == 0) activity_ = text;
  }
}

bool DepreciationInputRecord::find(std::string_view code) {
  // The search ends with the file: an activity may have no record.
  for (std::int32_t r = 1; r <= count_; ++r) {
    records_->read(r);
    // Field 0 is bound only when first_field() is 0; with a higher start, text(0) raises error 9.
    if (records_->text(0) != code) continue;
    StateBlock& s = state();
    s.DEPRVALS.redim({0, definition_.last_field});
    for (int i = first_field(); i <= definition_.last_field; ++i)
      s.DEPRVALS(definition_.fields(i).item1) = records_->text(i);
    activity_ = records_->text(0);
    return true;
  }
  return false;
}

}  // namespace ts
