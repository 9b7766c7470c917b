#include "calc/depreciation_input/depreciation_input.h"

#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "platform/strings.h"

namespace ts {

namespace {

// Closes the definition file however the reading ends.
class InputFile {
 public:
  explicit InputFile(std::string_view name) : number_(dos().free_file()) {
    dos().open(name, FileMode::input, number_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { dos().close(number_); }

  std::int16_t integer() { return CINT(dos().input_number(number_)); }
  std::string text() { return dos().input_item(number_); }

 private:
  int number_;
};

}  // namespace

std::string depreciation_definition_name() {
  return state().RETTYPE + "DINP" + state().TAXYEAR + ".DAT";
}

void LOMBAXTF(std::int16_t& group_count, Array1<DinpGroup>& groups, std::int16_t& arg3,
              std::int16_t& arg4, std::int16_t& arg5, std::int16_t& arg6,
              Array1<FixedText<11>>& names, Array1<DinpField>& fields, std::int16_t& record_length,
              std::int16_t& last_field) {
  arg3 = 1;
  arg4 = 2;
  arg5 = 3;
  arg6 = 4;
  InputFile in(depreciation_definition_name());

  record_length = in.integer();
  group_count = in.integer();
  groups.redim(Bounds(0, std::int64_t{group_count} + 1));
  for (int g = 1; g <= group_count; ++g) {
    DinpGroup& entry = groups(g);
    entry.code = in.text();
    entry.first = in.integer();
    entry.second = in.integer();
  }

  const std::int16_t name_count = in.integer();
  state().DINPCOUNT = name_count;
  names.redim(Bounds(0, name_count));
  for (int k = 1; k <= name_count; ++k) names(k) = TRIM(in.text());

  last_field = in.integer();
  fields.redim(Bounds(0, last_field));
  for (int f = 0; f <= last_field; ++f) {
    DinpField& d = fields(f);
    d.item1 = in.integer();
    d.item2 = in.integer();
    d.item3 = in.integer();
    d.width = in.integer();
    d.item5 = in.integer();
    d.item6 = in.integer();
    d.item7 = in.integer();
    d.code = in.text();
    d.text1 = in.text();
    d.text2 = in.text();
    d.text3 = in.text();
  }
}

}  // namespace ts
