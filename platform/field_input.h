// The run time's full-screen field input: edits one field of a screen in place.
//
// The field is `width` cells from (row, col). While it is edited it shows the value, padded with
// the fill character, in edit_attr, with the cursor on the editing position; when the edit ends
// it is drawn the same way in normal_attr. The value comes back exactly `width` characters long,
// padded with blanks.
//
// Keys inside the field: printable characters (upper-cased when letter_case is "U") overwrite,
// or insert after Ins; Left, Right, Home, End move; Backspace deletes to the left, Del under the
// cursor; F3 deletes the field (all blanks), F4 restores the value the edit began with. Every
// other key ends the edit and is returned: Enter, Esc, Tab, Shift-Tab, Up, Down, PgUp, PgDn,
// F1, F2, F5-F10, Alt-letters and the other control characters.
//
// Layout texts (as the screen layouts hand them over):
//   type    "N": the value must be blank or a number (sign, digits, one point); other: any text
//   case    "U": letters are upper-cased as they are typed
//   limit   "": none; "a-b": every non-blank character lies from a to b (after case);
//           digits n: the value must be a whole number from 1 to n
// A value that fails its type or limit when the edit ends by any key but Esc is reported as
// rejected (the value is still returned as typed).
//
// Option flags: auto_exit ends the edit as if Enter was pressed when a character is typed into
// the last position; clear_on_type makes the first printable key of the edit clear the field.
//
//   edit_field(value, spec) -> FieldResult
#pragma once

#include <cstdint>
#include <string>

namespace ts {

struct EditFieldSpec {
  int row = 1;
  int col = 1;
  int width = 1;
  std::string type = "A";
  std::string letter_case;
  std::string limit;
  char fill = '_';
  std::uint8_t edit_attr = 0x70;
  std::uint8_t normal_attr = 0x07;
  bool auto_exit = false;
  bool clear_on_type = false;
};

struct FieldResult {
  int key = 0;            // the character code, or the scan code of an extended key
  bool extended = false;  // the key was an extended key
  bool rejected = false;  // the value fails its type or limit
};

FieldResult edit_field(std::string& value, const EditFieldSpec& spec);

// The checks of the layout texts on a value, as edit_field applies them.
bool field_value_ok(const std::string& value, const EditFieldSpec& spec);

}  // namespace ts
