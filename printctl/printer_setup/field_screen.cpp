/*
 * Reads a screen layout into a list of fields and runs the keyboard loop that edits them in place.
 * The loop hands one field at a time to the field input, lets the caller's hooks supply a limit,
 * highlight the field and check the result, and then treats the ending key as a move, a help
 * request or an exit. Values live in the caller's vector, so edits already accepted are still
 * there after Esc, and the caller decides from the exit code whether to use them.
 */
#include "printctl/printer_setup/field_screen.h"

#include <string>

#include "common/help_window.h"
#include "common/scoped_file.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/f2_popup.h"
#include "platform/fixed_text.h"
#include "platform/integers.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kHelpWidth = 51;

std::string framed(std::string_view inner) {
  return concat({"\xBA", fixed_text(inner, kHelpWidth), "\xBA"});
}

void field_help(const LayoutField& field) {
  auto& s = state();
  std::string library = RTRIM(s.SCRNAME);
  std::int16_t error = 0;
  HELPWIND(library, s.PRTOPT != 0 ? "Y" : "", "Y", "FED00", "Y", 26,
           static_cast<std::int16_t>(field.row), error, s.REVATTR);
  s.SCRNAME = library;
}

}  // namespace

std::vector<LayoutField> read_screen_layout(std::string_view name) {
  const ScopedFile file(name, FileMode::input);
  const int n = file.number();
  // The two header lines are read only to get past them.
  dos().line_input(n);
  dos().line_input(n);
  const std::int16_t count = CINT(dos().input_number(n));
  // Element 0 is a placeholder, so that field numbers serve directly as indexes: a count of 14
  // gives 15 elements. A count of 0 leaves the placeholder alone, which run() treats as no fields.
  std::vector<LayoutField> fields(1);
  for (std::int16_t i = 1; i <= count; ++i) {
    LayoutField f;
    // Each read takes the next item of the file, so these six must keep the file's order.
    f.row = CINT(dos().input_number(n));
    f.col = CINT(dos().input_number(n));
    f.length = CINT(dos().input_number(n));
    f.type = dos().input_item(n);
    f.letter_case = dos().input_item(n);
    f.limit = dos().input_item(n);
    if (f.length < 1) f.length = 1;
    fields.push_back(std::move(f));
  }
  return fields;
}

void show_fields(const std::vector<LayoutField>& fields) {
  const auto frame = screen_attr(state().FRAMEATTR);
  for (std::size_t i = 1; i < fields.size(); ++i)
    screen().print_at(fields[i].row, fields[i].col, fields[i].value, frame);
}

void show_setup_help() {
  const ScreenImage saved = screen().save();
  const auto rev = screen_attr(state().REVATTR);
  const std::string rule = "\xC7" + std::string(kHelpWidth, '\xC4') + "\xB6";
  // These 16 characters get 51 - 16 = 35 blanks in front, which puts the text against the right
  // border.
  const std::string exit_text = "ESC: Exit Help  ";
  const std::vector<std::string> lines = {
      "\xC9" + std::string(kHelpWidth, '\xCD') + "\xBB",
      framed("  Help"),
      rule,
      framed("  F1 ............:  This Help Screen"),
      framed("  F2 ............:  Not Used"),
      framed("  F3 ............:  Delete Field"),
      framed("  F4 ............:  Restore Field"),
      framed("  F5 ............:  Previous Field"),
      framed("  F6 ............:  Next Field"),
      framed("  F10 ...........:  Begin Download"),
      framed("  Alt - H .......:  Context Help"),
      rule,
      framed(std::string(kHelpWidth - exit_text.size(), ' ') + exit_text),
      "\xC8" + std::string(kHelpWidth, '\xCD') + "\xBC",
  };
  for (std::size_t i = 0; i < lines.size(); ++i)
    screen().print_at(7 + static_cast<int>(i), 13, lines[i], rev);
  while (keyboard().read_key() != Key::ch(keys::kEsc)) {
  }
  screen().restore(saved);
}

FieldsExit FieldScreen::run() {
  auto& s = state();
  const int last = static_cast<int>(fields.size()) - 1;
  if (last < 1) {
    // No field to edit: only Esc and F10 mean anything.
    for (;;) {
      const Key k = keyboard().read_key();
      if (k == Key::ch(keys::kEsc)) return FieldsExit::esc;
      if (k == Key::ext(scan::kF10)) return FieldsExit::f10;
    }
  }
  // A valid number set by the caller is kept, so a screen can be reopened at a chosen field.
  if (current < 1 || current > last) current = 1;
  for (;;) {
    LayoutField& field = fields[static_cast<std::size_t>(current)];
    const std::string before = field.value;
    EditFieldSpec spec;
    spec.row = field.row;
    spec.col = field.col;
    spec.width = field.length;
    spec.type = field.type;
    spec.letter_case = field.letter_case;
    // The hook's limit wins; an empty one falls back to the limit of the layout.
    spec.limit = limit ? limit(current) : std::string();
    if (spec.limit.empty()) spec.limit = field.limit;
    spec.fill = '_';
    spec.edit_attr = screen_attr(s.REVATTR);
    spec.normal_attr = screen_attr(s.FRAMEATTR);
    spec.auto_exit = RTRIM(s.SETUP(27)) == "Y";
    // Opposite default to the flag above: a blank SETUP(28) turns this on, while a blank SETUP(27)
    // leaves auto_exit off.
    spec.clear_on_type = TRIM(s.SETUP(28)) != "Y";
    screen().set_cursor(field.row, field.col);
    screen().show_cursor(true);
    if (mark) mark(current, true);
    const FieldResult result = edit_field(field.value, spec);
    if (mark) mark(current, false);
    screen().show_cursor(false);
    // Character codes and scan codes are separate number ranges that may overlap, so the extended
    // flag has to be tested with the key.
    const bool esc = !result.extended && result.key == keys::kEsc;
    // Esc skips the check, so a half-typed entry can't hold the user on the screen. For other keys
    // `accept` runs only if the field input did not reject the edit.
    if (!esc && (result.rejected || (accept && !accept(current)))) {
      speaker().SOUND(1000, 1);
      field.value = before;
      screen().print_at(field.row, field.col, field.value, screen_attr(s.FRAMEATTR));
      continue;
    }
    if (!result.extended) {
      switch (result.key) {
        case keys::kEsc:
          return FieldsExit::esc;
        case keys::kEnter:
        case keys::kTab:
          current = current == last ? 1 : current + 1;
          break;
        default:
          break;
      }
      continue;
    }
    switch (result.key) {
      case scan::kF6:
      case scan::kDown:
        current = current == last ? 1 : current + 1;
        break;
      case scan::kShiftTab:
      case scan::kF5:
      case scan::kUp:
        current = current == 1 ? last : current - 1;
        break;
      case scan::kF1:
        show_setup_help();
        break;
      case scan::kF2: {
        // The pop-up starts with 45 empty texts each time, and they are dropped when it closes.
        std::vector<std::string> notes(45);
        F2POPUP(notes, screen_attr(s.REVATTR));
        break;
      }
      case scan::kAltH:
        field_help(field);
        break;
      // Reached only after the current field has passed its check.
      case scan::kF10:
        return FieldsExit::f10;
      default:
        break;
    }
  }
}

}  // namespace ts
