/*
 * Checks how DOS names are cleaned, parsed, folded into full paths, recognized as devices and
 * matched against wildcards. Parsing only splits a name and refuses bad characters; folding then
 * applies the parts to a starting directory. Errors are compared as numbers through error_of(),
 * where 0 means that nothing was raised.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>

#include "platform/wildcard.h"
#include "tests/platform/dos_fixture.h"

namespace ts {
namespace {

using testing::error_of;

TEST(DosPathTest, CleaningDropsPaddingButKeepsANulInside) {
  // The explicit length 9 brings the NULs into the string; built from the bare literal it would
  // end at the first one and the padding would go untested.
  EXPECT_EQ(clean_dos_name(std::string("X.DAT\0\0 \0", 9)), "X.DAT");
  EXPECT_EQ(clean_dos_name(std::string("X\0.DAT", 6)), std::string("X\0.DAT", 6));
  EXPECT_EQ(clean_dos_name("  C:\\A\\B.TXT        "), "C:\\A\\B.TXT");
  EXPECT_EQ(clean_dos_name(std::string("   \0\0", 5)), "");
}

TEST(DosPathTest, FoldingStaysInsideTheDrive) {
  const DosPath base{'C', {"TAX", "DATA"}};
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"X.DAT", "C:\\TAX\\DATA\\X.DAT"},
      {"..\\X.DAT", "C:\\TAX\\X.DAT"},
      {"\\..\\..\\..\\X", "C:\\X"},
      {"..\\..\\..\\..\\ETC", "C:\\ETC"},
      {"d:/a/./b//c", "D:\\a\\b\\c"},
      {"C:NAME.", "C:\\TAX\\DATA\\NAME"},
      {"\\", "C:\\"},
      {"C:", "C:\\TAX\\DATA"},
  };
  for (const auto& c : cases) {
    const ParsedDosPath parsed = parse_dos_path(c.in);
    DosPath start = base;
    // A name on another drive must not start from C:'s directory, so it starts at that drive's
    // root here. A name without a drive has a zero drive and keeps the base.
    if (parsed.drive && parsed.drive != 'C') start = DosPath{parsed.drive, {}};
    // From C:\TAX\DATA two ".." reach the root and further ones change nothing, which is why four
    // of them before ETC still give C:\ETC.
    EXPECT_EQ(fold_dos_path(parsed, start).text(), c.out) << c.in;
  }
}

TEST(DosPathTest, BadCharactersAreError64) {
  // A name without a base name (a blank client base name before ".OVF") is bad too, in any
  // component; the directory entries "." and ".." are not.
  for (const char* bad :
       {"A*.DAT", "A?", "X|Y", "A\"B", "C:\\A:B", "A\x01", ".OVF", "C:\\DATA\\.LST",
        ".HIDDEN\\X.DAT", "..X", "A+B", "A,B", "A;B", "A=B", "A[1]"})
    EXPECT_EQ(error_of([&] { parse_dos_path(bad); }), 64) << bad;
  // The second argument admits wildcards, but in the last component only: the same flag does not
  // help "C:\D*\X" below.
  EXPECT_EQ(error_of([] { parse_dos_path("C:\\DATA\\*.??T", true); }), 0);
  EXPECT_EQ(error_of([] { parse_dos_path("..\\.\\X.DAT"); }), 0);
  EXPECT_EQ(error_of([] { parse_dos_path("C:\\D*\\X", true); }), 64);
}

TEST(DosPathTest, DeviceNames) {
  struct Case {
    const char* name;
    DeviceKind kind;
    int port;
  } cases[] = {
      {"LPT1", DeviceKind::printer, 1},
      {"lpt2:bin", DeviceKind::printer, 2},
      {"LPT3:", DeviceKind::printer, 3},
      {"PRN", DeviceKind::printer, 1},
      {"C:\\DATA\\LPT1.TXT", DeviceKind::printer, 1},
      {"NUL", DeviceKind::null, 0},
      {"con", DeviceKind::console, 0},
      {"LPTLIST.TXT", DeviceKind::none, 0},
      {"C:\\X.DAT", DeviceKind::none, 0},
  };
  for (const auto& c : cases) {
    // The base name of the last component decides, so a directory or an extension does not hide
    // LPT1, while LPTLIST is an ordinary name. Devices other than printers report port 0.
    const Device d = classify_device(c.name);
    EXPECT_EQ(d.kind, c.kind) << c.name;
    EXPECT_EQ(d.port, c.port) << c.name;
  }
  // Printer ports run from 1 to 3; another digit or a blank in that place raises 68 instead of
  // passing as a file name.
  for (const char* bad : {"LPT4:BIN", "LPT0", "LPT9", "lpt :bin"})
    EXPECT_EQ(error_of([&] { classify_device(bad); }), 68) << bad;
  EXPECT_EQ(error_of([] { classify_device("X.DAT:Y"); }), 64);
}

TEST(DosPathTest, ExtensionOfTheLastComponentOnly) {
  struct Case {
    const char* name;
    const char* expected;
  };
  // The dot in "OLD.93" belongs to a directory: a search for the last dot in the whole string
  // would cut "C:\OLD.93\ABC" down to "C:\OLD.DP3".
  for (const Case& c : std::initializer_list<Case>{{"C:\\OLD.93\\ABC.OVF", "C:\\OLD.93\\ABC.DP3"},
                                                   {"C:\\OLD.93\\ABC", "C:\\OLD.93\\ABC.DP3"},
                                                   {"C:ABC.OVF", "C:ABC.DP3"},
                                                   {"ABC", "ABC.DP3"},
                                                   {"DIR.X/ABC.OVF", "DIR.X/ABC.DP3"}})
    EXPECT_EQ(with_extension(c.name, ".DP3"), c.expected) << c.name;
}

TEST(WildcardTest, DosMatching) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "README", true},
      {"*.*", "A.B", true},
      {"*", "README", true},
      {"*", "A.B", false},
      {"AB12345S.??T", "ab12345s.nyt", true},
      {"AB12345S.??T", "AB12345S.NT", false},
      {"AB12345S.??T", "AB12345S.NYZ", false},
      {"??VORN01.EXE", "NYVORN01.EXE", true},
      {"??VORN01.EXE", "NYVORN02.EXE", false},
      {"??VORN01.EXE", "NYXVORN01.EXE", false},
      {"93??????.QRX", "9300012N.QRX", true},
      {"93??????.QRX", "9400012N.QRX", false},
      {"A*.DAT", "ABC.DAT", true},
      {"A*.DAT", "BA.DAT", false},
      {"X?", "X", true},
      {"X?", "XYZ", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dos_wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace ts
