/*
 * Tests the screen library from the decoding of single planes up to whole screens drawn on the
 * cell array. Libraries are built in memory by a writer that takes a screen description, then
 * opened through a replaced opener and shown by name, and the cells are compared with the
 * description. Other tests damage, truncate or block the bytes and expect a definite status with
 * nothing drawn. An open library is shared state: each SLBSHOW works on the one opened last.
 */
#include "common/screen_library.h"

#include "common/open_screen_library.h"
#include "common/reset_all.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/slb_writer.h"

namespace ts {
namespace {

using test::SlbMethod;
using test::SlbPlaneCoding;
using test::SlbScreenSpec;
using Bytes = std::vector<std::uint8_t>;

// A memory library that can be told to fail reads from a given offset on.
class TestSource : public SlbSource {
 public:
  TestSource(Bytes bytes, std::uint32_t fail_from, std::uint32_t fail_to, SlbStatus fail_status)
      : bytes_(std::move(bytes)),
        fail_from_(fail_from),
        fail_to_(fail_to),
        fail_status_(fail_status) {}
  SlbRead read(std::uint32_t offset, std::size_t count) override {
    // True when the read overlaps the half-open failing range. With fail_from 10 and fail_to 11, a
    // read of 22 bytes from 0 fails, while one starting at 11 succeeds. A failed read returns its
    // status and no bytes.
    if (offset < fail_to_ && offset + count > fail_from_) return {{}, fail_status_};
    // Reads past the end are left to the memory source, so shortened libraries need no handling
    // here.
    return SlbMemorySource(bytes_).read(offset, count);
  }

 private:
  Bytes bytes_;
  std::uint32_t fail_from_;
  std::uint32_t fail_to_;
  SlbStatus fail_status_;
};

// Library files by DOS name, in memory; the screen is a plain cell array.
class ScreenLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all();
    // The opener captures the fixture, so it must not be called once the fixture is gone. A name
    // missing from the map stands for a missing file.
    screen_library().set_opener([this](std::string_view name) -> SlbOpened {
      auto it = files.find(std::string(name));
      if (it == files.end()) return {nullptr, SLB_NOT_OPEN};
      // The failure limits and the bytes are copied here. A test that changes them must open the
      // library again before the change has any effect.
      return {std::make_unique<TestSource>(it->second, fail_from, fail_to, fail_status), SLB_OK};
    });
  }
  void TearDown() override { reset_all(); }

  // Stores and reopens the library on each call, so changed bytes are not hidden by one opened
  // earlier. Row and column 0 ask for the position stored in the screen.
  SlbStatus show_in(const Bytes& library, int row, int col, std::string_view name) {
    files["TAX.SLB"] = library;
    EXPECT_EQ(SLBOPEN("TAX.SLB"), SLB_OK);
    return SLBSHOW(row, col, name);
  }

  // Compares each cell with the description, whose planes run row by row. If the screen has a
  // colour map, attributes 1 to 20 are translated through it, or through colors when given.
  void expect_shown(const SlbScreenSpec& s, int row, int col,
                    const std::array<std::uint8_t, 20>* colors = nullptr) {
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const auto i = static_cast<std::size_t>(y * s.width + x);
        std::uint8_t attr = s.attrs[i];
        // Colour numbers start at 1 and the table at 0, so number 3 takes entry 2. Attributes such
        // as 0 and 4Fh pass unchanged.
        if (s.color_map && attr >= 1 && attr <= 20)
          attr = (colors ? *colors : *s.color_map)[attr - 1u];
        ASSERT_EQ(screen().cell(row + y, col + x), (Cell{s.chars[i], attr}))
            << "row " << row + y << " col " << col + x;
      }
  }

  std::map<std::string, Bytes> files;
  std::uint32_t fail_from = UINT32_MAX;  // reads that touch [fail_from, fail_to) fail
  std::uint32_t fail_to = UINT32_MAX;
  SlbStatus fail_status = SLB_OK;
};

const ScreenImage blank_screen = Screen().cells();

TEST_F(ScreenLibraryTest, EveryCodingMethodShowsExactlyItsCells) {
  const std::vector<SlbPlaneCoding> codings = {
      {SlbMethod::raw, 0, 0},
      {SlbMethod::runs, 0, 0},
      {SlbMethod::byte_marker, 0, 0x00FF},
      {SlbMethod::byte_marker, 2, 0x0020},  // the marker is also a common value: blanks
      {SlbMethod::word_marker, 2, 0x1B1B},
      {SlbMethod::word_marker, 7, 0x2041},  // a later method byte, marker bytes found in the data
  };
  // All 36 pairs are tried, because the planes of a screen are decoded in sequence and a wrong end
  // of the first would spoil the second.
  for (const SlbPlaneCoding& chars : codings)
    for (const SlbPlaneCoding& attrs : codings) {
      SCOPED_TRACE(testing::Message() << "methods " << int(chars.method) << "/" << int(attrs.method)
                                      << " marker " << chars.marker << "/" << attrs.marker);
      // At row 4, column 20 this size covers rows 4 to 12 and columns 20 to 56, so the three cells
      // checked last lie just outside it.
      SlbScreenSpec s = test::slb_pattern_screen("PRINT1", 37, 9);
      s.row = 4;
      s.col = 20;
      s.char_coding = chars;
      s.attr_coding = attrs;
      reset_screen();
      ASSERT_EQ(show_in(test::slb_build({s}).bytes, 0, 0, "PRINT1"), SLB_OK);
      expect_shown(s, 4, 20);
      EXPECT_EQ(screen().cell(3, 20), Cell{}) << "row above untouched";
      EXPECT_EQ(screen().cell(4, 57), Cell{}) << "column right of it untouched";
      EXPECT_EQ(screen().cell(13, 20), Cell{}) << "row below untouched";
    }
}

TEST_F(ScreenLibraryTest, FullScreenAndEmptyScreen) {
  SlbScreenSpec full = test::slb_pattern_screen("FULL", 80, 25);
  full.char_coding = {SlbMethod::byte_marker, 0, 0x00FF};
  // A screen without cells is valid: showing it succeeds and leaves the full screen as it was.
  SlbScreenSpec empty = test::slb_pattern_screen("EMPTY", 0, 0);
  const Bytes lib = test::slb_build({full, empty}).bytes;
  ASSERT_EQ(show_in(lib, 0, 0, "FULL"), SLB_OK);
  expect_shown(full, 1, 1);
  const ScreenImage before = screen().save();
  EXPECT_EQ(SLBSHOW(0, 0, "EMPTY"), SLB_OK);
  EXPECT_EQ(screen().cells(), before);
}

// Planes written byte by byte: method byte, 16-bit length, data.
TEST(ScreenLibraryPlane, DecodesEachMethod) {
  struct Case {
    const char* what;
    Bytes plane;
    std::size_t cells;
    Bytes values;
  };
  // The length is stored low byte first and includes the marker word. In method 1 a byte with the
  // high bit set is a value followed by its repeat count: 41h, C1h 03h, 42h gives one A, three
  // more, then B. In the marked methods a marker word with a zero high byte is a one-byte marker,
  // otherwise a pair; FFh 05h 20h gives five blanks. Half a pair stands for itself.
  const std::vector<Case> cases = {
      {"method 0", {0, 3, 0, 'x', 'y', 'z'}, 3, {'x', 'y', 'z'}},
      {"method 0, more bytes than cells", {0, 3, 0, 'x', 'y', 'z'}, 2, {'x', 'y'}},
      {"method 1 run", {1, 4, 0, 0x41, 0xC1, 0x03, 0x42}, 5, {'A', 'A', 'A', 'A', 'B'}},
      {"method 1 count 0 gives nothing", {1, 4, 0, 0xC1, 0x00, 0x42, 0x43}, 2, {'B', 'C'}},
      {"method 2 byte marker",
       {2, 6, 0, 0xFF, 0x00, 0xFF, 0x05, 0x20, 0x41},
       6,
       {' ', ' ', ' ', ' ', ' ', 'A'}},
      {"method 2 pair marker",
       {2, 7, 0, 0x1B, 0x1B, 0x1B, 0x1B, 0x03, 0x2A, 0x1B},
       4,
       {'*', '*', '*', 0x1B}},
      {"method 9 pair marker, lone low byte is itself",
       {9, 6, 0, 0x1B, 0x1B, 0x1B, 0x41, 0x1B, 0x42},
       4,
       {0x1B, 0x41, 0x1B, 0x42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t pos = 0;
    Bytes out;
    ASSERT_TRUE(slb_decode_plane(c.plane, pos, c.cells, out));
    EXPECT_EQ(out, c.values);
    // The position moves past the whole plane even if fewer cells were wanted, so that the next
    // plane starts at the right byte.
    EXPECT_EQ(pos, c.plane.size());
  }
}

TEST(ScreenLibraryPlane, RefusesPlanesThatRunPastTheBodyOrFallShort) {
  // Three cells are asked for each time. The first two planes fail on their length alone; the
  // others have a length that fits but end inside a marker or run, or before the third value.
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"no length", {0, 3}},
      {"length past the body", {0, 9, 0, 'x', 'y', 'z'}},
      {"too few values", {0, 2, 0, 'x', 'y'}},
      {"method 1 run without its count", {1, 2, 0, 0x41, 0xC1}},
      {"byte marker without count and value", {2, 4, 0, 0xFF, 0x00, 0x41, 0xFF}},
      {"pair marker without its value", {2, 5, 0, 0x1B, 0x1B, 0x1B, 0x1B, 0x03}},
      {"marked method without its marker word", {2, 1, 0, 0xFF}},
      {"runs of more values than cells still give too few after", {1, 1, 0, 0x41}},
  };
  for (const auto& [what, plane] : cases) {
    SCOPED_TRACE(what);
    std::size_t pos = 0;
    Bytes out;
    EXPECT_FALSE(slb_decode_plane(plane, pos, 3, out));
  }
}

// The name asked for is turned to upper case, the stored one is not. A screen stored as print4
// therefore cannot be reached by any spelling. Neither a shorter name nor one with a trailing
// blank matches.
TEST_F(ScreenLibraryTest, NamesAreLookedUpInUpperCaseExactly) {
  SlbScreenSpec print3 = test::slb_pattern_screen("PRINT3", 2, 1);
  SlbScreenSpec lower = test::slb_pattern_screen("print4", 2, 1);
  SlbScreenSpec print = test::slb_pattern_screen("PRINT", 2, 1);
  SlbScreenSpec first = test::slb_pattern_screen("TWICE", 1, 1);
  SlbScreenSpec second = test::slb_pattern_screen("TWICE", 1, 1);
  first.chars = {'1'};
  second.chars = {'2'};
  SlbScreenSpec accented = test::slb_pattern_screen("\x82T", 1, 1);  // e-acute stays as it is
  files["TAX.SLB"] = test::slb_build({print3, lower, print, first, second, accented}).bytes;
  ASSERT_EQ(SLBOPEN("TAX.SLB"), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "print3"), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "Print3"), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "print4"), SLB_NOT_FOUND);
  EXPECT_EQ(SLBSHOW(0, 0, "PRINT4"), SLB_NOT_FOUND);
  EXPECT_EQ(SLBSHOW(0, 0, "PRIN"), SLB_NOT_FOUND);
  EXPECT_EQ(SLBSHOW(0, 0, "PRINT3 "), SLB_NOT_FOUND);
  EXPECT_EQ(SLBSHOW(0, 0, "\x82t"), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "NOSUCH"), SLB_NOT_FOUND);
  EXPECT_EQ(SLBSHOW(0, 0, ""), SLB_NOT_FOUND);
  ASSERT_EQ(SLBSHOW(0, 0, "twice"), SLB_OK);
  EXPECT_EQ(screen().cell(1, 1).ch, '1') << "the first match wins";
}

TEST_F(ScreenLibraryTest, PositionGivenOrStored) {
  SlbScreenSpec s = test::slb_pattern_screen("POS", 10, 3);
  s.row = 7;
  s.col = 30;
  const Bytes lib = test::slb_build({s}).bytes;
  struct Case {
    int row, col, top, left;
  };
  // Row and column are decided separately: a 0 takes the stored value, anything else replaces it.
  // So 5,0 gives row 5 with the stored column 30.
  for (const Case c : {Case{0, 0, 7, 30}, Case{5, 0, 5, 30}, Case{0, 2, 7, 2}, Case{1, 1, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    reset_screen();
    ASSERT_EQ(show_in(lib, c.row, c.col, "POS"), SLB_OK);
    expect_shown(s, c.top, c.left);
  }
}

TEST_F(ScreenLibraryTest, ScreenPlacedOverTheEdgeRunsOnAsVideoMemoryDoes) {
  SlbScreenSpec s = test::slb_pattern_screen("EDGE", 4, 3);
  s.chars = Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'};
  const Bytes lib = test::slb_build({s}).bytes;
  // Cells are addressed as one run of 2000. The first row starts at 23 * 80 + 78 = 1918, so its
  // third cell is number 1920, which is row 25, column 1. The second row starts at 1998, and its
  // last two cells fall off the end.
  ASSERT_EQ(show_in(lib, 24, 79, "EDGE"), SLB_OK);
  EXPECT_EQ(screen().cell(24, 79).ch, 'a');
  EXPECT_EQ(screen().cell(24, 80).ch, 'b');
  EXPECT_EQ(screen().cell(25, 1).ch, 'c');  // past column 80: the next row
  EXPECT_EQ(screen().cell(25, 2).ch, 'd');
  EXPECT_EQ(screen().cell(25, 79).ch, 'e');
  EXPECT_EQ(screen().cell(25, 80).ch, 'f');
  EXPECT_EQ(screen().cell(25, 3), Cell{});  // g and h would lie past the last row
  // The third row lies past the screen and is dropped; so is a screen placed far off.
  EXPECT_EQ(SLBSHOW(-5, 200, "EDGE"), SLB_OK);
  EXPECT_EQ(SLBSHOW(32767, 32767, "EDGE"), SLB_OK);
}

TEST_F(ScreenLibraryTest, ColourNumbersTakeTheProgramsColoursOnceSwitchedOn) {
  SlbScreenSpec s = test::slb_pattern_screen("COLOR", 4, 1);
  s.attrs = {3, 20, 0, 0x4F};  // colour numbers 3 and 20; 0 and 4Fh are not colour numbers
  std::array<std::uint8_t, 20> own{};
  for (std::size_t k = 0; k < 20; ++k) own[k] = static_cast<std::uint8_t>(0x10 + k);
  s.color_map = own;
  SlbScreenSpec plain = test::slb_pattern_screen("PLAIN", 1, 1);
  plain.attrs = {3};
  std::array<std::int16_t, 20> colortab{};
  std::array<std::uint8_t, 20> low{};
  for (std::size_t k = 0; k < 20; ++k) {
    // Colour number 3 becomes 22h and number 20 becomes 33h, different from the screen's own 12h
    // and 23h, so the checks show which table was used.
    colortab[k] = static_cast<std::int16_t>(0x7100 + 0x20 + k);  // only the low byte counts
    low[k] = static_cast<std::uint8_t>(0x20 + k);
  }
  files["TAX.SLB"] = test::slb_build({s, plain}).bytes;
  // Handing over the table does not switch it on. The first show below must still use the screen's
  // own map.
  SLBSETCLR(colortab);
  ASSERT_EQ(SLBOPEN("TAX.SLB"), SLB_OK);
  ASSERT_EQ(SLBSHOW(1, 1, "COLOR"), SLB_OK);
  expect_shown(s, 1, 1);  // colours off: the screen's own map
  EXPECT_EQ(screen().cell(1, 1).attr, 0x12);
  // Takes effect on the next show, without opening the library again.
  SLBUSECLR();
  ASSERT_EQ(SLBSHOW(1, 1, "COLOR"), SLB_OK);
  expect_shown(s, 1, 1, &low);
  EXPECT_EQ(screen().cell(1, 1).attr, 0x22);
  EXPECT_EQ(screen().cell(1, 2).attr, 0x33);
  EXPECT_EQ(screen().cell(1, 3).attr, 0x00);
  EXPECT_EQ(screen().cell(1, 4).attr, 0x4F);
  ASSERT_EQ(SLBSHOW(1, 1, "PLAIN"), SLB_OK);
  EXPECT_EQ(screen().cell(1, 1).attr, 3) << "a screen without a map keeps its attributes";
}

TEST_F(ScreenLibraryTest, OpeningChecksTheHeader) {
  const Bytes good = test::slb_build({test::slb_pattern_screen("A", 1, 1)}).bytes;
  Bytes wrong_eof = good;
  // Byte 17 must be the end-of-file character, code 26, and the signature before it is compared
  // with regard to case.
  wrong_eof[17] = 'x';
  Bytes wrong_case = good;
  wrong_case[0] = 'm';
  const std::vector<std::pair<const char*, Bytes>> bad = {
      {"not code 26", wrong_eof},
      {"signature", wrong_case},
      {"header of 21 bytes", Bytes(good.begin(), good.begin() + 21)},
      {"empty file", {}},
  };
  for (const auto& [what, bytes] : bad) {
    SCOPED_TRACE(what);
    files["BAD.SLB"] = bytes;
    EXPECT_EQ(SLBOPEN("BAD.SLB"), SLB_NOT_OPEN);
    EXPECT_FALSE(screen_library().is_open());
    EXPECT_EQ(SLBSHOW(0, 0, "A"), SLB_NOT_OPEN);
  }
  EXPECT_EQ(SLBOPEN("MISSING.SLB"), SLB_NOT_OPEN);
  EXPECT_EQ(SLBSHOW(0, 0, "A"), SLB_NOT_OPEN);
  // A header of exactly 22 bytes is a library with an empty index.
  files["HEAD.SLB"] = Bytes(good.begin(), good.begin() + 22);
  // The explicit length of 13 carries the NUL and the text after it into the call; a plain literal
  // would stop at the NUL.
  EXPECT_EQ(SLBOPEN(std::string_view("HEAD.SLB\0junk", 13)), SLB_OK) << "the name ends at NUL";
  EXPECT_EQ(SLBSHOW(0, 0, "A"), SLB_NOT_FOUND);
}

TEST_F(ScreenLibraryTest, OpenReplacesAndCloseEndsTheLibrary) {
  files["ONE.SLB"] = test::slb_build({test::slb_pattern_screen("ONE", 1, 1)}).bytes;
  files["TWO.SLB"] = test::slb_build({test::slb_pattern_screen("TWO", 1, 1)}).bytes;
  ASSERT_EQ(SLBOPEN("ONE.SLB"), SLB_OK);
  // No close in between: opening drops the library before it.
  ASSERT_EQ(SLBOPEN("TWO.SLB"), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "ONE"), SLB_NOT_FOUND);
  EXPECT_EQ(SLBSHOW(0, 0, "TWO"), SLB_OK);
  EXPECT_EQ(SLBOPEN("MISSING.SLB"), SLB_NOT_OPEN);
  EXPECT_EQ(SLBSHOW(0, 0, "TWO"), SLB_NOT_OPEN) << "a failed open leaves the library closed";
  ASSERT_EQ(SLBOPEN("TWO.SLB"), SLB_OK);
  EXPECT_EQ(SLBCLOSE(), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "TWO"), SLB_NOT_OPEN);
  // Closing with nothing open is also a success.
  EXPECT_EQ(SLBCLOSE(), SLB_OK);
}

// Damage done to a good two-screen library, and the status it must give.
TEST_F(ScreenLibraryTest, DamagedLibrariesGiveTheirStatus) {
  // The screens differ in name and size, and two are needed so that damage to the first index
  // entry can be seen to stop the search for B.
  SlbScreenSpec a = test::slb_pattern_screen("A", 3, 2);
  a.row = 2;
  const test::SlbFile good = test::slb_build({a, test::slb_pattern_screen("B", 2, 2)});
  const std::size_t rec = good.record_offsets[0];
  const std::size_t idx = good.index_offset;
  // Stores a 16-bit value low byte first, the order used in the library.
  auto set_word = [](Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    std::string name;
    SlbStatus status;
  };
  // Offsets follow the layout of the file. A record has its length at 0, a marker at 4, its kind
  // at 6 and the body from 7. In the body, width is at 2, height at 3, the colour map flag at 4
  // and the first plane at 5, so that plane's length is at 6. Faults in finding the record give
  // not found; faults in the record's sizes or planes give a short body.
  const std::vector<Case> cases = {
      {"index entry without its marker", [&](Bytes& b) { b[idx] = 0; }, "B", SLB_NOT_FOUND},
      {"index entry cut short", [&](Bytes& b) { b.resize(b.size() - 2); }, "B", SLB_NOT_FOUND},
      {"index offset past the end", [&](Bytes& b) { set_word(b, 18, 0xFFFF); }, "A", SLB_NOT_FOUND},
      {"record offset past the end", [&](Bytes& b) { b[idx + 3 + 1 + 2] = 0x7F; }, "A",
       SLB_NOT_FOUND},
      {"record without its marker", [&](Bytes& b) { b[rec + 4] = 0; }, "A", SLB_NOT_FOUND},
      {"record of another kind", [&](Bytes& b) { b[rec + 6] = 1; }, "A", SLB_BAD_KIND},
      {"record length past the end", [&](Bytes& b) { set_word(b, rec, 0xF000); }, "A",
       SLB_SHORT_BODY},
      {"record length below 3", [&](Bytes& b) { set_word(b, rec, 2); }, "A", SLB_SHORT_BODY},
      {"record length too small for its planes", [&](Bytes& b) { set_word(b, rec, 12); }, "A",
       SLB_SHORT_BODY},
      {"wider than the screen", [&](Bytes& b) { b[rec + 7 + 2] = 81; }, "A", SLB_SHORT_BODY},
      {"taller than the screen", [&](Bytes& b) { b[rec + 7 + 3] = 26; }, "A", SLB_SHORT_BODY},
      {"colour map flag set on a body without one", [&](Bytes& b) { b[rec + 7 + 4] = 1; }, "A",
       SLB_SHORT_BODY},
      {"plane longer than the body", [&](Bytes& b) { set_word(b, rec + 7 + 6, 0x4000); }, "A",
       SLB_SHORT_BODY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy, so that each case carries just its own damage.
    Bytes bytes = good.bytes;
    c.damage(bytes);
    reset_screen();
    EXPECT_EQ(show_in(bytes, 0, 0, c.name), c.status);
    EXPECT_EQ(screen().cells(), blank_screen) << "nothing drawn";
  }
}

TEST_F(ScreenLibraryTest, ReadFailures) {
  const test::SlbFile lib = test::slb_build({test::slb_pattern_screen("A", 3, 2)});
  files["TAX.SLB"] = lib.bytes;
  fail_status = SLB_OS_ERROR + 5;
  // A failure inside the body is passed on with its own status. A failure in the record header or
  // the index is reported as not found, because the screen could not be located.
  fail_from = lib.record_offsets[0] + 10;  // inside the body
  fail_to = fail_from + 1;
  ASSERT_EQ(SLBOPEN("TAX.SLB"), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "A"), SLB_OS_ERROR + 5);
  // fail_to keeps its earlier value, so the range now covers the record header as well as the
  // start of the body.
  fail_from = lib.record_offsets[0] + 1;  // the record header
  ASSERT_EQ(SLBOPEN("TAX.SLB"), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "A"), SLB_NOT_FOUND);
  fail_from = lib.index_offset + 1;  // the index
  fail_to = UINT32_MAX;
  ASSERT_EQ(SLBOPEN("TAX.SLB"), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "A"), SLB_NOT_FOUND);
  // Opening reads just the header, so this is the one failure that SLBOPEN itself returns.
  fail_from = 10;  // the header
  EXPECT_EQ(SLBOPEN("TAX.SLB"), SLB_OS_ERROR + 5);
  EXPECT_FALSE(screen_library().is_open());
}

TEST_F(ScreenLibraryTest, EveryTruncationGivesAStatus) {
  SlbScreenSpec a = test::slb_pattern_screen("A", 12, 5);
  a.color_map = std::array<std::uint8_t, 20>{};
  // Equal attributes form long runs. Together with the colour map and the marked characters, the
  // cuts fall inside each of these structures.
  a.attrs.assign(a.attrs.size(), 2);
  a.char_coding = {SlbMethod::word_marker, 3, 0x1B1B};
  a.attr_coding = {SlbMethod::runs, 0, 0};
  const Bytes good = test::slb_build({a}).bytes;
  // Stops one byte short of the full size, since the complete library would show correctly.
  for (std::size_t n = 0; n < good.size(); ++n) {
    files["TAX.SLB"] = Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    // Not checked, because it depends on the cut: below 22 bytes the open fails, beyond that it
    // succeeds. Either way the show must not report success.
    const SlbStatus opened = SLBOPEN("TAX.SLB");
    const SlbStatus shown = SLBSHOW(0, 0, "A");
    EXPECT_NE(shown, SLB_OK) << "cut at " << n << ", open " << opened;
  }
}

TEST_F(ScreenLibraryTest, OpenScreenLibraryUsesTheConfiguredNameAndColours) {
  SlbScreenSpec s = test::slb_pattern_screen("PRINT3", 1, 1);
  s.attrs = {3};
  s.color_map = std::array<std::uint8_t, 20>{};
  files["TAX.SLB"] = test::slb_build({s}).bytes;
  std::array<std::int16_t, 20> colortab{};
  colortab[2] = 0x0171;
  // The name is padded with blanks, as a fixed-length field holds it, and they must not count as
  // part of the file name.
  open_screen_library(colortab, "TAX.SLB     ");
  ASSERT_EQ(SLBSHOW(0, 0, "print3"), SLB_OK);
  // Entry 2 of the table is colour number 3. The screen's own map is all zero, so 71h proves that
  // the call also switched the program's colours on.
  EXPECT_EQ(screen().cell(1, 1).attr, 0x71);
  open_screen_library(colortab, "NONE.SLB    ");
  EXPECT_EQ(SLBSHOW(0, 0, "print3"), SLB_NOT_OPEN);
}

}  // namespace
}  // namespace ts
