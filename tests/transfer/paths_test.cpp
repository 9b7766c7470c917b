// Path joining, full paths and the directory list, inside a program on drives mapped to test
// folders, with scripted keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/file_services.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "tests/transfer/transfer_run_fixture.h"
#include "transfer/paths/paths.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

class PathsTest : public TransferRunTest {
 protected:
  void TearDown() override {
    set_program_directories({});
    TransferRunTest::TearDown();
  }

  struct ViewResult {
    int rows = 0, top = 0, col = 0, key = -5;
    std::string path, name;
    std::vector<std::string> screen_rows;  // rows 1 to 25 after the list
  };
  // VIEWDIR of `path` with the keys given, name `name` on entry.
  ViewResult view(std::string path, const std::string& keys, std::string name = "", int rows = 0,
                  int top = 0, int col = 0) {
    ViewResult r;
    r.rows = rows;
    r.top = top;
    r.col = col;
    r.path = std::move(path);
    r.name = std::move(name);
    EXPECT_EQ(run(
                  [&] {
                    VIEWDIR(r.rows, 0x70, 0x1F, r.path, r.top, r.col, r.key, r.name);
                    for (int i = 1; i <= 25; ++i) r.screen_rows.push_back(screen().row_text(i));
                  },
                  R"({"FRAMEATTR": 31, "HIFG": 15, "HIBG": 1})", {"--keys", keys}),
              0)
        << out_.str() << err_.str();
    return r;
  }
  void make_dirs_in(const std::string& parent, const std::vector<std::string>& names) {
    for (const auto& n : names) fs::create_directories(c(parent) / n);
  }
};

TEST_F(PathsTest, DirfmtAndFullPath) {
  fs::create_directories(c("TAX94"));
  run_ok(
      [] {
        EXPECT_EQ(DIRFMT("C:\\TAX94"), "C:\\TAX94\\");
        EXPECT_EQ(DIRFMT("C:\\TAX94\\"), "C:\\TAX94\\");
        EXPECT_EQ(DIRFMT(""), "\\");
        // At the root: one backslash between the root and the name.
        EXPECT_EQ(FULLPATH("DATA"), "C:\\DATA");
        EXPECT_EQ(FULLPATH("   "), "D:\\PREV");
        EXPECT_EQ(FULLPATH(""), "D:\\PREV");
        EXPECT_EQ(FULLPATH("\\TAX94"), "C:\\TAX94");
        EXPECT_EQ(FULLPATH("d:\\x"), "d:\\x");
        change_dir("C:\\TAX94");
        EXPECT_EQ(FULLPATH("DATA"), "C:\\TAX94\\DATA");
        select_drive('D');
        EXPECT_EQ(FULLPATH("\\A"), "D:\\A");
        EXPECT_EQ(FULLPATH("A"), "D:\\A");
      },
      R"({"PATHSTR": "D:\\PREV"})");
}

TEST_F(PathsTest, ListShowsSortedSubdirectoriesAndEnterChoosesOne) {
  make_dirs_in("TAX", {"ZULU", "ALPHA", "MIKE"});
  fs::create_directories(c("TAX/.HIDDEN"));
  testing_files::write_file(c("TAX/FILE.TXT"), "x");
  const ViewResult r = view("C:\\TAX", "{Down}{Enter}");
  EXPECT_EQ(r.key, 13);
  EXPECT_EQ(r.name, "C:\\TAX\\MIKE");
  EXPECT_EQ(r.rows, 10);  // the defaults written back
  EXPECT_EQ(r.top, 5);
  EXPECT_EQ(r.col, 33);
  // The frame from row 4, column 32 to row 8, column 46, around three entries.
  EXPECT_EQ(r.screen_rows[3].substr(31, 15),
            "\xC9\xCD"
            "Directories\xCD\xBB");
  EXPECT_EQ(r.screen_rows[4].substr(31, 15),
            "\xBA"
            "ALPHA        \xBA");
  EXPECT_EQ(r.screen_rows[5].substr(32, 13), "MIKE         ");
  EXPECT_EQ(r.screen_rows[6].substr(32, 13), "ZULU         ");
  EXPECT_EQ(r.screen_rows[7].substr(31, 15),
            "\xC8\xCD\xCD"
            "Esc:Exit\xCD\xCD\xCD\xBC");
  EXPECT_EQ(r.screen_rows[23].substr(1, 3), "\xCD\xCD\xCD");  // the message row redrawn
}

TEST_F(PathsTest, KeysMoveTheHighlightWithinTheList) {
  std::vector<std::string> names;
  for (char ch = 'A'; ch < 'A' + 20; ++ch) names.push_back(std::string(1, ch) + "DIR");
  make_dirs_in("TAX", names);
  struct Row {
    std::string keys;
    std::string chosen;
    std::string first_row;  // the entry on the list's first row
  };
  const Row rows[] = {
      {"{PgDn}{Enter}", "NDIR", "HDIR"},              // 14th entry at the bottom of 7 rows
      {"{Up}{Enter}", "ADIR", "ADIR"},                // stays on the first
      {"{PgDn}{PgDn}{PgDn}{Enter}", "TDIR", "NDIR"},  // held at the last
      {"{PgDn}{PgUp}{Enter}", "ADIR", "ADIR"},
      {"z{Enter}", "ADIR", "ADIR"},  // no entry begins with Z
      {"k{Enter}", "KDIR", "EDIR"},
      {"{PgDn}{PgDn}c{Enter}", "CDIR", "CDIR"},  // the search wraps to the start
      {"{F1}{Enter}", "ADIR", "ADIR"},
  };
  for (const Row& row : rows) {
    const ViewResult r = view("C:\\TAX", row.keys, "", 7, 3, 10);
    EXPECT_EQ(r.key, 13) << row.keys;
    EXPECT_EQ(r.name, "C:\\TAX\\" + row.chosen) << row.keys;
    EXPECT_EQ(r.screen_rows[2].substr(9, 13), row.first_row + std::string(9, ' ')) << row.keys;
  }
}

TEST_F(PathsTest, NameOnEntryIsHighlightedAndEscLeavesNameAlone) {
  make_dirs_in("TAX", {"ALPHA", "BRAVO", "CHARLIE"});
  ViewResult r = view("C:\\TAX", "{Enter}", "bravo");
  EXPECT_EQ(r.name, "C:\\TAX\\BRAVO");
  r = view("C:\\TAX", "{Down}{Esc}", "bravo");
  EXPECT_EQ(r.key, 27);
  EXPECT_EQ(r.name, "bravo");
}

TEST_F(PathsTest, EmptyPathListsTheCurrentDirectory) {
  make_dirs_in("", {"ONE"});
  const ViewResult r = view("", "{Enter}");
  EXPECT_EQ(r.path, "\\");
  EXPECT_EQ(r.name, "\\ONE");
}

TEST_F(PathsTest, NoDirectoriesBoxStaysWithTheMessage) {
  make_dirs_in("TAX", {"TAXPROG"});
  set_program_directories({"TAXPROG"});
  const ViewResult r = view("C:\\TAX", "x", "keep");
  EXPECT_EQ(r.key, -5);  // not changed
  EXPECT_EQ(r.name, "keep");
  EXPECT_EQ(r.screen_rows[3].substr(31, 18), "\xC9" + std::string(16, '\xCD') + "\xBB");
  EXPECT_EQ(r.screen_rows[4].substr(31, 18), "\xBA No Directories \xBA");
  EXPECT_NE(r.screen_rows[23].find("Reading Directory Entries"), std::string::npos);
  EXPECT_EQ(speaker().tones().size(), 1U);  // the beep
  // A directory of no subdirectories at all, and the three seconds passing without a key.
  const ViewResult empty = view("C:\\TAX\\TAXPROG", "{Wait 4}");
  EXPECT_EQ(empty.screen_rows[4].substr(31, 18), "\xBA No Directories \xBA");
}

}  // namespace
}  // namespace ts
