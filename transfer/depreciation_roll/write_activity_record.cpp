/*
 * Builds one fixed-length activity record and puts it into a random-access file. The depreciation
 * definition supplies the record length and the widths, which become buffer fields named ACT0,
 * ACT1 and so on. A scan by code picks the record number to write, then the buffer is blanked,
 * filled and put.
 */
#include <string>
#include <vector>

#include "calc/depreciation_input/depreciation_input.h"
#include "common/scoped_file.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/rt_error.h"
#include "platform/strings.h"
#include "transfer/depreciation_roll/depreciation_roll.h"

namespace ts {

namespace {

constexpr int kCarryoverField = 9;

std::string field_key(int j) {
  return "ACT" + std::to_string(j);
}

}  // namespace

bool write_activity_record(std::string_view name, std::string_view code,
                           std::string_view carryover) {
  // Tested first: the loader stops the program on a missing definition, and the transfer goes on
  // with the client's other files without an activity record.
  if (!file_exists(depreciation_definition_name())) return false;
  const DepreciationDefinition def = load_depreciation_definition(kCarryoverField);
  // A length of 0 would make the record count below divide by zero.
  if (def.record_length < 1) raise_error(59, "the activity record's length");
  std::vector<FieldSpec> specs;
  for (int j = 0; j <= def.last_field; ++j) {
    const std::int16_t width = def.fields(j).width;
    if (width < 0) raise_error(5, "negative field width");
    specs.push_back({field_key(j), static_cast<std::size_t>(width)});
  }
  const auto record_length = static_cast<std::size_t>(def.record_length);
  ScopedFile file(name, FileMode::random, record_length);
  Dos& d = dos();
  d.field(file.number(), specs);
  // Whole records only: 250 bytes at length 100 count as 2, so a new code goes to record 3, over
  // the partial one.
  const std::int64_t count = d.lof(file.number()) / static_cast<std::int64_t>(record_length);
  const std::string wanted = LEFT(code, 3);
  std::int64_t target = count + 1;
  for (std::int64_t r = 1; r <= count; ++r) {
    d.get(file.number(), r);
    if (LEFT(d.field_text(file.number(), field_key(0)), 3) == wanted) {
      target = r;
      break;
    }
  }
  // The scan leaves the last record it read in the buffer; without this blanking its text would be
  // written into the new record.
  for (int j = 0; j <= def.last_field; ++j) d.lset(file.number(), field_key(j), "");
  d.lset(file.number(), field_key(0), code);
  if (!carryover.empty()) d.lset(file.number(), field_key(kCarryoverField), carryover);
  d.put(file.number(), target);
  return true;
}

}  // namespace ts
