// The selection screen, its instance pop-up, the preselection and the print list, through whole
// runs of a test-only program: FORMLIST, then the screen or PRESELECT, then MAKEQUEUE.
#include <map>

#include "platform/screen.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

constexpr int kFrame = 0x1F;
constexpr int kReverse = 0x70;

// Fifteen forms of Form 1041, every one offered (print option "F"). Entry 2 has five recipients
// in slot 1, named in the slot's data.
std::vector<Row> fifteen() {
  return {
      {"1041", 1, "Form 1041", "U.S. Income Tax Return", 0, 0, 1, ""},
      {"K1", 1, "Schedule K-1", "Beneficiary's Share", 1, 1, 0, "K-1"},
      {"NOTES", 1, "Notes", "Return notes", 0, 9, 0, "Note"},
      {"4562", 1, "Form 4562", "Depreciation", 0, 10, 0, "4562"},
      {"4797B", 1, "4797 Part B", "Properties", 0, 5, 0, "4797"},
      {"EB", 1, "Sch EB", "Rents and royalties", 4, 3, 0, "Sch E"},
      {"SUPPLE", 1, "Supplemental", "Statements", 0, 0, 1, ""},
      {"W1", 1, "Worksheet A", "", 0, 0, 1, ""},
      {"W2", 1, "Worksheet B", "", 0, 0, 1, ""},
      {"D", 1, "Sch D", "Capital gains", 0, 0, 1, ""},
      {"8582", 1, "Form 8582", "Passive losses", 0, 0, 1, ""},
      {"X1", 1, "Extra 1", "", 0, 0, 1, ""},
      {"X2", 1, "Extra 2", "", 0, 0, 1, ""},
      {"X3", 1, "Extra 3", "", 0, 0, 1, ""},
      {"X4", 1, "Extra 4", "", 0, 0, 1, ""},
  };
}

// The state of those forms: colours, the offer option, five recipients in slot 1, two notes,
// nine properties (three instances), three depreciation activities and seven Schedule E records.
const std::string kState = R"({"RETTYPE": "F", "SYSFLAG": 1, "FRAMEATTR": 31, "REVATTR": 112,
  "FORMOPT": {"1": "F"},
  "FILETAB": {"1": {"FTDATA": "K1.DAT", "FTLAYOUT": "K1.LAY", "FTMAXCOPY": 5},
              "4": {"FTDATA": "E.DAT", "FTLAYOUT": "E.LAY"}},
  "TVG": {"90": "Call the trustee", "93": "Second note"},
  "AMOUNTS": {"827": "4", "829": "5", "890": "1", "1002": "7", "3616": "2"}})";

std::string recipients() {
  std::string data;
  for (const char* name : {"Ann Able", "Bob Baker", "Cy Cole", "Di Dunn", "Ed Eve"})
    data += std::string(10, '-') + fixed_text(name, 20);
  return data;
}

class FormSelectionTest : public PrintctlTest {
 protected:
  void SetUp() override {
    PrintctlTest::SetUp();
    form_list(PrintBuild::fkem, fifteen());
    std::string layout = "30\r\n11\r\n";
    for (int i = 0; i < 10; ++i) layout += "X,1\r\n";
    file("K1.LAY", layout + "X,20\r\n");
    file("K1.DAT", recipients());
    file("E.LAY", "10\r\n0\r\n");
    file("E.DAT", std::string(70, 'e'));
  }

  // The screen and MAKEQUEUE on `keys`; the final screen's text and attributes are kept.
  int select(const std::string& keys, const std::string& json = kState) {
    const int status = run(json,
                           [this] {
                             FORMLIST(PrintBuild::fkem, selection_);
                             leave_ = select_forms(PrintBuild::fkem, selection_);
                             MAKEQUEUE(selection_);
                             final_ = screen().save();
                           },
                           {"--keys", keys, "--screens", dumps_dir().string()});
    return status;
  }

  // The row of the list window in the reverse attribute, 0 when none.
  int cursor_row() const {
    for (int r = 8; r <= 19; ++r)
      if (final_[static_cast<std::size_t>((r - 1) * 80 + 8)].attr == kReverse) return r;
    return 0;
  }
  std::string final_text(int row, int col, std::size_t n) const {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
      out += static_cast<char>(final_[static_cast<std::size_t>((row - 1) * 80 + col - 1) + i].ch);
    return out;
  }
  // The title shown at the cursor.
  std::string cursor_title() const { return RTRIM(final_text(cursor_row(), 12, 22)); }

  int last_dump() {
    int k = 1;
    while (has_dump(k + 1)) ++k;
    return k;
  }

  bool leave_ = false;
  ScreenImage final_{};
};

TEST_F(FormSelectionTest, TheListPageAndTheCursor) {
  ASSERT_EQ(select("{F10}"), 0) << out_.str() << err_.str();
  const Dump first = dump(1);
  ASSERT_TRUE(first.valid());
  EXPECT_EQ(first.at(8, 9, 63), selection_(1).SLLINE.str());
  EXPECT_EQ(first.at(19, 9, 63), selection_(12).SLLINE.str());
  EXPECT_EQ(first.at(20, 9, 63), std::string(63, ' '));
  EXPECT_EQ(first.at(8, 1, 8), std::string(8, ' '));
  EXPECT_EQ(cursor_row(), 8);
  EXPECT_EQ(final_[7 * 80 + 8].attr, kReverse);
  EXPECT_EQ(final_[8 * 80 + 8].attr, kFrame);
  EXPECT_FALSE(leave_);
}

TEST_F(FormSelectionTest, MovingThroughTheList) {
  struct Case {
    std::string keys;
    std::string top;     // the title on row 8
    std::string cursor;  // the title under the cursor
  };
  const std::vector<Case> cases = {
      {"{Down}{Down}", "Form 1041", "Notes"},
      {"{Up}", "Form 4562", "Extra 4"},  // the first entry wraps to the last
      {"{End}{Down}", "Form 1041", "Form 1041"},
      {"{End}{Up}", "Form 4562", "Extra 3"},
      {"{PgDn}", "Form 4562", "Form 4562"},
      {"{PgDn}{PgUp}", "Form 1041", "Form 1041"},
      {"{Down}{PgUp}", "Form 1041", "Form 1041"},
      {"{End}{Home}", "Form 1041", "Form 1041"},
      {"{Down 12}", "Schedule K-1", "Extra 2"},
      // Type-ahead: character 4 of the line, then 9 after "Form ", 13 after "Schedule ", 8
      // after "Sch ".
      {"s", "Form 1041", "Schedule K-1"},
      {"ss", "Form 1041", "Sch EB"},
      {"sss", "Form 1041", "Supplemental"},
      {"ssss", "Form 1041", "Sch D"},
      {"8", "Form 1041", "Form 8582"},
      {"k", "Form 1041", "Schedule K-1"},
      {"d", "Form 1041", "Sch D"},
      {"{End}w", "Form 4562", "Worksheet A"},  // from the last entry the search starts again
      {"ww", "Form 1041", "Worksheet B"},
      {"www", "Form 1041", "Worksheet A"},
      {"e", "Form 1041", "Sch EB"},
      {"ee", "Form 1041", "Extra 1"},
      {"eee", "Schedule K-1", "Extra 2"},
      {"q", "Form 1041", "Form 1041"},
  };
  for (const Case& c : cases) {
    std::string keys = c.keys;
    if (keys == "{Down 12}") {
      keys.clear();
      for (int i = 0; i < 12; ++i) keys += "{Down}";
    }
    ASSERT_EQ(select(keys + "{F10}"), 0) << out_.str() << err_.str();
    EXPECT_EQ(RTRIM(final_text(8, 12, 22)), c.top) << c.keys;
    EXPECT_EQ(cursor_title(), c.cursor) << c.keys;
    fs::remove_all(dumps_dir());
  }
}

TEST_F(FormSelectionTest, SpaceOnAMultiInstanceEntryOpensThePopUp) {
  // Down to the recipients, Space, then Space on the fifth: the pop-up closes, the cursor moves
  // on to the notes.
  ASSERT_EQ(select("{Down} {Down}{Down}{Down}{Down} {F10}"), 0) << out_.str() << err_.str();
  const Dump popup = dump(3);
  ASSERT_TRUE(popup.valid());
  EXPECT_EQ(popup.at(8, 27, 1), "\xC9");   // double-line frame, top left
  EXPECT_EQ(popup.at(14, 71, 1), "\xBC");  // bottom right: 5 lines
  EXPECT_EQ(popup.at(9, 28, 43), fixed_text("   K-1 #1 - Ann Able", 43));
  EXPECT_EQ(popup.at(13, 28, 43), fixed_text("   K-1 #5 - Ed Eve", 43));
  EXPECT_EQ(dump(4).at(10, 28, 12), "   K-1 #2 - ");
  // The selection list again, the K-1 entry marked, the cursor on the notes.
  EXPECT_EQ(cursor_title(), "Notes");
  EXPECT_EQ(final_text(9, 9, 3), " * ");
  EXPECT_EQ(after_.INSTBITS(1), std::string(1, '\x04'));
  const PRTCTLREC& pc = after_.PRTCTL(1);
  EXPECT_EQ(pc.PCSELCOUNT, 1);
  EXPECT_EQ(pc.PCLISTCOUNT, 1);
  ASSERT_EQ(after_.SELLIST.ubound(), 1);
  EXPECT_EQ(RTRIM(after_.SELLIST(1).SLCODE), "K1");
}

TEST_F(FormSelectionTest, AltSKeepsTheChoiceAndF10EndsFromThePopUp) {
  // Space marks the entry and opens the pop-up; Esc closes it with nothing chosen; Up and Alt-S
  // show it again, Space on instance 2 and 3, then F10 ends the whole selection.
  ASSERT_EQ(select("{Down} {Esc}{Up}{Alt-S}{Down} {Down} {F10}"), 0) << out_.str() << err_.str();
  EXPECT_EQ(after_.INSTBITS(1), std::string(1, '\x28'));
  EXPECT_EQ(after_.PRTCTL(1).PCLISTCOUNT, 2);
  EXPECT_FALSE(leave_);
  // Alt-S then reopens the pop-up with the marks it keeps.
  ASSERT_EQ(select("{Down} {Esc}{Up}{Alt-S}{Down} {Esc}{Up}{Alt-S}{F10}"), 0);
  const Dump again = dump(last_dump());
  EXPECT_EQ(again.at(10, 28, 9), " * K-1 #2");
  EXPECT_EQ(again.at(9, 28, 9), "   K-1 #1");
  // A marked entry whose pop-up was closed without a choice prints every instance.
  ASSERT_EQ(select("{Down} {Esc}{F10}"), 0);
  EXPECT_EQ(after_.INSTBITS(1), std::string(1, '\x7C'));
  EXPECT_EQ(after_.PRTCTL(1).PCLISTCOUNT, 5);
}

TEST_F(FormSelectionTest, TheHintFollowsTheCursor) {
  ASSERT_EQ(select("{Down} {Esc}{Up}{Down}{F10}"), 0);
  // After Up the cursor is back on the marked recipients: the hint is on row 24.
  const Dump on = dump(5);
  EXPECT_EQ(on.at(24, 22, 36), " Alt-S : Select from Multiple Forms ");
  const Dump off = dump(6);
  EXPECT_EQ(off.at(24, 22, 36), std::string(36, '\xCD'));
}

TEST_F(FormSelectionTest, InstanceLinesOfNotesPropertiesActivitiesAndEntities) {
  struct Case {
    std::string keys;  // to the entry, then Space
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"{Down}{Down} ", {"   Note #1 - Call the trustee", "   Note #2 - Second note"}},
      {"{Down}{Down}{Down} ",
       {"   4562 #1 - Form 1041", "   4562 #2 - Schedule C 2", "   4562 #3 - Form 4835 0"}},
      {"{Down}{Down}{Down}{Down} ",
       {"   4797 #1 - Properties 1 to 4", "   4797 #2 - Properties 5 to 8",
        "   4797 #3 - Properties 9 to 9"}},
      {"{Down}{Down}{Down}{Down}{Down} ",
       {"   Sch E #1  -  Entities 1 to 3", "   Sch E #2  -  Entities 4 to 6",
        "   Sch E #3  -  Entities 7 to 7"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(select(c.keys + "{F10}"), 0) << out_.str() << err_.str();
    const Dump popup = dump(last_dump());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(RTRIM(popup.at(9 + static_cast<int>(i), 28, 43)), c.lines[i]) << c.keys;
    EXPECT_EQ(popup.at(9 + static_cast<int>(c.lines.size()), 27, 1), "\xC8") << c.keys;
    fs::remove_all(dumps_dir());
  }
}

TEST_F(FormSelectionTest, AnEmptyListAndEsc) {
  form_list(PrintBuild::fkem, {});
  ASSERT_EQ(select(" {Enter}{Down}{F10}"), 0) << out_.str() << err_.str();
  EXPECT_FALSE(leave_);
  EXPECT_EQ(after_.PRTCTL(1).PCSELCOUNT, 0);
  form_list(PrintBuild::fkem, fifteen());
  ASSERT_EQ(select("{Down}{Esc}"), 0);
  EXPECT_TRUE(leave_);
}

// PRESELECT and MAKEQUEUE on a list offered whole (PRTCALLER set).
class PreselectTest : public PrintctlTest {
 protected:
  int preselect(PrintBuild b, const std::string& json) {
    return run(json, [this, b] {
      FORMLIST(b, selection_);
      PRESELECT(b, selection_);
      MAKEQUEUE(selection_);
    });
  }
  std::vector<std::string> queued() const {
    std::vector<std::string> out;
    for (std::int64_t i = 1; i <= after_.SELLIST.ubound(); ++i)
      out.push_back(RTRIM(after_.SELLIST(i).SLCODE));
    return out;
  }
};

using Codes = std::vector<std::string>;

TEST_F(PreselectTest, CompanionsAndInstancesPerBuild) {
  struct Case {
    PrintBuild build;
    std::string members;
    Codes queued;
    int kind;
    std::string bits;  // INSTBITS(kind) afterwards
  };
  const std::vector<Row> f = {
      {"SUPPLE", 1, "Supplemental", "", 0, 0, 1, ""},
      {"4797A", 1, "4797 A", "", 0, 0, 1, ""},
      {"4797B", 1, "4797 B", "", 0, 0, 1, ""},
      {"K1", 1, "K-1", "", 1, 1, 0, ""},
      {"LET #1", 1, "Letters", "", 0, 0, 1, ""},
      {"8582", 1, "8582", "", 0, 0, 1, ""},
      {"8582 WKS", 1, "Wks", "", 0, 0, 1, ""},
      {"amt pas", 1, "AMT", "", 0, 0, 1, ""},
      {"TDF", 1, "TD F", "", 1, 2, 0, ""},
      {"LET #2", 1, "Letters 2", "", 0, 0, 1, ""},
  };
  // The forms of slot 1 have 5 instances.
  const std::string base = R"("RETTYPE": "F", "SYSFLAG": 1, "FORMOPT": {"1": "F"},
      "FILETAB": {"1": {"FTDATA": "K1.DAT", "FTLAYOUT": "K1.LAY"}})";
  file("K1.DAT", "0123456789");
  file("K1.LAY", "2\r\n0\r\n");
  const std::vector<Case> cases = {
      // An empty PRTCALLER is in every code: the first entry only.
      {PrintBuild::fkem, R"("PRTCALLER": "")", {"SUPPLE"}, 1, std::string(1, '\0')},
      {PrintBuild::fkem,
       R"("PRTCALLER": "K1", "NEXTACT": 666)",
       {"K1", "LET #1", "LET #2"},
       1,
       std::string(1, '\x7C')},
      {PrintBuild::fkem, R"("PRTCALLER": "K1", "PRTWORD1": 2)", {"K1"}, 1, std::string(1, '\x20')},
      // An instance past the entry's count is not chosen: every instance prints.
      {PrintBuild::fkem, R"("PRTCALLER": "K1", "PRTWORD1": 9)", {"K1"}, 1, std::string(1, '\x7C')},
      {PrintBuild::fkem, R"("PRTCALLER": "4797B")", {"4797A", "4797B"}, 1, std::string(1, '\0')},
      {PrintBuild::fkem, R"("PRTCALLER": "4797")", {"4797A"}, 1, std::string(1, '\0')},
      {PrintBuild::fkem,
       R"("PRTCALLER": "8582")",
       {"8582", "8582 WKS", "amt pas"},
       1,
       std::string(1, '\0')},
      {PrintBuild::fkem,
       R"("PRTCALLER": "TDF", "PRTWORD1": 5, "AMOUNTS": {"2416": "3"})",
       {"TDF"},
       2,
       std::string(1, '\x70')},
      // Codes with "#" let the search go on.
      {PrintBuild::fkem, R"("PRTCALLER": "LET")", {"LET #1", "LET #2"}, 1, std::string(1, '\0')},
  };
  form_list(PrintBuild::fkem, f);
  for (const Case& c : cases) {
    ASSERT_EQ(preselect(c.build, "{" + base + ", " + c.members + "}"), 0)
        << out_.str() << err_.str();
    EXPECT_EQ(queued(), c.queued) << c.members;
    EXPECT_EQ(after_.INSTBITS(c.kind), c.bits) << c.members;
  }
}

TEST_F(PreselectTest, TheOtherBuilds) {
  form_list(PrintBuild::bkem, {{"SCH. C", 1, "Sch C", "", 0, 2, 3, ""},
                               {"SCH. CB", 1, "Sch CB", "", 0, 0, 1, ""},
                               {"SUPPLE", 1, "Supp", "", 0, 0, 1, ""}});
  ASSERT_EQ(preselect(PrintBuild::bkem,
                      R"({"RETTYPE": "B", "PRTCALLER": "SCH. C", "PRTWORD1": 2, "NEXTACT": 666,
                          "AMOUNTS": {"108": "9"}})"),
            0)
      << out_.str();
  EXPECT_EQ(queued(), (Codes{"SCH. C", "SCH. CB", "SUPPLE"}));
  EXPECT_EQ(after_.PRTWORD1, 0);

  form_list(PrintBuild::nkem, {{"990PF", 1, "990-PF", "", 0, 0, 1, ""},
                               {"990", 1, "990", "", 0, 0, 1, ""},
                               {"990EZ", 1, "990-EZ", "", 0, 0, 1, ""}});
  ASSERT_EQ(
      preselect(PrintBuild::nkem, R"({"RETTYPE": "N", "PRTCALLER": "990", "TVA": {"1": "E"}})"), 0);
  EXPECT_EQ(queued(), Codes{"990EZ"});
  ASSERT_EQ(preselect(PrintBuild::nkem, R"({"RETTYPE": "N", "PRTCALLER": "990"})"), 0);
  EXPECT_EQ(queued(), Codes{"990"});
  ASSERT_EQ(preselect(PrintBuild::nkem, R"({"RETTYPE": "N", "PRTCALLER": "990P"})"), 0);
  EXPECT_EQ(queued(), Codes{"990PF"});
}

TEST_F(PreselectTest, ThePrintListOfEveryEntry) {
  // "A" takes every entry; a multi-instance entry without instances is left out, one with three
  // counts three copies.
  form_list(PrintBuild::bkem, {{"5500", 1, "5500", "", 0, 0, 1, ""},
                               {"SCH. C", 1, "Sch C", "", 0, 2, 0, ""},
                               {"SCH. SS", 1, "Form 4562 SS", "", 0, 3, 3, ""}});
  const std::string json = R"({"RETTYPE": "B", "PRTCALLER": "X", "NEXTACT": 666, )";
  ASSERT_EQ(run(json + R"("PRTCTL": {"1": {"PCFEDCODE": "A"}}})",
                [this] {
                  FORMLIST(PrintBuild::bkem, selection_);
                  selection_(2).SLCOUNT = 0;
                  selection_(3).SLCOUNT = 3;
                  MAKEQUEUE(selection_);
                }),
            0)
      << out_.str();
  EXPECT_EQ(after_.SELLIST.ubound(), 3);
  EXPECT_EQ(queued(), (Codes{"5500", "SCH. SS", ""}));
  EXPECT_TRUE(is_marked(after_.SELLIST(1)));
  EXPECT_EQ(after_.PRTCTL(1).PCSELCOUNT, 2);
  EXPECT_EQ(after_.PRTCTL(1).PCLISTCOUNT, 4);
  EXPECT_EQ(after_.INSTBITS(3), std::string(1, '\x70'));

  // STATEWORD takes every entry too, but no multi-instance entry of a 4562 line.
  ASSERT_EQ(run(json + R"("STATEWORD": 1})",
                [this] {
                  FORMLIST(PrintBuild::bkem, selection_);
                  selection_(2).SLCOUNT = 2;
                  selection_(3).SLCOUNT = 3;
                  MAKEQUEUE(selection_);
                }),
            0);
  EXPECT_EQ(queued(), (Codes{"5500", "SCH. C", ""}));
  EXPECT_EQ(after_.PRTCTL(1).PCLISTCOUNT, 3);

  // By the marks: a marked multi-instance entry with SLCOUNT 0 loses its mark; nothing marked
  // leaves SELLIST as it was.
  ASSERT_EQ(run(json + R"("SELLIST": {"bounds": [0, 1], "1": {"SLCODE": "OLD"}}})",
                [this] {
                  FORMLIST(PrintBuild::bkem, selection_);
                  selection_(2).SLCOUNT = 0;
                  set_mark(selection_(2), true);
                  MAKEQUEUE(selection_);
                  EXPECT_FALSE(is_marked(selection_(2)));
                }),
            0);
  EXPECT_EQ(queued(), Codes{"OLD"});
  EXPECT_EQ(after_.PRTCTL(1).PCSELCOUNT, 0);
}

}  // namespace
}  // namespace ts::printctl_test
