// Steps of the dispatcher on their own: the Section 179 box, the form-flag propagation with bad
// dependency entries, the stamp reader and the message before the chain.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calc/dispatcher/dispatcher.h"
#include "common/msg_support.h"
#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/dos_fixture.h"
#include "platform/runner.h"
#include "platform/speaker.h"
#include "programs/calc/svorn.h"

namespace ts {
namespace {

// Calls single steps of the dispatcher directly on a prepared state block. The Section 179 tests
// need a depreciation file with at least one full record and amounts over the limit; a scripted
// key both closes the box and records the screen while it is up. The propagation test feeds a
// dependency table with damaged entries, and the stamp test whole and cut files. The last test
// runs SVORN_main as far as its chain to the next program, which arrives as an exception.
class SvornStepsTest : public ts::testing::DosTest {
 protected:
  void SetUp() override {
    reset_all();
    DosTest::SetUp();
    StateBlock& s = state();
    s.REVATTR = 0x70;
    s.DEPRFILE = "C:\\SM00001S.DEP";
    s.DEPRRECLEN = 10;
    s.AMOUNTS(666) = Amount(5000);
    s.AMOUNTS(680) = Amount(1000);
    s.AMOUNTS(668) = Amount(500);
    // One below the point where the box stops appearing: with these amounts 4499 counts as
    // exceeded and 4500 does not.
    s.AMOUNTS(679) = Amount(4499);
  }
  void TearDown() override {
    DosTest::TearDown();
    reset_all();
  }
  // One key that records the screen when it is taken.
  void one_key() {
    keyboard().set_source(
        std::make_unique<test::RecordingKeys>(std::deque<Key>{Key::ch('x')}, shots_));
  }
  std::string text_at(int row, int col, std::size_t length) const {
    std::string text;
    // Converts a 1-based position to the flat array: row 8, column 15 is cell 7 * 80 + 14 = 574.
    for (std::size_t i = 0; i < length; ++i)
      text += static_cast<char>(
          shots_.at(0)[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1) + i].ch);
    return text;
  }
  std::vector<ScreenImage> shots_;
};

TEST_F(SvornStepsTest, Section179BoxIsShownInReverseAndTheScreenComesBack) {
  write_host("c/SM00001S.DEP", "0123456789");
  screen().print_at(10, 20, "UNDER", 0x07);
  // Taken with text lying under the box area, so the comparison at the end proves that the covered
  // cells come back, not just that the box is gone.
  const ScreenImage before = screen().save();
  one_key();
  warn_section179(state());
  ASSERT_EQ(shots_.size(), 1u);
  // The box is 49 characters wide, two borders around 47, and covers columns 15 to 63 of rows 8 to
  // 18.
  EXPECT_EQ(text_at(8, 15, 49), "\xC9" + std::string(47, '\xCD') + "\xBB");
  EXPECT_EQ(text_at(10, 15, 49), "\xBA The elected Section 179 amounts have exceeded \xBA");
  EXPECT_EQ(text_at(17, 15, 49), "\xBA" + std::string(47, ' ') + "\xBA");
  EXPECT_EQ(text_at(18, 15, 49), "\xC8" + std::string(47, '\xCD') + "\xBC");
  EXPECT_EQ(text_at(18, 64, 1), " ");
  const ScreenImage& shown = shots_[0];
  EXPECT_EQ(shown[(8 - 1) * 80 + 14].attr, 0x70);
  EXPECT_EQ(shown[(16 - 1) * 80 + 40].attr, 0x70);
  EXPECT_EQ(speaker().tones().size(), 1u);
  EXPECT_EQ(screen().save(), before);
  EXPECT_EQ(dos().files().all().size(), 0u);
}

TEST_F(SvornStepsTest, NoSection179BoxWithoutARecordOrWithinTheLimit) {
  StateBlock& s = state();
  EXPECT_FALSE(section179_exceeded(s));  // no depreciation file
  write_host("c/SM00001S.DEP", "");
  EXPECT_FALSE(section179_exceeded(s));
  write_host("c/SM00001S.DEP", "012345678");  // less than one record
  EXPECT_FALSE(section179_exceeded(s));
  write_host("c/SM00001S.DEP", "0123456789");
  EXPECT_TRUE(section179_exceeded(s));
  s.AMOUNTS(679) = Amount(4500);  // equal to the limit
  EXPECT_FALSE(section179_exceeded(s));
  s.AMOUNTS(679) = Amount(4499);
  // A record length of zero must give no box, even though the file has bytes and the amounts are
  // over the limit.
  s.DEPRRECLEN = 0;
  EXPECT_FALSE(section179_exceeded(s));
  warn_section179(s);  // no key is read: none is scripted
  EXPECT_TRUE(speaker().tones().empty());
}

TEST_F(SvornStepsTest, BadDependencyEntriesAreSkipped) {
  StateBlock& s = state();
  auto& f = s.FORMSTAT;
  // Item 1 of a form is its flag, item 2 its FORMSTAT2 entry, item 3 the number of dependents, and
  // the dependents' codes follow from item 4.
  f(4, 4, 1) = -1;
  f(4, 4, 2) = -1;  // no FORMSTAT2 entry
  f(4, 4, 3) = 9;   // more dependents than the table holds items for
  // Only 5 and 1201 lead to a form. The other codes must leave no flag and must not stop the loop
  // before the last one is reached.
  const std::int16_t codes[] = {905, 100, 121, -305, 5, 0, 1201};
  for (int m = 0; m < 7; ++m) f(4, 4, 4 + m) = codes[m];
  f(5, 5, 2) = 13;  // (5, 5) flagged by code 5, its entry outside 0..12
  f(1, 1, 2) = 2;   // (1, 1) flagged by code 1201: group "1", form "01"
  propagate_form_flags(s);
  // The entry 13 is out of range, but that stops only the FORMSTAT2 mark; the form itself is still
  // flagged.
  EXPECT_EQ(f(5, 5, 1), -1);
  EXPECT_EQ(f(1, 1, 1), -1);
  EXPECT_EQ(s.FORMSTAT2(2), -1);
  int flagged = 0;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 20; ++j) flagged += f(i, j, 1) == -1 ? 1 : 0;
  // The starting form (4, 4) and its two valid dependents, (5, 5) and (1, 1).
  EXPECT_EQ(flagged, 3);
  for (int e = 0; e <= 12; ++e) EXPECT_EQ(s.FORMSTAT2(e), e == 2 ? -1 : 0) << e;

  clear_form_flags(s);
  EXPECT_EQ(f(4, 4, 1), 0);
  EXPECT_EQ(f(4, 4, 3), 9);  // only the flags are cleared
  EXPECT_EQ(s.FORMSTAT2(2), 0);
}

TEST_F(SvornStepsTest, StampReaderTakesTheRunTimesItems) {
  struct Case {
    const char* bytes;
    bool exists;
    std::int16_t flag;
    const char* stamp;
  };
  // A file counts only when both items are whole; otherwise the flag falls back to 0 too, even
  // where the 1 could be read. Blanks inside quotes are kept, while an unquoted item loses its
  // trailing ones.
  const Case cases[] = {
      {"1,\"AB  \"\r\n", true, 1, "AB  "},
      {"-1,\"X\"\n", true, -1, "X"},
      {"", true, 0, ""},
      {"\r\n", true, 0, ""},
      {"1,\"AB", true, 0, ""},  // cut inside the stamp
      {"1,\"AB\r\n", true, 0, ""},
      {"1\r\n", true, 0, ""},  // the stamp is missing
      {"1,", true, 0, ""},
      {"1,\"AB  \"", true, 1, "AB  "},  // whole, without a line end
      {"1,\"AB  \"\r\n\x1A", true, 1, "AB  "},
      {"1,AB  \r\n", true, 1, "AB"},
  };
  for (const Case& c : cases) {
    write_host("c/R.CLC", c.bytes);
    const auto stamp = read_clc_stamp("C:\\R.CLC");
    // A damaged file still gives a result; only a missing file gives none.
    ASSERT_TRUE(stamp.has_value()) << c.bytes;
    EXPECT_EQ(stamp->flag, c.flag) << c.bytes;
    EXPECT_EQ(stamp->stamp, c.stamp) << c.bytes;
  }
  EXPECT_FALSE(read_clc_stamp("C:\\NONE.CLC").has_value());
  EXPECT_EQ(dos().files().all().size(), 0u);
}

TEST_F(SvornStepsTest, MessageBeforeTheChainDependsOnTheCode) {
  for (const auto& [code, message] :
       {std::pair<std::int16_t, std::string>{8, " Updating Displayed Numbers "},
        {10, " Calculating "}}) {
    // The previous round ended in the middle of a chain with CALCBUSY at 1.
    reset_state();
    state().CALCSTATE = -1;
    state().NEXTACT = code;
    state().CLIENTBASE = "C:\\SM00001S";
    try {
      // Chaining to SVORN0 is done by throwing ProgramStart, so a normal return means that the
      // calculation was never started.
      SVORN_main();
      FAIL() << "SVORN returned";
    } catch (const ProgramStart& start) {
      EXPECT_EQ(start.name, "SVORN0");
    }
    EXPECT_NE(screen().row_text(24).find(message), std::string::npos) << code;
    EXPECT_EQ(state().CALCBUSY, 1);
  }
}

}  // namespace
}  // namespace ts
