/*
 * Checks the two pure functions behind the error window, the column of a centred text and the
 * choice of its four lines, without screen or keys. The texts depend on the error number, the line
 * number, the caller's lines and the program id. The column results matter to the window tests as
 * well, which work out their expected rows with the same function.
 */
#include "common/errdisp_texts.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/centre.h"

namespace ts {
namespace {

TEST(CentredColumnTest, HalvesGoToTheEvenColumn) {
  struct Case {
    int centre;
    std::size_t length;
    int column;
  };
  for (const Case& c :
       {Case{39, 10, 34}, Case{39, 5, 36}, Case{39, 7, 36}, Case{40, 10, 35}, Case{40, 9, 36},
        Case{40, 11, 34}, Case{24, 33, 8}, Case{24, 16, 16}, Case{24, 47, 0}, Case{24, 48, 0},
        Case{24, 49, 0}, Case{24, 51, -2}, Case{24, 0, 24}}) {
    EXPECT_EQ(centred_column(c.centre, c.length), c.column) << c.centre << " " << c.length;
  }
}

TEST(ErrorWindowTextsTest, DefaultsOverridesAndCuts) {
  struct Case {
    int number;
    int line;
    BoxLines lines;
    std::string program_id;
    std::array<std::string, 4> texts;
  };
  const std::string long_id(60, 'P');
  const std::string printer = "A PRINTER ERROR has been detected";
  const std::string error = "An ERROR has been detected";
  // Errors 24, 25, 27 and 57 get the printer heading. A caller's line that is not empty replaces
  // the default in its place, and a line number of 0 leaves the third line blank. The long id is
  // cut so that the whole line has 48 characters, 9 for "Program: " and 39 of the id. With error
  // number 0 the caller's lines pass through untouched, neither trimmed nor cut.
  const std::vector<Case> cases = {
      {57, 0, {}, "FKEM", {printer, "Device I/O error", " ", "Program: FKEM"}},
      {24, 0, {}, "", {printer, "Device timeout", " ", ""}},
      {25, 0, {}, "", {printer, "Device fault", " ", ""}},
      {27, 0, {}, "", {printer, "Out of Paper", " ", ""}},
      {53, 0, {}, "  SVETKA  ", {error, "File not found", " ", "Program: SVETKA"}},
      {53, 120, {}, "X", {error, "File not found", "Line: 120", "Program: X"}},
      {100, 0, {}, "X", {error, "****", " ", "Program: X"}},
      {77, 0, {}, "X", {error, "Deadlock", " ", "Program: X"}},
      {33, 0, {}, "X", {error, "Unprintable Error", " ", "Program: X"}},
      {53,
       0,
       {"", "Rule list missing", "", ""},
       "X",
       {error, "Rule list missing", " ", "Program: X"}},
      {6,
       0,
       {"DiagCode = 12", "S1$=D(3)", "Ctr = 1", "  Error number was [6]  "},
       "X",
       {"DiagCode = 12", "S1$=D(3)", "Ctr = 1", "Error number was [6]"}},
      {53, 0, {}, long_id, {error, "File not found", " ", ("Program: " + long_id).substr(0, 48)}},
      {0,
       7,
       {"Printer not ready", "", " x ", std::string(60, 'L')},
       "SSUMM",
       {"Printer not ready", "", " x ", std::string(60, 'L')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_window_texts(c.lines, c.program_id, c.number, c.line), c.texts) << c.number;
  }
}

}  // namespace
}  // namespace ts
