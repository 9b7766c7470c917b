// The Section 179 block of a Form 990-family return and the taxable income NVORN08 forms for it.
// A whole 1120 chain clears these cells again in its later passes, so they are checked here,
// after CALC4562 alone.
#include "calc/shared/shared.h"
#include "tests/common/list_fixture.h"

namespace ts::testing {
namespace {

using Form990Section179Test = ListTest;

struct Setting {
  int cell;
  int value;
};

struct Form990Case {
  const char* what;
  std::vector<Setting> amounts;
  std::vector<std::pair<int, const char*>> entered;  // TVD
  std::vector<std::pair<int, const char*>> flags;    // TVA
  std::vector<Setting> expected;
};

TEST_F(Form990Section179Test, TaxableIncomeAndLimit) {
  const Form990Case cases[] = {
      {"state taxes entered, contributions at 50 percent",
       {{180, 50000}},
       {{703, "1200"}, {698, "10000"}, {704, "20000"}},
       {},
       {{188, 1200},
        {189, 0},
        {182, 0},
        {183, 30100},
        {184, 19900},
        {185, 19900},
        {186, 1000},
        {187, 18900},
        {181, 18900},
        {286, 17500},
        {289, 17500},
        {295, 17500},
        {296, 0},
        {305, 17500}}},
      // AMOUNTS(296), added into AMOUNTS(189), is this year's deduction: cleared before NVORN08
      // reads it and formed only after.
      {"deduction of an earlier run not used, contributions at 10 percent",
       {{180, 20000}, {316, 500}, {296, 9999}},
       {{702, "300"}, {707, "100"}, {704, "5000"}},
       {{252, "Y"}, {113, "1"}},
       {{189, 500},
        {182, 400},
        {188, 300},
        {183, 2530},
        {184, 17470},
        {185, 17470},
        {186, 1000},
        {187, 16470},
        {181, 1830},
        {296, 0},
        {305, 17500}}},
      {"small income: the specific deduction is the income",
       {{180, 600}},
       {},
       {},
       {{186, 600}, {187, 0}, {185, 600}, {305, 0}}},
      {"negative income: no specific deduction, a negative limit leaves contributions 0",
       {{180, -5000}},
       {{704, "100"}},
       {},
       {{186, 0}, {187, -5000}, {181, 0}, {305, 0}, {295, 0}}},
  };
  for (const Form990Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    state().RETTYPE = std::string("N");
    state().CLIENTBASE = "C:\\CL\\AB00001C";
    for (const Setting& s : c.amounts) state().AMOUNTS(s.cell) = Amount(s.value);
    for (const auto& [k, text] : c.entered) state().TVD(k) = text;
    for (const auto& [k, text] : c.flags) state().TVA(k) = text;
    CALC4562();
    for (const Setting& s : c.expected)
      EXPECT_EQ(state().AMOUNTS(s.cell), Amount(s.value)) << "AMOUNTS(" << s.cell << ")";
  }
}

}  // namespace
}  // namespace ts::testing
