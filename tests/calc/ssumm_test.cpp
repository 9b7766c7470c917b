// The Federal Tax Summary's printer faults: the error window as program SSUMM, Enter retrying
// until the printer answers, Esc abandoning the print and going back to the keys.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calc/dispatcher/dispatcher.h"
#include "calc/federal_tax_summary/federal_tax_summary.h"
#include "common/msg_support.h"
#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/dos_fixture.h"
#include "platform/key_script.h"

namespace ts {
namespace {

// Runs SSUMM with scripted keys against a printer that fails a set number of times. The fixture
// writes a 19-line template and its field map, so that AMOUNTS(1) appears on the first line. Each
// key taken stores a picture of the screen in shots_, and the tests look up the error window or
// the page by the number of the key. What was printed is read from the port's output file.
class SummaryPrinterTest : public ts::testing::DosTest {
 protected:
  void SetUp() override {
    reset_all();
    DosTest::SetUp();
    StateBlock& s = state();
    s.TAXYEAR = "95";
    s.CLIENTBASE = "C:\\SM00001S";
    s.SETUP(4) = "LPT1";
    // The caller's program name. The error window shows SSUMM instead, and SSUMM must put this
    // name back before it returns.
    s.PROGID = "SVORN";
    s.REVATTR = 0x70;
    s.FRAMEATTR = 0x1F;
    s.AMOUNTS(1) = Amount(1500);
    std::string tpl = "template\r\n19\r\n";
    for (int i = 1; i <= 19; ++i) tpl += "  Line " + std::to_string(i) + "\r\n";
    write_host("c/s00summ.scr", tpl);
    // Only the first line carries a number; the other 18 are filler entries with type "X".
    std::string map = "map\r\n19\r\n1,20,1,40,\"N\",1\r\n";
    for (int i = 2; i <= 19; ++i) map += std::to_string(i) + ",20,1,40,\"X\",0\r\n";
    write_host("c/s00summ.dat", map);
  }
  void TearDown() override {
    DosTest::TearDown();
    reset_all();
  }
  void keys(std::string_view script) {
    std::deque<Key> list;
    for (const ScriptItem& item : parse_key_script(script).items) list.push_back(item.key);
    keyboard().set_source(std::make_unique<test::RecordingKeys>(std::move(list), shots_));
  }
  std::string row(std::size_t shot, int r) const {
    std::string text;
    // Rows and columns count from 1 while the picture is one flat array: row 2, column 1 is cell
    // 80 on an 80-column screen.
    for (int c = 1; c <= kScreenCols; ++c)
      text += static_cast<char>(
          shots_.at(shot)[static_cast<std::size_t>((r - 1) * kScreenCols + c - 1)].ch);
    return text;
  }
  bool shows(std::size_t shot, const std::string& text) const {
    for (int r = 1; r <= kScreenRows; ++r)
      if (row(shot, r).find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<ScreenImage> shots_;
};

TEST_F(SummaryPrinterTest, EnterRetriesUntilThePrinterAnswers) {
  for (int port : {1, 2}) {
    const int error = port == 1 ? 27 : 57;
    SCOPED_TRACE(error);
    // Pictures are appended, so those of the first port would shift the numbers for the second.
    shots_.clear();
    state().SETUP(4) = "LPT" + std::to_string(port);
    // The port fails twice and then works. Picture 0 is the page at Alt-P, 1 and 2 are the windows
    // that the two Enters answer, and 3 is the page again at Esc.
    dos().faults().add("LPT" + std::to_string(port), 2, error);
    keys("{Alt-P}{Enter}{Enter}{Esc}");
    SSUMM();
    ASSERT_EQ(shots_.size(), 4u);
    EXPECT_TRUE(shows(1, "A PRINTER ERROR has been detected"));
    EXPECT_TRUE(shows(1, "Program: SSUMM"));
    EXPECT_TRUE(shows(2, "Program: SSUMM"));  // the second failure
    const std::string printed = read_host("lpt" + std::to_string(port) + ".out");
    EXPECT_NE(printed.find("1995 Federal Tax Summary"), std::string::npos);
    EXPECT_NE(printed.find("  Line 1" + std::string(18, ' ') + "1,500\r\n"), std::string::npos);
    EXPECT_TRUE(printed.ends_with("\f\r\n"));
    EXPECT_EQ(state().PROGID, "SVORN");
  }
}

TEST_F(SummaryPrinterTest, EscAbandonsThePrintAndGoesBackToTheKeys) {
  dos().faults().add("LPT1", 1, 27);
  // Esc in picture 1 answers the window. Down is there only to get picture 2, the page after the
  // print was given up; the last Esc leaves.
  keys("{Alt-P}{Esc}{Down}{Esc}");
  SSUMM();
  ASSERT_EQ(shots_.size(), 4u);
  EXPECT_TRUE(shows(1, "A PRINTER ERROR has been detected"));
  // Back at the keys with the page and no printer left open.
  EXPECT_TRUE(shows(2, "  Line 1" + std::string(18, ' ') + "1,500"));
  EXPECT_FALSE(dos().is_open(1));
  EXPECT_EQ(state().PROGID, "SVORN");
}

}  // namespace
}  // namespace ts
