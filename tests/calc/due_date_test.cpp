// The due date of each return type from its year end, with and without the extension.
#include <gtest/gtest.h>

#include "calc/shared/shared.h"
#include "common/state_block.h"
#include "platform/strings.h"

namespace ts {
namespace {

// One run of DUEDATE. Fields are given by their number in TVA or TVC, and each return type has its
// own result field.
struct DueCase {
  const char* what;
  const char* type;
  const char* year_end;  // TVC(2)
  int flag;              // TVA field set to `flag_value` (0: none)
  const char* flag_value;
  int entered;  // TVC field of an entered extended date (0: none)
  const char* entered_date;
  int result;  // TVC field of the due date
  const char* due;
};

TEST(DueDate, EachTypeWithAndWithoutTheExtension) {
  // For a December year end, C and S fall due on 15 March, P and F on 15 April and N on 15 May; a
  // computed date on a Saturday moves to Monday. Type B is due seven months after the year end, on
  // the same day or the month's last: 30 November gives 30 June. The year is counted from 1900, so
  // 2000 is written as 100 and the date grows to seven characters.
  const DueCase cases[] = {
      {"C regular: Wednesday 15 March", "C", "123194", 0, "", 0, "", 90, "031595"},
      {"S extended", "S", "123194", 90, "Y", 0, "", 76, "091595"},
      {"lower-case y asks for nothing", "S", "123194", 90, "y", 0, "", 76, "031595"},
      {"P: Saturday 15 April moves to Monday", "P", "123194", 0, "", 0, "", 31, "041795"},
      {"entered extended date kept, weekend or not", "C", "123194", 99, "Y", 181, " 021195", 90,
       "021195"},
      {"entered date without the extension is not used", "C", "123194", 0, "", 181, "021195", 90,
       "031595"},
      {"F extended: Saturday 15 July moves", "F", "123194", 204, "Y", 0, "", 312, "071795"},
      {"F regular", "F", "123194", 0, "", 0, "", 312, "041795"},
      {"N regular", "N", "123194", 0, "", 0, "", 324, "051595"},
      {"N 8-month extension", "N", "123194", 247, "Y", 0, "", 324, "081595"},
      {"N entered date of the 8-month extension", "N", "123194", 247, "Y", 177, "090195", 324,
       "090195"},
      {"B: day 31 of June clamped to 30", "B", "113094", 0, "", 0, "", 119, "063095"},
      {"B: February of a leap year", "B", "073195", 0, "", 0, "", 119, "022996"},
      {"B extended", "B", "113094", 311, "Y", 0, "", 119, "081595"},
      {"after 1999 with its four-digit year", "C", "123199", 0, "", 0, "", 90, "0315100"},
      {"extended into 2000", "C", "123199", 99, "Y", 0, "", 90, "0915100"},
      {"blank year end: no date", "C", "", 0, "", 0, "", 90, ""},
      {"blank year end, entered extended date kept", "C", "", 99, "Y", 181, "101595", 90, "101595"},
  };
  for (const DueCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the flags and entered dates of the case before, which would otherwise change this
    // one.
    reset_state();
    state().RETTYPE = c.type;
    state().TVC(2) = c.year_end;
    if (c.flag != 0) state().TVA(c.flag) = c.flag_value;
    if (c.entered != 0) state().TVC(c.entered) = c.entered_date;
    state().TVC(c.result) = "999999";  // an earlier run's date
    DUEDATE();
    // With a blank year end and no entered date the expected text is empty, which also shows that
    // the old "999999" was cleared. RTRIM drops the padding of the field.
    EXPECT_EQ(RTRIM(state().TVC(c.result).str()), c.due);
  }
}

// With both extension flags set, the one in field 261 decides. The months run from the year end:
// December plus 11 is 15 November, while the 8-month flag alone gives 15 August in the table
// above.
TEST(DueDate, ElevenMonthExtensionComesFirst) {
  reset_state();
  state().RETTYPE = std::string("N");
  state().TVC(2) = "123194";
  state().TVA(261) = "Y";
  state().TVA(247) = "Y";
  state().TVC(177) = "090195";  // the other extension's date is not used
  DUEDATE();
  EXPECT_EQ(RTRIM(state().TVC(324).str()), "111595");
}

}  // namespace
}  // namespace ts
