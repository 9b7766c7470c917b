// The field help window through whole runs of the command line: a program registered only here
// calls HELPWIND on a help library made by the test, with scripted keys and screen dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/help_window.h"
#include "common/state_block.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/help_library.h"
#include "platform/screen.h"
#include "tests/support/help_library_writer.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing::help_text;
using testing::HelpEntry;
using testing_files::read_file;
using testing_files::write_file;

std::vector<std::string> numbered_lines(int count, const std::string& title) {
  std::vector<std::string> lines;
  // The first line makes the text 36 wide.
  for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i));
  lines.front() += std::string(26, ' ') + "wide";
  lines.push_back(title);
  return lines;
}

const std::vector<HelpEntry>& help_entries() {
  static const std::vector<HelpEntry> entries = {
      {"FED00026", help_text({std::string(20, 'a'), std::string(34, 'b') + "B",
                              "c" + std::string(9, 'C'), "Title twelve"})},
      {"ABXXX005", help_text(numbered_lines(20, "Twenty lines"))},
      {"TST00234", help_text({"Short help", "Numbered"})},
      {"BIG00001", help_text(numbered_lines(69, "Seventy lines"))},
      {"ONE00001", help_text({"Only a title"})},
      {"NAR00001", help_text({"a", "b", "c", "d", "e", "f", "g", "h", "i", "T"})},
  };
  return entries;
}

// One call of HELPWIND; the library name is a copy of SCRNAME.
struct Call {
  std::string prefix;
  std::int16_t number = 0;
  std::int16_t row = 5;
  std::string fit = "Y";
};

class HelpWindowTest : public testing::TaxsuiteRunTest {
 protected:
  HelpWindowTest() : TaxsuiteRunTest("taxsuite_help_") {}

  void SetUp() override {
    TaxsuiteRunTest::SetUp();
    registry_.add("HELP", [this] {
      for (int r = 1; r <= kScreenRows; ++r) screen().print_at(r, 1, std::string(80, '.'), 0x07);
      std::string library = state().SCRNAME.str();
      for (const Call& c : calls_) {
        error_ = 99;
        HELPWIND(library, "", "", c.prefix, c.fit, c.number, c.row, error_,
                 static_cast<std::int16_t>(0x70));
      }
      library_ = library;
      restored_ = true;
      for (int r = 1; r <= kScreenRows; ++r)
        restored_ = restored_ && screen().row_text(r) == std::string(80, '.');
    });
  }
  void write_plain() { write_file(dir_ / "TAX.HLP", testing::write_plain_library(help_entries())); }

  int run(const std::vector<Call>& calls, const std::string& keys) {
    calls_ = calls;
    fs::remove_all(dumps_dir());
    return run_program("HELP", R"({"SCRNAME": "TAX.SCR"})",
                       {"--keys", keys, "--screens", dumps_dir().string()});
  }

  std::vector<Call> calls_;
  std::int16_t error_ = 0;
  std::string library_;
  bool restored_ = false;
};

// A row of dots with text (code page 437) from column col, as the dump shows it.
std::string row_with(int col, const std::string& text) {
  std::string row(80, '.');
  row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return cp437_to_utf8(row.substr(0, 80));
}

std::string frame(char l, char fill, char r, int width) {
  return std::string(1, l) + std::string(static_cast<std::size_t>(width) + 2, fill) + r;
}

TEST_F(HelpWindowTest, ASmallTextSizesAndPlacesItsWindow) {
  write_plain();
  ASSERT_EQ(run({{"FED00", 26}}, "x{PgDn}{Esc}"), 0) << err_.str() << out_.str();
  EXPECT_EQ(out_.str(), "start HELP\nend\n");
  EXPECT_EQ(error_, 0);
  EXPECT_TRUE(restored_);
  EXPECT_EQ(library_, std::string("TAX.SCR     \0", 13));
  // W = 35, P = 3: columns 21 to 59, below field row 5 from row 6 to row 14.
  const std::string bar = "\xB3";
  const std::vector<std::string> window = {
      frame('\xDA', '\xC4', '\xBF', 35),
      bar + " " + "Title twelve" + std::string(23, ' ') + " " + bar,
      frame('\xC3', '\xC4', '\xB4', 35),
      bar + " " + std::string(20, 'a') + std::string(15, ' ') + " " + bar,
      bar + " " + std::string(34, 'b') + "B" + " " + bar,
      bar + " " + "c" + std::string(9, 'C') + std::string(25, ' ') + " " + bar,
      frame('\xC3', '\xC4', '\xB4', 35),
      bar + std::string(27, ' ') + "Esc: Done" + " " + bar,
      frame('\xC0', '\xC4', '\xD9', 35),
  };
  ASSERT_EQ(dumps(), 3);  // the keys that do not act leave the window as it is
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(dump_row(n, 5), row_with(1, ""));
    for (std::size_t i = 0; i < window.size(); ++i)
      EXPECT_EQ(dump_row(n, 6 + static_cast<int>(i)), row_with(21, window[i])) << n << " " << i;
    EXPECT_EQ(dump_row(n, 15), row_with(1, ""));
  }
}

TEST_F(HelpWindowTest, PagesOfTwentyLines) {
  write_plain();
  // Field row 20: the window ends on row 19 (top 20 - 14 = 6).
  ASSERT_EQ(run({{"AB", 5, 20}}, "{PgDn}{PgDn}{PgDn}{Up}{PgUp}{Down}{Esc}"), 0) << err_.str();
  EXPECT_TRUE(restored_);
  // W = 36: columns 21 to 60; rows 6 to 19.
  const int left = 21;
  struct Shown {
    int dump;
    const char* page;
    const char* first;
    const char* last;
    const char* hint;
  };
  const Shown shown[] = {
      {1, "Page 1 of 3 ", "Line 1                          wide", "Line 8", "PgDn      \x19 "},
      {2, "Page 2 of 3 ", "Line 9", "Line 16", "PgUp/PgDn \x19\x18"},
      {3, "Page 3 of 3 ", "Line 17", "", "PgUp       \x18"},
      {4, "Page 3 of 3 ", "Line 17", "", "PgUp       \x18"},     // PgDn on the last page
      {5, "Page 2 of 3 ", "Line 16", "", "PgUp/PgDn \x19\x18"},  // Up: F = 16
      {6, "Page 1 of 3 ", "Line 1                          wide", "Line 8", "PgDn      \x19 "},
      {7, "Page 1 of 3 ", "Line 2", "Line 9", "PgDn      \x19 "},
  };
  ASSERT_EQ(dumps(), 7);
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.dump);
    EXPECT_EQ(dump_row(s.dump, 5), row_with(1, ""));
    EXPECT_EQ(dump_row(s.dump, 6), row_with(left, frame('\xDA', '\xC4', '\xBF', 36)));
    EXPECT_EQ(dump_row(s.dump, 7),
              row_with(left, "\xB3 Twenty lines" + std::string(13, ' ') + s.page + "\xB3"));
    auto text_row = [&](const std::string& t) {
      return row_with(left, "\xB3 " + (t + std::string(36 - t.size(), ' ')) + " \xB3");
    };
    EXPECT_EQ(dump_row(s.dump, 9), text_row(s.first));
    EXPECT_EQ(dump_row(s.dump, 16), text_row(s.last));
    EXPECT_EQ(dump_row(s.dump, 18), row_with(left, "\xB3 " + std::string(s.hint) +
                                                       std::string(15, ' ') + "Esc: Done \xB3"));
    EXPECT_EQ(dump_row(s.dump, 19), row_with(left, frame('\xC0', '\xC4', '\xD9', 36)));
    EXPECT_EQ(dump_row(s.dump, 20), row_with(1, ""));
  }
}

TEST_F(HelpWindowTest, KeysAndPlacement) {
  write_plain();
  struct Case {
    Call call;
    int top;            // the frame's first row
    const char* title;  // row top + 1 from column left + 2
    int left;
  };
  const Case cases[] = {
      // Number 1234 keeps its last three digits; P = 1 below field row 10.
      {{"TST00", 1234, 10}, 11, "Numbered", 34},
      // Field row 18 with P = 1: 19 > 18, so still below.
      {{"TST00", 234, 18}, 19, "Numbered", 34},
      // P = 8 at field row 13: no room below (12), above from row 13 - 14 < 1: the centre.
      {{"AB", 5, 13}, 6, "Twenty lines", 21},
      // Without the fit flag: columns 9 to 72.
      {{"AB", 5, 3, "N"}, 6, "Twenty lines", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call.prefix + std::to_string(c.call.row));
    ASSERT_EQ(run({c.call}, "{Esc}"), 0) << err_.str();
    EXPECT_EQ(dump_row(1, c.top - 1).substr(0, 80), row_with(1, "")) << c.top;
    EXPECT_NE(dump_row(1, c.top), row_with(1, ""));
    EXPECT_EQ(dump_row(1, c.top + 1).find(cp437_to_utf8(c.title)),
              dump_row(1, c.top + 1).find("\xE2\x94\x82") + 4)
        << dump_row(1, c.top + 1);
    EXPECT_EQ(dump_row(1, c.top).find("\xE2\x94\x8C"), static_cast<std::size_t>(c.left - 1));
    EXPECT_TRUE(restored_);
  }
}

TEST_F(HelpWindowTest, LastPageOfALongTextAndTheNotFoundWindow) {
  write_plain();
  // 69 body lines: the first 60 are kept, the title is the text's last line; 8 pages.
  std::string keys;
  for (int i = 0; i < 8; ++i) keys += "{PgDn}";
  keys += "{Down}{Esc}";
  ASSERT_EQ(run({{"BIG00", 1}}, keys), 0) << err_.str();
  ASSERT_EQ(dumps(), 10);
  // F = 57 after seven PgDn; an eighth PgDn and Down do nothing.
  for (int n = 8; n <= 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NE(dump_row(n, 7).find("Seventy lines "), std::string::npos) << dump_row(n, 7);
    EXPECT_NE(dump_row(n, 7).find(" Page 8 of 8 \xE2\x94\x82"), std::string::npos);
    EXPECT_NE(dump_row(n, 9).find("Line 57 "), std::string::npos);
    EXPECT_NE(dump_row(n, 12).find("Line 60 "), std::string::npos);
    EXPECT_EQ(dump_row(n, 13).find("Line"), std::string::npos);
  }

  // A missing key and a text that is only a title: the not-found window, W = 42, P = 2.
  for (const Call& call : {Call{"NOPE", 1}, Call{"ONE00", 1}}) {
    SCOPED_TRACE(call.prefix);
    ASSERT_EQ(run({call}, "{PgDn}{Esc}"), 0) << err_.str();
    EXPECT_EQ(error_, 0);
    EXPECT_TRUE(restored_);
    ASSERT_EQ(dumps(), 2);
    EXPECT_EQ(dump_row(1, 6), row_with(18, frame('\xDA', '\xC4', '\xBF', 42)));
    EXPECT_EQ(dump_row(1, 7), row_with(18, "\xB3 Help Display" + std::string(31, ' ') + "\xB3"));
    EXPECT_EQ(dump_row(1, 9), row_with(18, "\xB3 Help not available for this field." +
                                               std::string(9, ' ') + "\xB3"));
    EXPECT_EQ(dump_row(1, 13), row_with(18, frame('\xC0', '\xC4', '\xD9', 42)));
  }
}

TEST_F(HelpWindowTest, ACompressedLibraryShowsWhatThePlainOneShows) {
  write_plain();
  const std::string keys = "{PgDn}{Down}{Esc}";
  ASSERT_EQ(run({{"AB", 5, 20}, {"FED00", 26}}, keys + "{Esc}"), 0) << err_.str();
  std::vector<std::string> plain;
  for (int n = 1; n <= dumps(); ++n)
    plain.push_back(read_file(dir_ / "dumps" / ("screen-000" + std::to_string(n) + ".txt")));
  ASSERT_EQ(plain.size(), 4u);

  const testing::HelpLibraryFiles compressed = testing::write_compressed_library(help_entries());
  write_file(dir_ / "TAX.HLP", compressed.hlp);
  write_file(dir_ / "TAX.TBL", compressed.tbl);
  ASSERT_EQ(run({{"AB", 5, 20}, {"FED00", 26}}, keys + "{Esc}"), 0) << err_.str();
  ASSERT_EQ(dumps(), 4);
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(read_file(dir_ / "dumps" / ("screen-000" + std::to_string(n) + ".txt")), plain[n - 1])
        << n;

  // Without its table the library cannot be read: nothing is shown, the status comes back.
  fs::remove(dir_ / "TAX.TBL");
  ASSERT_EQ(run({{"AB", 5, 20}}, ""), 0) << err_.str();
  EXPECT_EQ(error_, -3);
  EXPECT_EQ(dumps(), 0);
}

TEST_F(HelpWindowTest, AMissingOrDamagedLibraryShowsNothing) {
  ASSERT_EQ(run({{"FED00", 26}}, ""), 0) << err_.str();
  EXPECT_EQ(error_, -2);
  EXPECT_EQ(dumps(), 0);
  EXPECT_TRUE(restored_);

  std::string damaged = testing::write_plain_library(help_entries());
  damaged.resize(damaged.size() - 900);  // the last texts cut short
  write_file(dir_ / "TAX.HLP", damaged);
  ASSERT_EQ(run({{"BIG00", 1}}, ""), 0) << err_.str();
  EXPECT_EQ(error_, -5);
  EXPECT_EQ(dumps(), 0);
}

TEST_F(HelpWindowTest, ANarrowWindowLeavesNothingBehind) {
  write_plain();
  // W = 1, columns 38 to 42: "Esc: Done", the page text and the hint reach past the frame.
  ASSERT_EQ(run({{"NAR00", 1}}, "{PgDn}{Esc}"), 0) << err_.str();
  EXPECT_EQ(dump_row(1, 18), row_with(32, "Esc: DonPgDn      \x19 "));
  EXPECT_EQ(dump_row(2, 7), row_with(30, "Page 2 of 2 \xB3"));
  EXPECT_TRUE(restored_);
}

TEST_F(HelpWindowTest, DamagedLibrariesOfTheFuzzCorpus) {
  // Each input of the reader's corpus holds a key, a table file and a library (help_library_fuzz).
  const fs::path corpus =
      fs::path(__FILE__).parent_path().parent_path() / "fuzz" / "corpus" / "help_library";
  int runs = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string input = read_file(entry.path());
    if (input.size() < 4) continue;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(input[i]); };
    std::size_t at = 4;
    const std::size_t key_size = std::min<std::size_t>(byte(3), input.size() - at);
    const std::string key = input.substr(at, key_size);
    at += key_size;
    const std::size_t table_size =
        std::min<std::size_t>(byte(1) | (std::size_t{byte(2)} << 8), input.size() - at);
    fs::remove(dir_ / "TAX.TBL");
    if ((byte(0) & 1) != 0) write_file(dir_ / "TAX.TBL", input.substr(at, table_size));
    write_file(dir_ / "TAX.HLP", input.substr(at + table_size));
    Call call{"FED00", 26};
    if (key.size() == 8 && std::all_of(key.begin() + 5, key.end(), ::isdigit))
      call = {key.substr(0, 5), static_cast<std::int16_t>(std::stoi(key.substr(5)))};
    reset_help_libraries();
    ASSERT_EQ(run({call}, "{Esc}"), 0) << err_.str() << out_.str();
    EXPECT_TRUE(restored_);
    ++runs;
  }
  EXPECT_GT(runs, 0);
}

}  // namespace
}  // namespace ts
