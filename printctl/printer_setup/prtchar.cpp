#include <array>
#include <string>

#include "common/screen_attr.h"
#include "common/screen_library.h"
#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "printctl/printer_setup/field_screen.h"
#include "printctl/printer_setup/printer_setup.h"

namespace ts {

namespace {

// The slot of each field pair: fields 2k - 1 (type) and 2k (port) edit slot kSlots[k - 1].
constexpr std::array<int, 7> kSlots = {1, 2, 3, 8, 5, 6, 7};

int slot_of(int field) {
  return kSlots[static_cast<std::size_t>((field - 1) / 2)];
}
bool is_port(int field) {
  return field % 2 == 0;
}

std::string type_name(std::int64_t j) {
  const auto& codes = state().PRTCODES;
  if (j < codes.lbound() || j > codes.ubound()) return {};
  return codes(j).str();
}

// A type entry names one of the first 3 printer types (4 for fields 1 and 5): equal to the name
// or its first characters; a match by first characters completes the field.
bool check_type(LayoutField& field, int number) {
  const std::string entry = RTRIM(field.value);
  const int names = number == 1 || number == 5 ? 4 : 3;
  for (int j = 1; j <= names; ++j) {
    const std::string name = RTRIM(type_name(j));
    if (name == entry) return true;
    if (name.starts_with(entry)) {
      field.value = name;
      screen().print_at(field.row, field.col,
                        std::string(static_cast<std::size_t>(field.length), ' '),
                        screen_attr(state().FRAMEATTR));
      screen().print_at(field.row, field.col, name, screen_attr(state().FRAMEATTR));
      return true;
    }
  }
  return false;
}

void write_slots(const std::vector<LayoutField>& fields) {
  auto& s = state();
  PRTCTLREC& pc = s.PRTCTL(1);
  const int last = std::min(static_cast<int>(fields.size()) - 1, 14);
  for (int i = 1; i <= last; ++i) {
    const int slot = slot_of(i);
    const std::string value = RTRIM(fields[static_cast<std::size_t>(i)].value);
    if (is_port(i)) {
      pc.PCSLOTLPT(slot) = CINT(VAL(value));
      continue;
    }
    // A type that matches no name keeps the slot's type.
    for (std::int64_t j = 1; j <= s.PRTCODES.ubound(); ++j) {
      if (RTRIM(s.PRTCODES(j)) == value) {
        pc.PCSLOTTYPE(slot) = static_cast<std::int16_t>(j);
        break;
      }
    }
  }
  pc.PCSLOTTYPE(4) = pc.PCSLOTTYPE(3);
  pc.PCSLOTLPT(4) = pc.PCSLOTLPT(3);
  pc.PCSLOTTYPE(9) = pc.PCSLOTTYPE(8);
  pc.PCSLOTLPT(9) = pc.PCSLOTLPT(8);
}

}  // namespace

void PRTCHAR() {
  auto& s = state();
  std::vector<LayoutField> fields = read_screen_layout("prtChar.dat");
  // A layout of fewer than 14 fields edits those it lists; fields past 14 are not the slots'.
  if (fields.size() > 15) fields.resize(15);
  const PRTCTLREC& pc = s.PRTCTL(1);
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const int number = static_cast<int>(i);
    const int slot = slot_of(number);
    fields[i].value = is_port(number) ? NUMSTR(pc.PCSLOTLPT(slot)) : type_name(pc.PCSLOTTYPE(slot));
  }
  SLBSHOW(0, 0, "PRTCHAR");
  show_fields(fields);
  const auto rev = screen_attr(s.REVATTR);
  const auto frame = screen_attr(s.FRAMEATTR);
  FieldScreen editor{fields,
                     [&](int i) {
                       LayoutField& f = fields[static_cast<std::size_t>(i)];
                       return is_port(i) ? !RTRIM(f.value).empty() : check_type(f, i);
                     },
                     [&](int i, bool on) {
                       if (is_port(i))
                         screen().paint_row(fields[static_cast<std::size_t>(i)].row, 59, 3,
                                            on ? rev : frame);
                     },
                     {}};
  if (editor.run() == FieldsExit::f10) write_slots(fields);
}

}  // namespace ts
