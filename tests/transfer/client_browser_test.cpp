// The client-list browser, run inside a program with scripted keys, its screens dumped by the
// command line (--screens, --screen) and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "tests/transfer/transfer_run_fixture.h"
#include "transfer/client_browser/client_browser.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

const std::string kMark = "\u221A";  // character 251 as the dumps show it

// Splits a dump into its 25 lines.
std::vector<std::string> lines_of(const std::string& dump) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < dump.size()) {
    const std::size_t end = dump.find('\n', start);
    lines.push_back(dump.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

class ClientBrowserTest : public TransferRunTest {
 protected:
  struct Result {
    std::string key, dest, sort;
    int cur = 0;
    int count = 0;
    std::vector<int> marks;        // the marked rows
    std::vector<std::string> ids;  // the list's order afterwards
    std::vector<std::string> final_screen;
  };

  // The browser over clients 1 to n ("93" + 5-digit number + type, name "CLIENT k"), with keys.
  Result browse(int n, const std::string& keys, const std::string& extra_state = "",
                std::vector<int> marked = {}, std::string sort = "N") {
    Result r;
    fs::remove_all(dir_ / "dumps");
    // The standard members, each unless extra_state gives it.
    std::string state = "{";
    for (const auto& [member, value] :
         std::vector<std::pair<std::string, std::string>>{{"FRAMEATTR", "31"},
                                                          {"REVATTR", "112"},
                                                          {"SYSFLAG", "-1"},
                                                          {"TAXYEAR", "\"94\""},
                                                          {"WORKPATH", R"("C:\\TAX94\\WORK")"},
                                                          {"SORTORDER", "\"N\""}})
      if (extra_state.find("\"" + member + "\"") == std::string::npos)
        state += "\"" + member + "\": " + value + ", ";
    state += "\"PROGID\": \"T\"" + extra_state + "}";
    const int status = run(
        [&] {
          ClientList list(Bounds(0, n + 50), Bounds(0, 3));
          ClientMarks marks(Bounds(0, n + 50));
          for (int i = 1; i <= n; ++i) {
            list(i, 1) = "93" + std::to_string(10000 + i * 3).substr(0, 5) + "CSPFNB"[i % 6];
            list(i, 1)[2] = '0';  // a leading zero in the client number
            list(i, 2) = "CLIENT " + std::to_string(i);
          }
          for (int m : marked) marks(m) = -1;
          std::int16_t count = static_cast<std::int16_t>(n);
          std::int16_t cur = 0;
          r.dest = "D:\\OLD";
          SELECTB(list, count, marks, r.key, cur, "C:\\TAX93", r.dest, sort, "93");
          r.cur = cur;
          r.count = count;
          r.sort = sort;
          for (int i = 0; i <= marks.ubound(); ++i)
            if (marks(i) != 0) r.marks.push_back(i);
          for (int i = 1; i <= count; ++i) r.ids.push_back(list(i, 1));
        },
        state,
        {"--keys", keys, "--screens", (dir_ / "dumps").string(), "--screen",
         (dir_ / "final.txt").string()});
    EXPECT_EQ(status, 0) << out_.str() << err_.str();
    r.final_screen = lines_of(testing_files::read_file(dir_ / "final.txt"));
    return r;
  }

  // The screen dumps of the last run, in order.
  std::vector<std::vector<std::string>> dumps() const {
    std::vector<fs::path> files;
    if (fs::exists(dir_ / "dumps"))
      for (const auto& e : fs::directory_iterator(dir_ / "dumps")) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::vector<std::string>> out;
    for (const auto& f : files) out.push_back(lines_of(testing_files::read_file(f)));
    return out;
  }
  // The first dump whose screen holds `text`.
  std::vector<std::string> dump_with(const std::string& text) const {
    for (const auto& d : dumps())
      for (const auto& line : d)
        if (line.find(text) != std::string::npos) return d;
    ADD_FAILURE() << "no screen shows " << text;
    return std::vector<std::string>(25);
  }
};

TEST_F(ClientBrowserTest, PagesEntriesAndThePageIndicator) {
  // 21 clients: the first page full, the second holding client 21 alone.
  Result r = browse(21, "{PgDn}{Esc}");
  EXPECT_EQ(r.key, "\x1B");
  EXPECT_EQ(r.cur, 21);
  const auto first = dumps().front();
  EXPECT_EQ(first[8].substr(0, 40), "  CLIENT 1_________________  S      3   ");
  EXPECT_EQ(first[17].substr(0, 40), "  CLIENT 10________________  N     30   ");  // row 18
  EXPECT_EQ(first[8].substr(40), "  CLIENT 11________________  B     33   ");      // right half
  EXPECT_EQ(first[19].substr(39, 8), "1 of 2  ");
  EXPECT_EQ(r.final_screen[8].substr(0, 40), "  CLIENT 21________________  F     63   ");
  EXPECT_EQ(r.final_screen[9].substr(2, 35), "_________________________  _  _____");
  EXPECT_EQ(r.final_screen[19].substr(39, 8), "2 of 2  ");

  // No clients: twenty blank entries and page 1 of 1; without SYSFLAG no indicator.
  r = browse(0, "{Esc}");
  EXPECT_EQ(r.final_screen[8].substr(2, 35), "_________________________  _  _____");
  EXPECT_EQ(r.final_screen[17].substr(42, 35), "_________________________  _  _____");
  EXPECT_EQ(r.final_screen[19].substr(39, 8), "1 of 1  ");
  r = browse(12, "{Esc}", R"(, "SYSFLAG": 0)");
  EXPECT_EQ(r.final_screen[19].substr(39, 8), "        ");
}

TEST_F(ClientBrowserTest, KeysMoveTheHighlight) {
  struct Row {
    int clients;
    std::string keys;
    int cur;
  };
  const Row rows[] = {
      {21, "{Down}{Down}", 3},
      {21, "PP", 3},                            // "P" is code 80, like Down
      {21, "{Tab}{Shift-Tab}{Shift-Tab}", 21},  // before the first: the last
      {21, "{Up}{Down}", 1},                    // after the last: the first
      {21, "{PgDn}{PgDn}", 1},                  // past the last page: the first
      {21, "{PgUp}", 21},
      {21, "{F9}", 21},
      {45, "{PgDn}{Down}{End}", 40},
      {43, "{PgUp}{End}", 43},  // a last page of 3 clients: its third, in the left half
      {43, "{PgUp}{Down}{Home}", 41},
      {12, "{Down}{Down}{Down}{Down}{Right}", 5},  // entry 15 does not exist
      {12, "{Right}", 11},
      {12, "{Right}{Left}", 1},
      {12, "{Right}{Right}", 1},  // right on the right side goes left
      {12, "{Alt-D}{F2}x", 1},    // nothing
      {0, "{Down}{End}{Right}{PgDn}", 1},
  };
  for (const Row& row : rows) {
    const Result r = browse(row.clients, row.keys + "{Esc}");
    EXPECT_EQ(r.cur, row.cur) << row.clients << " " << row.keys;
    EXPECT_TRUE(r.marks.empty()) << row.keys;
  }
}

TEST_F(ClientBrowserTest, HighlightCoversTheEntryWhileAKeyIsAwaited) {
  // The run ends waiting for a key with entry 11 highlighted: columns 42 to 78 of row 9.
  ASSERT_EQ(run(
                [] {
                  ClientList list(Bounds(0, 60), Bounds(0, 3));
                  ClientMarks marks(Bounds(0, 60));
                  std::int16_t count = 12;
                  std::int16_t cur = 0;
                  std::string key, dest, sort = "N";
                  SELECTB(list, count, marks, key, cur, "C:\\", dest, sort, "93");
                },
                R"({"FRAMEATTR": 31, "REVATTR": 112})",
                {"--keys", "{Right}", "--screen-attrs", (dir_ / "attrs.txt").string()}),
            3);
  const std::vector<std::string> rows = lines_of(testing_files::read_file(dir_ / "attrs.txt"));
  std::string highlighted;
  for (int i = 0; i < 37; ++i) highlighted += "70";
  EXPECT_EQ(rows[8].substr(80, 2), "1F");  // column 41, the mark
  EXPECT_EQ(rows[8].substr(82, 74), highlighted);
  EXPECT_EQ(rows[8].substr(2, 2), "1F");  // the left entry no longer highlighted
}

TEST_F(ClientBrowserTest, MarksToggleAndMoveOn) {
  struct Row {
    int clients;
    std::vector<int> before;
    std::string keys;
    std::vector<int> marks;
    int cur;
  };
  const Row rows[] = {
      {12, {}, "{Enter}", {1}, 2},
      {12, {}, "{Space}{Space}", {1, 2}, 3},
      {12, {2}, "{Down}{Enter}", {}, 3},
      {12, {}, "{End}{Enter}", {12}, 1},  // the last one: on to the first
      {12, {}, "{Alt-D}", {}, 1},         // Alt-D is not Space
      {0, {}, "{Enter}{Space}", {}, 1},   // no clients: nothing to mark
  };
  for (const Row& row : rows) {
    const Result r = browse(row.clients, row.keys + "{Esc}", "", row.before);
    EXPECT_EQ(r.marks, row.marks) << row.keys;
    EXPECT_EQ(r.cur, row.cur) << row.keys;
  }
  // The marks show in column 1 and 41.
  const Result r = browse(12, "{Enter}{Right}{Enter}{Esc}");
  EXPECT_EQ(r.final_screen[8].substr(0, kMark.size()), kMark);
  EXPECT_EQ(r.final_screen[9].substr(0, 1), " ");
  EXPECT_EQ(r.marks, (std::vector<int>{1, 12}));
}

TEST_F(ClientBrowserTest, HelpWindowBySystemFlag) {
  browse(3, "{F1}x{Esc}{Esc}");
  auto help = dump_with("Esc: Exit Help");
  EXPECT_EQ(help[3].find("\u2554"), 14U);  // the window's corner at column 15
  EXPECT_NE(help[4].find("  Keys             Function"), std::string::npos);
  EXPECT_NE(help[9].find("  PgUp/PgDn        Prev/Next Screen"), std::string::npos);
  EXPECT_NE(help[11].find("ALT-S            Change Sort Order (NAME vs. ID)"), std::string::npos);
  EXPECT_NE(help[5].find("\u255F\u2500\u2500"), std::string::npos);  // separator joined to ║
  // x was ignored: the help stayed for the first Esc; the second ended the browser.
  EXPECT_NE(dumps()[2][4].find("Keys"), std::string::npos);

  const Result r = browse(3, "{F1}{Esc}{Esc}", R"(, "SYSFLAG": 0)");
  help = dump_with("Esc: Exit Help");
  EXPECT_NE(help[9].find("ALT-B            Backup Company (s) to Floppy"), std::string::npos);
  EXPECT_NE(help[11].find("ALT-R            Restore Traxpayer(s) From Floppy"), std::string::npos);
  // The screen is restored after the help.
  EXPECT_EQ(r.final_screen[4].find("Keys"), std::string::npos);
}

TEST_F(ClientBrowserTest, SortDialogKeepsTheScreenOrderAndRewritesTheFile) {
  fs::create_directories(c("TAX93"));
  Result r = browse(3, "{Alt-S}xi{Esc}");
  EXPECT_EQ(r.sort, "I");
  const auto dialog = dump_with("Currently sorting by");
  EXPECT_NE(dialog[11].find("Currently sorting by NAME"), std::string::npos);
  EXPECT_NE(dialog[15].find(" Esc:Exit "), std::string::npos);
  // SORTORDER is still "N": the list keeps its name order, and is written on leaving.
  EXPECT_EQ(testing_files::read_file(c("TAX93/Clist.DIR")),
            "3\r\n9300003S*CLIENT 1*\r\n9300006P*CLIENT 2*\r\n9300009F*CLIENT 3*\r\n");
  EXPECT_EQ(r.ids.front(), "9300003S");

  fs::remove(c("TAX93/Clist.DIR"));
  r = browse(3, "{Alt-S}{Esc}{Alt-S}n{Esc}");  // no new choice: nothing written
  EXPECT_EQ(r.sort, "N");
  EXPECT_FALSE(fs::exists(c("TAX93/Clist.DIR")));
}

class DestinationTest : public ClientBrowserTest {
 protected:
  void SetUp() override {
    ClientBrowserTest::SetUp();
    fs::create_directories(c("TAX93"));
    fs::create_directories(c("TAX94/WORK"));
    fs::create_directories(c("TAX94/ALPHA"));
  }
};

TEST_F(DestinationTest, Outcomes) {
  struct Row {
    std::string keys;
    std::string key;   // how the browser ended
    std::string dest;  // DESTDIR afterwards
    std::string created;
  };
  const std::string esc = "\x1B";
  const Row rows[] = {
      // The drive field, Enter to the subdirectory field, the list left with Esc: the work
      // path's subdirectory, accepted with Enter.
      {"{F10}{Enter}{Esc}{Enter}", std::string("\0D", 2), "C:\\TAX94\\WORK", ""},
      // An empty subdirectory names the year's folder.
      {"{F10}{Enter}{Esc}{F3}{Enter}", std::string("\0D", 2), "C:\\TAX94", ""},
      // The list's choice.
      {"{F10}{Enter}{Up}{Enter}{Enter}", std::string("\0D", 2), "C:\\TAX94\\ALPHA", ""},
      // Alt-L in the subdirectory field opens the list again.
      {"{F10}{Enter}{Esc}{Alt-L}{Up}{Enter}{Enter}", std::string("\0D", 2), "C:\\TAX94\\ALPHA", ""},
      // A new name, created on "Y".
      {"{F10}{Enter}{Esc}{F3}NEW{Enter}y", std::string("\0D", 2), "C:\\TAX94\\NEW", "TAX94/NEW"},
      // Refused: not created ("N"), then Esc in the browser.
      {"{F10}{Enter}{Esc}{F3}NEW{Enter}n{Esc}", esc, "D:\\OLD", ""},
      // Separators and dots are no subdirectory name.
      {"{F10}{Enter}{Esc}{F3}..\\X{Enter}x{Esc}", esc, "D:\\OLD", ""},
      {"{F10}{Enter}{Esc}{F3}A.B{Enter}x{Esc}", esc, "D:\\OLD", ""},
      // Esc in a field cancels the dialog and the browser goes on.
      {"{F10}{Esc}{Esc}", esc, "D:\\OLD", ""},
      {"{F10}{Enter}{Esc}{Esc}{Esc}", esc, "D:\\OLD", ""},
      // Another drive whose year folder does not exist: nothing can be created there.
      {"{F10}D{Enter}{Wait 4}{F3}NEW{Enter}y{Enter}{Esc}", esc, "D:\\OLD", ""},
      // Alt-P ends the browser.
      {"{Alt-P}", std::string("\0\x19", 2), "D:\\OLD", ""},
  };
  for (const Row& row : rows) {
    fs::remove_all(c("TAX94/NEW"));
    const Result r = browse(2, row.keys);
    EXPECT_EQ(r.key, row.key) << row.keys;
    EXPECT_EQ(r.dest, row.dest) << row.keys;
    EXPECT_EQ(fs::exists(c("TAX94/NEW")), !row.created.empty()) << row.keys;
  }
}

TEST_F(DestinationTest, TheSourceIsNoDestination) {
  // WORKPATH names last year's folder itself: refused, the browser stays.
  const Result r =
      browse(2, "{F10}{Enter}{Esc}{Enter}{Esc}", R"(, "WORKPATH": "C:\\TAX93", "TAXYEAR": "93")");
  EXPECT_EQ(r.key, "\x1B");
  EXPECT_EQ(r.dest, "D:\\OLD");
}

TEST_F(DestinationTest, DialogScreens) {
  browse(2, "{F10}{Enter}{Esc}{F3}NEW{Enter}n{Esc}");
  const auto box = dump_with("[ Files ]");
  EXPECT_NE(box[10].find("  Enter Destination Drive & Subdirectory"), std::string::npos);
  EXPECT_NE(box[12].find("  New Directory:  "), std::string::npos);
  EXPECT_NE(box[12].find("C:\\TAX94\\WORK"), std::string::npos);
  const auto list = dump_with("Esc:Exit");
  EXPECT_NE(list[14].find("ALPHA"), std::string::npos);  // the list from row 15
  EXPECT_NE(dump_with("Alt-L:List")[23].find(" Alt-L:List Directories "), std::string::npos);
  const auto ask = dump_with("Do you wish to create this Sub Directory (Y/N) _");
  EXPECT_NE(ask[14].find("Invalid Drive or Sub Directory"), std::string::npos);
}

}  // namespace
}  // namespace ts
