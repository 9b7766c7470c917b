/*
 * Reads the depreciation definition file item by item into the caller's arrays. Each count
 * precedes its list and sizes the array before the loop fills it, so the reads must keep the
 * file's order; one item skipped or added would shift every later value.
 */
#include "calc/depreciation_input/depreciation_input.h"

#include "calc/shared/text_input.h"
#include "common/state_block.h"
#include "platform/strings.h"

namespace ts {

std::string depreciation_definition_name() {
  return state().RETTYPE + "DINP" + state().TAXYEAR + ".DAT";
}

void LOMBAXTF(std::int16_t& group_count, Array1<DinpGroup>& groups, std::int16_t& arg3,
              std::int16_t& arg4, std::int16_t& arg5, std::int16_t& arg6,
              Array1<FixedText<11>>& names, Array1<DinpField>& fields, std::int16_t& record_length,
              std::int16_t& last_field) {
  // Fixed values, not read from the file; they are set before it is opened.
  arg3 = 1;
  arg4 = 2;
  arg5 = 3;
  arg6 = 4;
  TextInput in(depreciation_definition_name());

  record_length = in.integer();
  group_count = in.integer();
  // One element more than the entries: a count of 3 gives bounds 0 to 4, with 1 to 3 filled.
  groups.redim(Bounds(0, std::int64_t{group_count} + 1));
  for (int g = 1; g <= group_count; ++g) {
    DinpGroup& entry = groups(g);
    entry.code = in.item();
    entry.first = in.integer();
    entry.second = in.integer();
  }

  const std::int16_t name_count = in.integer();
  state().DINPCOUNT = name_count;
  names.redim(Bounds(0, name_count));
  for (int k = 1; k <= name_count; ++k) names(k) = TRIM(in.item());

  last_field = in.integer();
  fields.redim(Bounds(0, last_field));
  // last_field is an index, not a count: 185 means 186 descriptors, from 0 to 185.
  for (int f = 0; f <= last_field; ++f) {
    DinpField& d = fields(f);
    d.item1 = in.integer();
    d.item2 = in.integer();
    d.item3 = in.integer();
    d.width = in.integer();
    d.item5 = in.integer();
    d.item6 = in.integer();
    d.item7 = in.integer();
    d.code = in.item();
    d.text1 = in.item();
    d.text2 = in.item();
    d.text3 = in.item();
  }
}

}  // namespace ts
