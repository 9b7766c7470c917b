#include "platform/help_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos.h"
#include "platform/platform_reset.h"
#include "tests/support/help_library_writer.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing::HelpEntry;
using testing_files::write_file;

TEST(HelpKeyHash, ExamplesAndTheClosingNul) {
  EXPECT_EQ(help_key_hash("A") & 0x7FFF, 65);
  EXPECT_EQ(help_key_hash("AB") & 0x7FFF, 1106);
  EXPECT_EQ(help_key_hash("FED00026") & 0x7FFF, 13142);
  EXPECT_EQ(help_key_hash(std::string("FED00026\0", 9)), help_key_hash("FED00026"));
  // Key bytes are signed: 0x80 adds -128.
  EXPECT_EQ(help_key_hash("\x80"), 0xFF80);
  EXPECT_EQ(help_key_hash("A\x80") & 0x7FFF, (16 * 65 - 128) & 0x7FFF);
}

TEST(HelpFileName, ExtensionReplacedOrAppended) {
  EXPECT_EQ(help_file_name(std::string("TAX.SCR     \0junk", 17), ".hlp"), "TAX.hlp");
  EXPECT_EQ(help_file_name("C:\\APP.DIR\\TAX", ".hlp"), "C:\\APP.DIR\\TAX.hlp");
  EXPECT_EQ(help_file_name("CDIAG.HLP", ".tbl"), "CDIAG.tbl");
}

class HelpLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_platform();
    dir_ = testing_files::fresh_test_dir("taxsuite_hlp_");
    dos().set_drive_option("C=" + dir_.string());
  }
  void TearDown() override {
    reset_platform();
    fs::remove_all(dir_);
  }

  // One HLPREAD into a buffer of `room` blanks; the characters read come back in `text`.
  std::int16_t read(const std::string& library, const std::string& key, std::int16_t status,
                    std::int16_t& lines, std::string& text, std::size_t room = 480) {
    std::string buffer(room, ' ');
    HLPREAD(library, key, buffer, lines, status);
    text = buffer;
    return status;
  }

  fs::path dir_;
};

TEST_F(HelpLibraryTest, ReadsInBlocksAndContinues) {
  const std::string text = "one\ntwo\nthree\nlast line without its line feed";
  const std::vector<HelpEntry> entries = {{"K1", text}, {"K2", "x\n"}};
  write_file(dir_ / "P.HLP", testing::write_plain_library(entries, 1));
  const testing::HelpLibraryFiles compressed = testing::write_compressed_library(entries, 3);
  write_file(dir_ / "Z.HLP", compressed.hlp);
  write_file(dir_ / "Z.TBL", compressed.tbl);

  for (const char* library : {"P", "Z.XXX"}) {
    SCOPED_TRACE(library);
    std::int16_t lines = 2;
    std::string got;
    // Two lines, then a buffer of 8 filled before the line limit, then the rest.
    EXPECT_EQ(read(library, "K1", 0, lines, got), 1);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(got.substr(0, 7), "onetwo ");
    lines = 8;
    EXPECT_EQ(read(library, "K1", 1, lines, got, 8), -11);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(got, "threelas");
    lines = 8;
    // The last line has no line feed: its characters are read, the line is not counted.
    EXPECT_EQ(read(library, "ignored", -11, lines, got), 0);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(got.substr(0, 30), "t line without its line feed  ");
    // Nothing is left to continue; the next text starts afresh.
    EXPECT_EQ(read(library, "K1", 1, lines, got), -10);
    EXPECT_EQ(lines, 0);
    lines = 8;
    EXPECT_EQ(read(library, std::string("K2\0", 3), 0, lines, got), 0);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(got[0], 'x');
    EXPECT_EQ(read(library, "K3", 0, lines, got), -1);
  }
}

TEST_F(HelpLibraryTest, OpenLibrariesAndClosing) {
  for (const char* name : {"A.HLP", "B.HLP", "C.HLP"})
    write_file(dir_ / name, testing::write_plain_library({{"K", "t\n"}}));
  std::int16_t lines = 8;
  std::string got;
  EXPECT_EQ(read("A", "K", 0, lines, got), 0);
  EXPECT_EQ(read("B", "K", 0, lines, got), 0);
  EXPECT_EQ(read("C", "K", 0, lines, got), -4);
  // A library already open is read from memory: its file may be gone.
  fs::remove(dir_ / "A.HLP");
  EXPECT_EQ(read("a.hlp", "K", 0, lines, got), 0);
  std::int16_t status = 5;
  HLPCLOSE("A", status);
  EXPECT_EQ(status, 0);
  HLPCLOSE("A", status);
  EXPECT_EQ(status, -9);
  EXPECT_EQ(read("A", "K", 0, lines, got), -2);
  EXPECT_EQ(read("C", "K", 0, lines, got), 0);
  HLPCLOSE("B", status);
  EXPECT_EQ(read("", "K", 0, lines, got), -2);
  EXPECT_EQ(read("..\\..\\ETC", "K", 0, lines, got), -2);
}

// A closed library is kept for the next lookup of the run, but a library or table file written,
// replaced or removed since is read again.
TEST_F(HelpLibraryTest, ClosedLibraryKeptUntilItsFilesChange) {
  std::int16_t lines = 8;
  std::int16_t status = 0;
  std::string got;
  write_file(dir_ / "P.HLP", testing::write_plain_library({{"K", "old\n"}}));
  EXPECT_EQ(read("P", "K", 0, lines, got), 0);
  EXPECT_EQ(got.substr(0, 4), "old ");
  HLPCLOSE("P", status);
  EXPECT_EQ(read("P", "K", 0, lines, got), 0);
  EXPECT_EQ(got.substr(0, 4), "old ");
  HLPCLOSE("P", status);
  write_file(dir_ / "P.HLP", testing::write_plain_library({{"K", "newer\n"}}));
  EXPECT_EQ(read("P", "K", 0, lines, got), 0);
  EXPECT_EQ(got.substr(0, 6), "newer ");
  HLPCLOSE("P", status);
  // Closed means closed: nothing to continue, whatever is kept.
  EXPECT_EQ(read("P", "K", 1, lines, got), -10);
  fs::remove(dir_ / "P.HLP");
  EXPECT_EQ(read("P", "K", 0, lines, got), -2);

  // A compressed library whose table file is replaced decodes by the new table.
  const std::string text = "abcabc\n";
  const testing::HelpLibraryFiles first = testing::write_compressed_library({{"K", text}});
  write_file(dir_ / "Z.HLP", first.hlp);
  write_file(dir_ / "Z.TBL", first.tbl);
  EXPECT_EQ(read("Z", "K", 0, lines, got), 0);
  EXPECT_EQ(got.substr(0, 6), "abcabc");
  HLPCLOSE("Z", status);
  write_file(dir_ / "Z.TBL", testing::write_compressed_library({{"K", "zyxwvutsrqponm\n"}}).tbl);
  const std::int16_t again = read("Z", "K", 0, lines, got);
  EXPECT_TRUE(again != 0 || got.substr(0, 6) != "abcabc");
  HLPCLOSE("Z", status);
  fs::remove(dir_ / "Z.TBL");
  EXPECT_EQ(read("Z", "K", 0, lines, got), -3);
}

TEST_F(HelpLibraryTest, DamagedLibrariesGiveAStatus) {
  const std::string good = testing::write_plain_library({{"K", "text\n"}}, 1);
  const testing::HelpLibraryFiles packed = testing::write_compressed_library({{"K", "text\n"}}, 1);
  struct Case {
    const char* what;
    std::string hlp;
    std::string tbl;  // "-" for no table file
    std::int16_t status;
  };
  auto with = [](std::string bytes, std::size_t at, std::string part) {
    bytes.replace(at, part.size(), part);
    return bytes;
  };
  const Case cases[] = {
      {"empty file", "", "-", -5},
      {"no slots", with(good, 1, std::string(2, '\0')), "-", -5},
      {"slot table past the end", with(good, 1, "\xFF\x00"), "-", -5},
      {"chain past the end", with(good, 7, "\xFF\x7F"), "-", -5},
      {"chain before the file's start", with(good, 7, std::string("\0\x80", 2)), "-", -5},
      {"key without its end", good.substr(0, 10), "-", -5},
      {"text offset past the end", with(good, 11, "\xFF\xFF\x7F"), "-", -5},
      {"text longer than the file", with(good, 15, "\xFF\x7F"), "-", -5},
      {"no table file", packed.hlp, "-", -3},
      {"table shorter than its header", packed.hlp, packed.tbl.substr(0, 100), -6},
      {"decoding data cut", packed.hlp, packed.tbl.substr(0, packed.tbl.size() - 1), -6},
      {"context of 128 or more", with(packed.hlp, 17, "\xC1"), packed.tbl, -6},
      {"bit stream past the end", packed.hlp.substr(0, packed.hlp.size() - 1), packed.tbl, -6},
      {"symbol past the data", packed.hlp, with(packed.tbl, 2 + 2 * 't', "\xFF\xFF"), -6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_help_libraries();
    write_file(dir_ / "D.HLP", c.hlp);
    fs::remove(dir_ / "D.TBL");
    if (c.tbl != "-") write_file(dir_ / "D.TBL", c.tbl);
    std::int16_t lines = 8;
    std::string got;
    EXPECT_EQ(read("D", "K", 0, lines, got), c.status);
  }
}

// A bucket entry is signed: a base past the chains with a negative entry leads back to them.
TEST_F(HelpLibraryTest, NegativeBucketOffsetFromTheBase) {
  std::string hlp = testing::write_plain_library({{"K", "text\n"}}, 1);
  hlp.replace(3, 4, std::string("\x6D\0\0\0", 4));  // base 9 + 100
  hlp.replace(7, 2, "\x9C\xFF");                    // -100
  write_file(dir_ / "N.HLP", hlp);
  std::int16_t lines = 8;
  std::string got;
  EXPECT_EQ(read("N", "K", 0, lines, got), 0);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(got.substr(0, 5), "text ");
}

}  // namespace
}  // namespace ts
