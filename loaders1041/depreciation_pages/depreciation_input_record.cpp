// The activity's record of the depreciation input file, read into DEPRVALS.
#include "common/state_block.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/strings.h"

namespace ts {

namespace {

// The first field of the record: the first integer of group entry 1, less 1.
int first_record_field(const DepreciationDefinition& definition) {
  return definition.groups(1).first - 1;
}

}  // namespace

DepreciationInput::DepreciationInput()
    : definition_(load_depreciation_definition(0)),
      records_(definition_, first_record_field(definition_), definition_.last_field) {}

DepreciationInput::~DepreciationInput() {
  state().DEPRVALS.erase();
}

bool DepreciationInput::find(std::string_view code) {
  // The search ends with the file: an activity may have no record.
  const std::int32_t count = records_.whole_records();
  for (std::int32_t r = 1; r <= count; ++r) {
    records_.read(r);
    if (records_.text(0) != code) continue;
    StateBlock& s = state();
    s.DEPRVALS.redim(Bounds(0, definition_.last_field));
    for (int i = first_record_field(definition_); i <= definition_.last_field; ++i)
      s.DEPRVALS(definition_.fields(i).item1) = records_.text(i);
    return true;
  }
  return false;
}

std::string deprval(int k) {
  return RTRIM(state().DEPRVALS(k).str());
}

}  // namespace ts
