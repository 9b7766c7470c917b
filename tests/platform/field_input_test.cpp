/*
 * Drives the single-line edit field with scripted keys and checks the value, the ending key and
 * the cells drawn. Each test queues its keys with script() before calling edit(), which runs the
 * field until a key ends it. Values come back padded with blanks to the field's width.
 */
#include "platform/field_input.h"

#include "console_fixture.h"
#include "platform/dos.h"  // FIELD #'s FieldSpec may not clash with the edit field's spec
#include "platform/screen.h"

namespace ts {
namespace {

using FieldInputTest = ConsoleTest;

struct Edited {
  std::string value;
  FieldResult result;
};

// The field changes its argument in place, so the by-value copy is read back after the call and
// the caller's string stays as it was.
Edited edit(std::string value, const EditFieldSpec& spec) {
  FieldResult r = edit_field(value, spec);
  return {value, r};
}

EditFieldSpec spec_of(int width) {
  EditFieldSpec spec;
  spec.row = 5;
  spec.col = 10;
  spec.width = width;
  spec.edit_attr = 0x70;
  spec.normal_attr = 0x1F;
  return spec;
}

TEST_F(FieldInputTest, EditingKeysAndTheKeyThatEnds) {
  struct Case {
    std::string_view keys;
    std::string start;
    std::string value;
    int key;
    bool extended;
  };
  // With extended false the key is a character code (13 Enter, 9 Tab, 27 Esc); with true it is a
  // scan code, such as 80 for Down. F3 empties the field and F4 brings back the starting value.
  const Case cases[] = {
      {"ab{Enter}", "", "ab    ", 13, false},
      {"x{Tab}", "hello", "xello ", 9, false},
      {"{End}!{Down}", "hi", "hi!   ", 80, true},
      {"{Right}{Ins}Z{Esc}", "abc", "aZbc  ", 27, false},
      {"{Right}{Del}{F10}", "abc", "ac    ", 68, true},
      {"{End}{Backspace}{Backspace}{Shift-Tab}", "abcd", "ab    ", 15, true},
      {"{F3}{Enter}", "abc", "      ", 13, false},
      {"zz{F4}{Alt-H}", "abc", "abc   ", 35, true},
      {"abcdefgh{Enter}", "", "abcdeh", 13, false},  // the last position takes each key
      {"{F2}", "", "      ", 60, true},
  };
  for (const Case& c : cases) {
    script(c.keys);
    const Edited run = edit(c.start, spec_of(6));
    EXPECT_EQ(run.value, c.value) << c.keys;
    EXPECT_EQ(run.result.key, c.key) << c.keys;
    EXPECT_EQ(run.result.extended, c.extended) << c.keys;
  }
}

TEST_F(FieldInputTest, DrawsWithFillAndAttributes) {
  script("{Enter}");
  EditFieldSpec spec = spec_of(6);
  edit("ab", spec);
  // Width 6 from column 10 covers columns 10 to 15. Unused positions show the fill character on
  // screen only, and column 16 must stay untouched.
  EXPECT_EQ(screen().row_text(5).substr(9, 7), "ab____ ");
  EXPECT_EQ(screen().cell(5, 10).attr, 0x1F);
  EXPECT_EQ(screen().cell(5, 16).attr, kDefaultAttr);
}

TEST_F(FieldInputTest, CaseOptionsAndChecks) {
  EditFieldSpec upper = spec_of(4);
  upper.letter_case = "U";
  script("ab1{Enter}");
  EXPECT_EQ(edit("", upper).value, "AB1 ");

  EditFieldSpec auto_exit = spec_of(2);
  auto_exit.auto_exit = true;
  script("xy");
  const Edited ran = edit("", auto_exit);
  EXPECT_EQ(ran.value, "xy");
  // Filling the last position ends the field as if Enter had been pressed, though the script holds
  // no Enter.
  EXPECT_EQ(ran.result.key, 13);

  EditFieldSpec clear = spec_of(4);
  clear.clear_on_type = true;
  script("z{Enter}");
  EXPECT_EQ(edit("abcd", clear).value, "z   ");

  struct Check {
    std::string type, limit, value;
    bool ok;
  };
  // A limit of "3" accepts numbers from 1 to 3 and refuses an empty value; "A-Z" is a character
  // range that heeds case and lets an empty value pass.
  const Check checks[] = {
      {"N", "", "12.5", true},  {"N", "", "-3", true},  {"N", "", "1a", false},
      {"N", "", "", true},      {"A", "3", "2", true},  {"A", "3", "4", false},
      {"A", "3", "0", false},   {"A", "3", "", false},  {"A", "A-Z", "Q", true},
      {"A", "A-Z", "q", false}, {"A", "A-Z", "", true}, {"A", "", "any", true},
  };
  for (const Check& c : checks) {
    EditFieldSpec s = spec_of(4);
    s.type = c.type;
    s.limit = c.limit;
    EXPECT_EQ(field_value_ok(c.value, s), c.ok) << c.type << " " << c.limit << " " << c.value;
  }
  // The typed 7 is over the limit of 3: leaving with Enter marks the result as rejected, while Esc
  // leaves without that mark.
  EditFieldSpec port = spec_of(1);
  port.limit = "3";
  script("7{Enter}");
  EXPECT_TRUE(edit("1", port).result.rejected);
  script("7{Esc}");
  EXPECT_FALSE(edit("1", port).result.rejected);
}

}  // namespace
}  // namespace ts
