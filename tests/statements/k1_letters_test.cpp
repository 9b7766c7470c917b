// The K-1 transmittal letter K1LETTERS through whole runs of the command line: letter copies,
// merge-code tables and state information files written by the test, channel 5's file compared
// byte for byte.
#include <map>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "statements/k1_letters/k1_letters.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

// The merge-code table: three counts, then name, description, two numbers and the value index.
const std::string kCodes =
    lines({"Merge codes", "6", "4", "1", "Code  Description", "\"@com\",\"Company\",0,0,0",
           "\"@nam\",\"Recipient\",0,0,0", "\"@dat\",\"Year end\",0,0,16",
           "\"@amt\",\"Income\",0,0,2", "\"@irs\",\"IRS\",0,0,0", "\"@per\",\"Percentage\",0,0,0",
           "\"@shr\",\"Share\",0,0,0", "\"@pre\",\"Preparer\",0,0,0", "\"~nam\",\"State\",0,0,0",
           "\"~dat\",\"State date\",0,0,1", "\"~amt\",\"State amount\",0,0,2"});

// A federal letter whose block 9 holds the IRS address in lines 2 to 4.
std::string federal_letter() {
  std::vector<std::string> out(135, "x");
  out[121] = "Internal Revenue Service";
  out[122] = "Ogden, UT  84201";
  out[123] = "";
  return lines(out);
}

const std::string kStateInfo = lines(
    {"California", "State address 1", "State address 2", "", "", "", "", "123195", "2500", "5"});

class K1LetterTest : public StatementRunTest {
 protected:
  void SetUp() override {
    StatementRunTest::SetUp();
    registry_.add("LET", [] {
      SETTRAN();
      K1LETTERS();
    });
    write_file(dir_ / "VIEWCODE.F", kCodes);
    write_file(dir_ / "CLI.FDZ", federal_letter());
  }

  // A return of the type with the members of `changed` in place of the default ones.
  static std::string letter_state(const std::string& type = "F",
                                  const std::map<std::string, std::string>& changed = {}) {
    std::map<std::string, std::string> members = {
        {"RETTYPE", "\"" + type + "\""},
        {"TAXYEAR", R"("94")"},
        {"CLIENTBASE", R"("C:\\CLI")"},
        {"HEADSTR", R"({"1": "ESTATE OF J DOE", "6": "123456789"})"},
        {"SETUP", R"({"61": "SMITH CPA"})"},
        {"TVC", R"({"2": "123195"})"},
        {"TVH", R"({"3": "ESTATE OF J DOE", "4": "1 ELM ST", "92": "JOHN DOE",
            "93": "1 MAIN ST", "94": "TOWN, ST  12345"})"},
        {"TVE", R"({"1": "SPRINGFIELD"})"},
        {"TVB", R"({"1": "IL"})"},
        {"TVD", R"({"1": "62701"})"},
        {"AMOUNTS", R"({"26": "1500"})"},
        {"CHANNELS", R"({"5": {"CHFILE": "C:\\K1.PRT", "CHWIDTH": 80, "CHPAGE": 1}})"}};
    for (const auto& [member, value] : changed) members[member] = value;
    std::string out;
    for (const auto& [member, value] : members)
      out += (out.empty() ? "{" : ", ") + ("\"" + member + "\": " + value);
    return out + "}";
  }

  void letter(const std::vector<std::string>& text, const std::string& state = letter_state()) {
    write_file(dir_ / "CLI.K1Z", lines(text));
    ASSERT_EQ(run("LET", state), 0) << out_.str() << err_.str();
  }

  std::string printed() const { return file("K1.PRT"); }
};

std::string ending() {
  return row("") + row("\f");
}

TEST_F(K1LetterTest, CodesReflowAndClosingLines) {
  write_file(dir_ / "CLI.CAT", kStateInfo);
  const std::string long_line =
      "This line runs past the sixty-four columns of a letter and carries its end";
  letter({"Dear @nam,", "Your share of @amt is for the year ended @dat.", long_line,
          "over to this line.", long_line, "", long_line, " indented", long_line, "@com",
          "State ~nam{CA} on ~dat{CA}: ~amt{CA}; none ~nam{NY}; bad ~dat{NY}.", "Sent to @irs", "",
          "", "   "});
  EXPECT_EQ(printed(), row("     JOHN DOE") + row("     1 MAIN ST") + row("     TOWN, ST  12345") +
                           row("Your share of $1,500 is for the year ended 12/31/95.") +
                           row("This line runs past the sixty-four columns of a letter and") +
                           row("carries its end over to this line.") +
                           row("This line runs past the sixty-four columns of a letter and") +
                           row("carries its end") + row("") +
                           row("This line runs past the sixty-four columns of a letter and") +
                           row("carries its end") + row(" indented") +
                           row("This line runs past the sixty-four columns of a letter and") +
                           row("carries its end") + row("ESTATE OF J DOE") + row("1 ELM ST") +
                           row("SPRINGFIELD, IL  62701") +
                           row("State California on 12/31/95: $2,500; none ; bad ~dat{NY}.") +
                           row("        Internal Revenue Service") +
                           row("        Ogden, UT  84201") + row("") + ending());
  EXPECT_EQ(saved("CHANNEL"), "5");
}

TEST_F(K1LetterTest, MendedMerges) {
  // A value holding its own code is not merged again; a "~" code before an "@" code is
  // replaced; a merged line without a blank in its first 64 columns keeps its merge and breaks
  // at 64; a state code holding a path character is left as it stands.
  write_file(dir_ / "CLI.CAT", lines({"Cal ~nam{CA}", "", "", "", "", "", "", "10195", "7"}));
  const std::string solid = std::string(58, 'X') + "@amt" + std::string(10, 'Y');
  letter({"To @nam", "State ~nam{CA} dated ~dat{CA} owes @amt.", solid, "next", "~nam{.\\}"},
         letter_state("F", {{"TVH", R"({"92": "JOHN @nam", "93": "A", "94": "B @nam"})"}}));
  EXPECT_EQ(printed(), row("   JOHN @nam") + row("   A") + row("   B @nam") +
                           row("State Cal ~nam{CA} dated 1/1/95 owes $1,500.") +
                           row(std::string(58, 'X') + "$1,500") +
                           row(std::string(10, 'Y') + " next") + row("~nam{.\\}") + ending());
}

TEST_F(K1LetterTest, FiftyLinesAndPageBreaks) {
  // 60 text lines, of which the first 50 are used; the IRS blocks add two lines each, so the
  // letter's 58th line starts a new page with its header.
  std::vector<std::string> text;
  for (int i = 1; i <= 60; ++i) text.push_back(i % 10 == 0 ? "@irs" : "Line " + std::to_string(i));
  letter(text);
  std::string expected;
  int written = 0;
  auto put = [&](const std::string& line) {
    if (++written > 57) {
      written = 0;
      expected += kFormFeed + header(1);  // the page number moves only with a continued page
    }
    expected += row(line);
  };
  for (int i = 1; i <= 50; ++i) {
    if (i % 10 == 0) {
      put("Internal Revenue Service");
      put("Ogden, UT  84201");
      put("");
    } else {
      put("Line " + std::to_string(i));
    }
  }
  put("");
  put("\f");
  EXPECT_EQ(printed(), expected);
}

TEST_F(K1LetterTest, ShareholderAndPartnerValues) {
  write_file(dir_ / "VIEWCODE.S", kCodes);
  write_file(dir_ / "VIEWCODE.P", kCodes);
  write_file(dir_ / "CLI.FDZ", federal_letter());
  // A shareholder without a recipient file keeps the cells of the state block: the share adds
  // lines 0 to 10 and takes off 11 to 15, 3035 and 3038.
  letter({"@nam", "holds @per percent, a share of @shr."},
         letter_state("S", {{"TVD", R"({"283": "33.33333"})"},
                            {"TVH", R"({"19": "ANN", "20": "B", "21": "C"})"},
                            {"AMOUNTS", R"({"3000": "12000", "3005": "500", "3011": "100",
                                "3035": "50", "3038": "5"})"}}));
  EXPECT_EQ(printed(), row("ANN") + row("B") + row("C") +
                           row("holds 33.3333 percent, a share of 12,345.") + ending());

  // A partner: the profit share of the partner file as a fraction.
  fs::remove(dir_ / "K1.PRT");
  write_file(dir_ / "PA.LAY", "47\r\n4\r\nD,357\r\nD,360\r\nD,359\r\nX,2\r\n");
  write_file(dir_ / "REC.DAT", pad("40", 15) + pad("50", 15) + pad("", 15) + "\r\n");
  letter({"@nam", "@per of profits, @shr."},
         letter_state("P", {{"COPYNO", "1"},
                            {"FILECOUNT", "2"},
                            {"FILESLOT", "1"},
                            {"FILETAB", R"({"2": {"FTLAYOUT": "PA.LAY", "FTDATA": "REC.DAT"}})"},
                            {"TVH", R"({"32": "PAT", "33": "D", "34": "E"})"},
                            {"AMOUNTS", R"({"1101": "1", "400": "1000", "412": "100"})"}}));
  EXPECT_EQ(printed(),
            row("PAT") + row("D") + row("E") + row("0.4000 of profits, 360.") + ending());
}

TEST_F(K1LetterTest, AMissingFileSkipsTheLetter) {
  // The file removed and the name the message gives (the federal letter falls back to the
  // firm's working copy by its bare name).
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"CLI.K1Z", "C:\\CLI.K1Z"}, {"VIEWCODE.F", "VIEWCODE.F"}, {"CLI.FDZ", "FTranFd.Dat"}};
  for (const auto& [name, shown] : cases) {
    SCOPED_TRACE(name);
    write_file(dir_ / "CLI.K1Z", lines({"Dear @nam"}));
    write_file(dir_ / "VIEWCODE.F", kCodes);
    write_file(dir_ / "CLI.FDZ", federal_letter());
    fs::remove(dir_ / name);
    write_file(dir_ / "S.json", letter_state());
    ASSERT_EQ(run_again("LET", {"--screen", (dir_ / "screen.txt").string()}), 0) << err_.str();
    EXPECT_FALSE(fs::exists(dir_ / "K1.PRT"));
    EXPECT_NE(file("screen.txt").find(shown + " is missing"), std::string::npos)
        << file("screen.txt");
  }
  // Without the client's federal copy the firm's working letter by its bare name serves.
  fs::remove(dir_ / "CLI.FDZ");
  write_file(dir_ / "FTranFd.Dat", federal_letter());
  letter({"@irs"});
  EXPECT_EQ(printed(),
            row("Internal Revenue Service") + row("Ogden, UT  84201") + row("") + ending());
}

}  // namespace
}  // namespace ts::testing
