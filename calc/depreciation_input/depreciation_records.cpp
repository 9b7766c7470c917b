/*
 * Loads the definition and gives numbered access to the fields of the client's depreciation input
 * file. The constructor checks the range and widths, opens the file, binds one buffer field per
 * descriptor and derives the record count. After that, read fills the buffer, and text, number and
 * amount take their values from it, so they describe the record last read.
 */
#include "calc/depreciation_input/depreciation_input.h"

#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"

namespace ts {

namespace {

// The constructor binds fields under these keys and text looks them up again, so both must build
// the key here.
std::string field_key(int j) {
  return "DEPR" + std::to_string(j);
}

}  // namespace

bool depreciation_file_exists() {
  return file_exists(state().DEPRFILE);
}

DepreciationDefinition load_depreciation_definition(int needed_last) {
  DepreciationDefinition def;
  std::int16_t a3 = 0, a4 = 0, a5 = 0, a6 = 0;
  LOMBAXTF(def.group_count, def.groups, a3, a4, a5, a6, def.names, def.fields, def.record_length,
           def.last_field);
  // Stored before the check below, so DEPRRECLEN is already changed when error 9 is raised.
  state().DEPRRECLEN = def.record_length;
  if (def.last_field < needed_last) raise_error(9, "depreciation fields end too early");
  return def;
}

DepreciationRecords::DepreciationRecords(const DepreciationDefinition& definition, int first,
                                         int last)
    : first_(first), last_(last), record_length_(definition.record_length) {
  if (first < 0 || last < first || last > definition.last_field)
    raise_error(9, "depreciation field range");
  if (definition.record_length < 1) raise_error(59);
  std::vector<FieldSpec> specs;
  std::int64_t widths = 0;
  for (int j = first; j <= last; ++j) {
    const std::int16_t width = definition.fields(j).width;
    if (width < 0) raise_error(5, "negative field width");
    specs.push_back({field_key(j), static_cast<std::size_t>(width)});
    widths += width;
  }
  // Opened once the definition is known to lay out a record; closed again by a failing field.
  file_.emplace(state().DEPRFILE, FileMode::random,
                static_cast<std::size_t>(definition.record_length));
  dos().field(file(), specs);
  // Zero widths pass the negative test, so their sum can be 0; this stops before it becomes the
  // divisor below.
  if (widths == 0) raise_error(11);
  // Rounds to nearest over the bound widths: 590 bytes at 200 a record is 2.95, so 3 records.
  count_ = CLNG(static_cast<double>(dos().lof(file())) / static_cast<double>(widths));
}

std::int32_t DepreciationRecords::whole_records() const {
  // Integer division drops the remainder: 590 bytes with record length 200 gives 2.
  return static_cast<std::int32_t>(dos().lof(file()) / record_length_);
}

void DepreciationRecords::read(std::int32_t record) {
  dos().get(file(), record);
}

std::string DepreciationRecords::text(int j) const {
  if (j < first_ || j > last_) raise_error(9, "depreciation field outside the bound range");
  return dos().field_text(file(), field_key(j));
}

double DepreciationRecords::number(int j) const {
  return VAL(text(j));
}

Amount DepreciationRecords::amount(int j) const {
  return val_amount(text(j));
}

}  // namespace ts
