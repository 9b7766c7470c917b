// The input-field screens of the printer setup: the screen-layout file (two header lines, the
// number n of fields, then per field its row, column and length and the three texts the field
// input takes: type, letter case and limit), and the edit loop over its fields with the keys the
// two screens share.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/field_input.h"

namespace ts {

struct LayoutField {
  int row = 1;
  int col = 1;
  int length = 1;
  std::string type;
  std::string letter_case;
  std::string limit;
  std::string value;
};

// Fields 1 to n of a layout file (element 0 unused); a missing or short file is the run time's
// error.
std::vector<LayoutField> read_screen_layout(std::string_view name);

// The help box of the printer setup screens (rows 7 to 20 from column 13, reverse attribute);
// only Esc closes it.
void show_setup_help();

enum class FieldsExit { esc, f10 };

// The edit loop: each field edited in turn with the field input (fill "_", the option flags of
// SETUP(27) and SETUP(28)); `accept` checks an edit that the field input did not reject (it may
// complete the value), `mark` colours what the screen highlights while a field is edited. A
// failed check beeps and edits the old value again. Enter, Tab, F6 and Down go to the next field,
// Shift-Tab, F5 and Up to the previous one (both wrap), F1 shows the help box, F2 the F2 pop-up,
// Alt-H the field help; Esc and F10 end the loop.
struct FieldScreen {
  std::vector<LayoutField>& fields;
  std::function<bool(int field)> accept;
  std::function<void(int field, bool on)> mark;
  std::function<std::string(int field)> limit;  // the limit text of a field ("" = the layout's)
  int current = 1;

  FieldsExit run();
};

// Writes every field's value at its place in the frame attribute.
void show_fields(const std::vector<LayoutField>& fields);

}  // namespace ts
