// The message lookup, the report viewer and the report printing through whole runs of the
// command line, with programs registered only here, on files made by the tests.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "diagnostics/report/report.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/help_library.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "tests/support/help_library_writer.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing::help_text;
using testing_files::read_file;
using testing_files::write_file;

class ReportTest : public testing::TaxsuiteRunTest {
 protected:
  ReportTest() : TaxsuiteRunTest("taxsuite_report_") {}

  void SetUp() override {
    reset_viewer();
    TaxsuiteRunTest::SetUp();
  }
  void TearDown() override {
    reset_viewer();
    TaxsuiteRunTest::TearDown();
  }

  int run(const std::string& program, const std::string& state_text, const std::string& keys,
          std::function<void()> body) {
    registry_ = ProgramRegistry();
    registry_.add(program, std::move(body));
    fs::remove_all(dumps_dir());
    fs::remove(lpt_path());
    std::vector<std::string> options = lpt_option();
    options.insert(options.end(), {"--keys", keys, "--screens", dumps_dir().string()});
    return run_program(program, state_text, options);
  }
};

// --- message lookup --------------------------------------------------------------------------

std::vector<std::string> numbered(int count, const std::string& heading) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("Message line " + std::to_string(i));
  lines.push_back(heading);
  return lines;
}

const std::vector<testing::HelpEntry>& messages() {
  static const std::vector<testing::HelpEntry> entries = {
      {"007VETKA", help_text(numbered(7, "FORM 1120 PAGE 1"))},
      {"012VETKA", help_text({"SCHEDULE L"})},
      {"099VETKA", help_text(numbered(69, "SCHEDULE D"))},
      {"100VETKA", help_text({"Only line"}) + std::string(60, 'h')},
  };
  return entries;
}

struct Looked {
  std::vector<std::string> lines;
  std::string heading;
  std::int16_t count = 0;
  std::int16_t status = 0;
};

TEST_F(ReportTest, MessageLookupOfPlainAndCompressedFiles) {
  write_file(dir_ / "CDIAG.HLP", testing::write_plain_library(messages()));
  const testing::HelpLibraryFiles packed = testing::write_compressed_library(messages());
  write_file(dir_ / "SDIAG.HLP", packed.hlp);
  write_file(dir_ / "SDIAG.TBL", packed.tbl);
  write_file(dir_ / "PDIAG.HLP", packed.hlp);  // compressed, without its table

  const std::string blank(60, ' ');
  const auto pad = [](const std::string& t) { return t + std::string(60 - t.size(), ' '); };
  for (const char* rettype : {"C", "S"}) {
    SCOPED_TRACE(rettype);
    std::vector<Looked> looked;
    const int code = run("MSG", std::string(R"({"RETTYPE": ")") + rettype + "\"}", "", [&] {
      for (const char* key : {"007VETKAXX", "012VETKA", "099VETKA", "100VETKA", "008VETKA"}) {
        Looked l;
        l.heading = "kept";
        Array1<std::string> lines;
        DIAGMSG(lines, l.heading, key, l.count, l.status);
        EXPECT_EQ(lines.lbound(), 1);
        EXPECT_EQ(lines.ubound(), 61);
        for (const std::string& line : lines.elements()) l.lines.push_back(line);
        looked.push_back(l);
      }
    });
    ASSERT_EQ(code, 0) << err_.str() << out_.str();
    ASSERT_EQ(looked.size(), 5u);
    // Seven lines and the heading: the heading's line comes back blank.
    EXPECT_EQ(looked[0].heading, pad("FORM 1120 PAGE 1"));
    EXPECT_EQ(looked[0].count, 8);
    EXPECT_EQ(looked[0].lines[0], pad("Message line 1"));
    EXPECT_EQ(looked[0].lines[6], pad("Message line 7"));
    EXPECT_EQ(looked[0].lines[7], blank);
    EXPECT_EQ(looked[0].status, 0);
    // One line: only the heading.
    EXPECT_EQ(looked[1].heading, pad("SCHEDULE L"));
    EXPECT_EQ(looked[1].count, 1);
    EXPECT_EQ(looked[1].lines[0], blank);
    // 70 lines: the first 60, line 61 blank, the last line as heading.
    EXPECT_EQ(looked[2].heading, pad("SCHEDULE D"));
    EXPECT_EQ(looked[2].count, 61);
    EXPECT_EQ(looked[2].lines[59], pad("Message line 60"));
    EXPECT_EQ(looked[2].lines[60], blank);
    // A last line without its line feed is read but not counted: the line before it is the
    // heading.
    EXPECT_EQ(looked[3].heading, pad("Only line"));
    EXPECT_EQ(looked[3].count, 1);
    EXPECT_EQ(looked[3].lines[0], blank);
    EXPECT_EQ(looked[3].lines[1], blank);
    // A missing key: nothing read, the heading as it was.
    EXPECT_EQ(looked[4].heading, "kept");
    EXPECT_EQ(looked[4].count, 0);
    EXPECT_EQ(looked[4].lines, std::vector<std::string>(61, blank));
    EXPECT_EQ(looked[4].status, 0);
  }

  // Without the table nothing can be read, and the close finds no open file.
  Looked missing;
  ASSERT_EQ(run("MSG", R"({"RETTYPE": "P"})", "",
                [&] {
                  Array1<std::string> lines;
                  DIAGMSG(lines, missing.heading, "007VETKA", missing.count, missing.status);
                }),
            0);
  EXPECT_EQ(missing.heading, "");
  EXPECT_EQ(missing.count, 0);
  EXPECT_EQ(missing.status, -9);
}

// --- viewer ----------------------------------------------------------------------------------

std::string report_lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Report line " + std::to_string(i) + "\r\n";
  return text;
}

// The viewer row of a report line: the text from column 2, 78 wide, between the frame bars.
std::string view_row(const std::string& text, const char* right = "\xE2\x95\x91") {
  return "\xE2\x95\x91" + text + std::string(78 - text.size(), ' ') + right;
}

struct Viewed {
  std::string key = "unchanged";
  std::int16_t state = 0;
};

TEST_F(ReportTest, ViewerOfAShortAndALongReport) {
  write_file(dir_ / "SHORT.TXT", report_lines(5));
  write_file(dir_ / "LONG.TXT", report_lines(50));
  Viewed viewed;
  const auto view = [&](const char* file) {
    return [&viewed, file] {
      screen().set_cursor(3, 1);
      VIEWFIL2(file, "title", viewed.key, 0, 78, 20, 0x1F, 1, viewed.state);
    };
  };
  // Down and PgDn do nothing on a short report; Esc ends.
  ASSERT_EQ(run("VIEW", "{}", "{Down}{PgDn}{Esc}", view("SHORT.TXT")), 0) << err_.str();
  EXPECT_EQ(viewed.key, "\x1B");
  ASSERT_EQ(dumps(), 3);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(dump_row(n, 3),
              "\xE2\x95\x94" + cp437_to_utf8(std::string(78, '\xCD')) + "\xE2\x95\x97");
    EXPECT_EQ(dump_row(n, 4), view_row("Report line 1", "\xE2\x86\x91"));
    EXPECT_EQ(dump_row(n, 5), view_row("Report line 2", "\xE2\x99\xA6"));
    EXPECT_EQ(dump_row(n, 8), view_row("Report line 5", "\xE2\x96\x92"));
    EXPECT_EQ(dump_row(n, 9), view_row("", "\xE2\x96\x92"));
    EXPECT_EQ(dump_row(n, 23), view_row("", "\xE2\x86\x93"));
    // The horizontal thumb moves after the first key: 76 x 1 \ 13 columns past column 3.
    std::string bar = std::string(76, '\xB1');
    bar[n == 1 ? 0 : 5] = '\x04';
    EXPECT_EQ(dump_row(n, 24),
              "\xE2\x95\x9A\xE2\x86\x90" + cp437_to_utf8(bar) + "\xE2\x86\x92\xE2\x95\x9D");
  }

  // The long report: each key's window, the thumb of the vertical bar once all is indexed.
  struct Step {
    const char* keys;
    const char* first;  // the line on row 4
    int thumb;          // the thumb's row
  };
  // The thumb moves once the file is indexed to its end (on the way to line 60) and the window
  // is not at the top: row 5 + 18 x (last line shown - 20) \ 50.
  const Step steps[] = {
      {"", "Report line 1", 5},         {"{Down}", "Report line 2", 5},
      {"{Up}", "Report line 1", 5},     {"{PgDn}", "Report line 21", 5},
      {"{PgDn}", "Report line 41", 15}, {"{PgDn}", "Report line 41", 15},
      {"{PgUp}", "Report line 21", 12}, {"{Home}", "Report line 1", 12},
      {"{End}", "Report line 31", 15},  {"{Up}", "Report line 30", 15},
  };
  std::string keys;
  for (const Step& s : steps) keys += s.keys;
  viewed = {};
  ASSERT_EQ(run("VIEW", "{}", keys + "{Wait 1}{F3}{F9}", view("LONG.TXT")), 0) << err_.str();
  EXPECT_EQ(viewed.key, std::string("\0C", 2));
  ASSERT_EQ(dumps(), 11);
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const Step& s = steps[n - 1];
    EXPECT_EQ(dump_row(n, 4).substr(3, 78), s.first + std::string(78 - strlen(s.first), ' '));
    EXPECT_EQ(dump_row(n, s.thumb).substr(81), "\xE2\x99\xA6") << s.thumb;
  }
  // The text area is blanked after the viewer with state 0; the frame stays.
  EXPECT_EQ(read_file(dir_ / "S.json").find("Report line"), std::string::npos);
}

TEST_F(ReportTest, ViewerEndingKeysStatesAndAMissingFile) {
  write_file(dir_ / "R.TXT", report_lines(3));
  for (const auto& [keys, key] :
       std::vector<std::pair<std::string, std::string>>{{"{F10}", std::string("\0D", 2)},
                                                        {"{Alt-F10}", std::string("\0q", 2)},
                                                        {"{Alt-P}", std::string("\0\x19", 2)}}) {
    Viewed viewed;
    viewed.state = 1;
    std::vector<std::string> rows;
    ASSERT_EQ(run("VIEW", "{}", keys + "{Esc}",
                  [&] {
                    screen().set_cursor(3, 1);
                    VIEWFIL2("R.TXT", "", viewed.key, 3, 78, 20, 0x1F, 1, viewed.state);
                    rows.push_back(screen().row_text(4));
                    // A kept viewer goes on where it was, without drawing again.
                    VIEWFIL2("R.TXT", "", viewed.key, 3, 78, 20, 0x1F, 1, viewed.state);
                    std::int16_t blank_it = 5;
                    VIEWFIL2("R.TXT", "", viewed.key, 3, 78, 20, 0x1F, 1, blank_it);
                    rows.push_back(screen().row_text(4));
                  }),
              0)
        << err_.str();
    EXPECT_EQ(viewed.state, 3);
    EXPECT_EQ(viewed.key, "\x1B");
    EXPECT_EQ(rows[0].substr(1, 13), "Report line 1");
    EXPECT_EQ(rows[1], "\xBA" + std::string(78, ' ') + "\x18");
    EXPECT_EQ(dumps(), 2);
  }

  Viewed missing;
  ASSERT_EQ(run("VIEW", "{}", "",
                [&] {
                  screen().set_cursor(3, 1);
                  VIEWFIL2("NONE.TXT", "", missing.key, 0, 78, 20, 0x1F, 1, missing.state);
                }),
            0)
      << err_.str();
  EXPECT_EQ(missing.key, "unchanged");
  EXPECT_EQ(dumps(), 0);
}

TEST_F(ReportTest, PopUpColour) {
  struct Case {
    const char* background;
    const char* foreground;
    std::int16_t attr;
  };
  const Case cases[] = {{"0", "", 0x17}, {"4", "14", 0x4E}, {"", "1", 0x01}};
  for (const Case& c : cases) {
    std::int16_t attr = 0;
    std::string setup;
    ASSERT_EQ(run("CLR",
                  std::string(R"({"NORMFG": 7, "NORMBG": 1, "VIEWLINES": {"1": ")") + c.background +
                      R"(", "2": ")" + c.foreground + "\"}}",
                  "",
                  [&] {
                    attr = CALCCLR();
                    setup = state().SETUP(20).str();
                  }),
              0);
    EXPECT_EQ(attr, c.attr);
    EXPECT_EQ(RTRIM(setup), std::to_string(c.attr));
  }
}

// --- printing --------------------------------------------------------------------------------

const std::string kSetUp =
    "\x1B"
    "E\x1B&l14c1e7.64c66F";

std::string vetka_header() {
  std::string line = "Diagnostic messages for Acme Widgets Inc";
  line += std::string(69 - line.size() - 8, ' ') + "03/15/95 ";
  return "\r\n\r\n     " + line + "\r\n     " + std::string(70, '-') + "\r\n\r\n";
}

std::string printed(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += " Report line " + std::to_string(i) + "\r\n";
  return text;
}

std::string filler(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "\r\n";
  return text;
}

class PrintTest : public ReportTest {
 protected:
  // Prints R.TXT under kind on LPT1 with the given state members; the printer sink's bytes.
  std::string print(const std::string& kind, const std::string& members,
                    const std::string& keys = "", std::int16_t* result = nullptr) {
    std::int16_t got = 99;
    const int code = run("PRINT",
                         R"({"REPKIND": ")" + kind + R"(", "CLIENTNAME": "  Acme Widgets Inc",
                             "RUNDATE": "03/15/95")" +
                             members + "}",
                         keys, [&] {
                           dos().open("LPT1:BIN", FileMode::output, 3);
                           PRTMISC2("R.TXT", 3, kind, got);
                           dos().close(3);
                         });
    EXPECT_EQ(code, 0) << err_.str() << out_.str();
    if (result) *result = got;
    return read_file(dir_ / "lpt1.out");
  }
};

TEST_F(PrintTest, OneAndThreePageReports) {
  // 58 lines and blank lines after them: one page however many header lines come first.
  write_file(dir_ / "R.TXT", report_lines(58) + "   \r\n\r\n");
  EXPECT_EQ(print("VETKA", ""), vetka_header() + printed(1, 58) + "\f");
  EXPECT_EQ(print("VETKA", R"(, "KEEPST9": -1, "SETUP": {"38": "LASER  "})"),
            kSetUp + vetka_header() + printed(1, 58) + std::string(76, ' ') + "EP\f");
  // SETUP(7) is the laser switch of the other kinds.
  write_file(dir_ / "R.TXT", report_lines(2));
  EXPECT_EQ(print("VETKA", R"(, "SETUP": {"7": "LASER"})"), vetka_header() + printed(1, 2) + "\f");

  // 130 lines: 54 on the first page (the header takes six counts), 54 more, then 22.
  write_file(dir_ / "R.TXT", report_lines(130));
  EXPECT_EQ(print("VETKA", ""), vetka_header() + printed(1, 54) + "\f" + vetka_header() +
                                    printed(55, 108) + "\f" + vetka_header() + printed(109, 130) +
                                    "\f");
  const std::string close = std::string(76, ' ') + "EP\f";
  EXPECT_EQ(print("VETKA", R"(, "KEEPST9": 1)"), vetka_header() + printed(1, 54) + filler(3) +
                                                     close + vetka_header() + printed(55, 108) +
                                                     filler(3) + close + vetka_header() +
                                                     printed(109, 130) + filler(63 - 28) + close);

  // The last line on count 60: the last page holds only its top lines and header.
  write_file(dir_ / "R.TXT", report_lines(108));
  EXPECT_EQ(print("VETKA", ""), vetka_header() + printed(1, 54) + "\f" + vetka_header() +
                                    printed(55, 108) + "\f" + vetka_header() + "\f");
}

TEST_F(PrintTest, FormFeedLinesAndOtherKinds) {
  write_file(dir_ / "R.TXT", "first  \r\n \f \r\nsecond\r\n");
  // The form feed ends the page at once; the next page has no top lines and no header.
  EXPECT_EQ(print("VETKA", ""), vetka_header() + " first\r\n\f second\r\n\f");
  EXPECT_EQ(print("VETKA", R"(, "KEEPST9": -1)"),
            vetka_header() + " first\r\n" + filler(63 - 8 + 1) + std::string(78, ' ') + "\f" +
                " second\r\n" + filler(63 - 1) + std::string(76, ' ') + "EP\f");
  // A plain kind: no top lines, six blanks of margin, no form feed at the end.
  EXPECT_EQ(print("TRANS", ""), "      first\r\n\f      second\r\n");
  // Another paged kind: top lines but no header (REPKIND is not "VETKA").
  EXPECT_EQ(print("FEDWKS", ""), "\r\n\r\n      first\r\n\f      second\r\n\f");
  // "DEPR" is copied as it stands.
  EXPECT_EQ(print("DEPR", R"(, "SETUP": {"7": "LASER"})"),
            kSetUp + "first  \r\n \f \r\nsecond\r\n");

  // A missing report: the set-up goes out, then the file error.
  fs::remove(dir_ / "R.TXT");
  EXPECT_EQ(run("PRINT", R"({"SETUP": {"38": "LASER"}})", "",
                [] {
                  dos().open("LPT1:BIN", FileMode::output, 3);
                  std::int16_t result = 0;
                  PRTMISC2("R.TXT", 3, "VETKA", result);
                }),
            1);
  EXPECT_EQ(out_.str(), "start PRINT\nerror 53 File not found in PRINT\n");
  EXPECT_EQ(read_file(dir_ / "lpt1.out"), kSetUp);
}

TEST_F(PrintTest, NotesReport) {
  std::string notes;
  for (int i = 1; i <= 120; ++i) notes += "Note text " + std::to_string(i) + "\r\n";
  write_file(dir_ / "R.TXT", notes);
  // COPYNO 2 is the second titled note, TVG(91): the file's lines 51 to 100.
  const std::string members =
      R"(, "PROGID": "FKEM", "COPYNO": 2, "TAXYEAR": "94", "RETTYPE": "F",
         "TVD": {"2": "123456789"}, "TVG": {"90": "Rent", "91": "Depreciation  "})";
  std::string expected = "\r\n\r\nNotes" + std::string(71, ' ') + "1994\r\n";
  std::string ids = "Acme Widgets Inc";
  ids = "  Acme Widgets Inc" + std::string(80 - 18 - 10, ' ') + "12-3456789";
  expected += ids + "\r\n" + std::string(80, '-') + "\r\n\r\n   Note # 2 - Depreciation\r\n\r\n";
  for (int i = 51; i <= 100; ++i) expected += "      Note text " + std::to_string(i) + "\r\n";
  expected += "\f";
  EXPECT_EQ(print("NOTES", members), expected);
}

TEST_F(PrintTest, EscapeDuringPrinting) {
  write_file(dir_ / "R.TXT", report_lines(3));
  std::int16_t result = 0;
  // Esc then Enter: the box, and printing goes on with the same line.
  EXPECT_EQ(print("VETKA", "", "{Esc}{Wait 1}{Enter}", &result),
            vetka_header() + printed(1, 3) + "\f");
  EXPECT_EQ(result, 0);
  // The box over rows 11 to 17, its message centred on row 13 (from column 25.5, halves to even).
  const auto box_row = [this] {
    for (int n = 1; n <= dumps(); ++n)
      if (dump_row(n, 11).find("\xE2\x95\x94") != std::string::npos) return dump_row(n, 13);
    return std::string();
  };
  EXPECT_EQ(box_row(),
            std::string(15, ' ') +
                cp437_to_utf8("\xBA" + std::string(9, ' ') + "* YOU HAVE STOPPED PRINTING *" +
                              std::string(8, ' ') + "\xBA") +
                std::string(17, ' '));
  // A key typed before stays in the buffer; Esc then Esc stops with a form feed line.
  EXPECT_EQ(print("VETKA", R"(, "STATEWORD": 1, "ESCWORD1": 5)", "x{Esc}{Wait 1}{Esc}", &result),
            vetka_header() + printed(1, 1) + "\f\r\n");
  EXPECT_EQ(result, -1);
  EXPECT_NE(box_row().find("* YOU HAVE STOPPED THE TRANSFER PROCESS *"), std::string::npos);
  EXPECT_EQ(read_file(dir_ / "S.json").find("ESCWORD1"), std::string::npos);
}

TEST_F(ReportTest, PrintingChecklist) {
  int key = 0;
  int menus = 0;
  const auto body = [&] {
    key = PRTCHKLST([&] {
      ++menus;
      screen().print_at(1, 1, "menu " + std::to_string(menus), 0x07);
    });
  };
  ASSERT_EQ(run("CHECK", R"({"REVATTR": 112})", "{Enter}", body), 0) << err_.str();
  EXPECT_EQ(key, 13);
  EXPECT_EQ(menus, 2);
  ASSERT_EQ(dumps(), 1);
  EXPECT_EQ(dump_row(1, 1).substr(0, 6), "menu 1");
  EXPECT_NE(dump_row(1, 9).find("PRINTING CHECKLIST"), std::string::npos);
  EXPECT_EQ(dump_row(1, 11).substr(15),
            "\xE2\x95\x91 a. Make sure your printer is on and ready    "
            "\xE2\x95\x91" +
                std::string(17, ' '));
  EXPECT_EQ(dump_row(1, 19).substr(15, 3), "\xE2\x95\x9A");
  menus = 0;
  ASSERT_EQ(run("CHECK", "{}", "{Esc}", body), 0);
  EXPECT_EQ(key, 27);
}

}  // namespace
}  // namespace ts
