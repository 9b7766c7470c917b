// The printer characteristics screen (Alt-C) and the soft-font download (Alt-D and the automatic
// one) through whole runs of FKEM to the printer-ready screen, with the printer sink of --lpt.
#include "programs/program_table.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

// Fourteen fields: the type of a slot at column 30 (10 wide), its port at column 60.
std::string prtchar_layout(int fields = 14) {
  std::string out = "header\r\nheader\r\n" + std::to_string(fields) + "\r\n";
  for (int i = 1; i <= fields; ++i) {
    const int row = 7 + (i + 1) / 2;
    out += i % 2 == 1 ? std::to_string(row) + ",30,10,\"A\",\"U\",\"\"\r\n"
                      : std::to_string(row) + ",60,1,\"N\",\"\",\"\"\r\n";
  }
  return out;
}

const std::string kSoftFontLayout =
    "header\r\nheader\r\n3\r\n10,40,1,\"A\",\"U\",\"\"\r\n14,55,1,\"N\",\"\",\"\"\r\n"
    "16,20,30,\"A\",\"U\",\"\"\r\n";

std::string request(const std::string& more = {}) {
  return R"({"RETTYPE": "F", "SYSFLAG": 1, "PRTSTEP": 1, "CLIENTBASE": "CL",
    "SLBNAME": "PRINT.SLB", "PRTCALLER": "SUPPLE", "FRAMEATTR": 31, "REVATTR": 112,
    "TVH": {"1": "Estate of Ann Able"}, "SCRNAME": "NOHELP",
    "PRTCODES": {"1": "LASER", "2": "DOTMATRIX", "3": "DAISY", "4": "INKJET"},
    "SETUP": {"26": "FONTS\\*.SFT"},
    "PRTCTL": {"1": {"PCFEDCODE": "S", "PCSTCODE": "N", "PCPLCODE": "N", "PCPASSES": {"1": 1},
      "PCSLOTTYPE": {"1": 1, "2": 2, "3": 3, "8": 2}, "PCSLOTLPT": {"1": 2, "2": 1, "3": 3, "8": 1}}})" +
         more + "}";
}

class PrinterSetupTest : public PrintctlTest {
 protected:
  void SetUp() override {
    PrintctlTest::SetUp();
    register_programs(registry_);
    file("F00prtS.dat", form_list_text({{"SUPPLE", 1, "Supplemental", "Statements", 0, 0, 1, ""}}));
    file("PRINT.SLB", print_library({"PRINT3", "PRINT4", "PRINT5", "PRTCHAR", "PRINT7"}));
    file("prtChar.dat", prtchar_layout());
    file("softFont.dat", kSoftFontLayout);
    fs::create_directory(dir_ / "FONTS");
    std::string font;
    for (int i = 0; i < 510; ++i) font += static_cast<char>(i % 256);
    file("FONTS/A.SFT", font);
    file("FONTS/B.SFT", std::string("\x1B*c1D\x00\xFF\r\n!", 10));
  }
  // To the printer-ready screen, then `keys` there; "x" afterwards ends the wait.
  int start(const std::string& json, const std::string& keys) {
    fs::remove_all(dumps_dir());
    fs::remove(lpt_path(2));
    return run_program("FKEM", json,
                       {"--keys", "{Enter}" + keys, "--screens", dumps_dir().string(), "--lpt",
                        "2=" + lpt_path(2).string()});
  }
  const PRTCTLREC& pc() const { return state().PRTCTL(1); }
  std::vector<int> types() const {
    std::vector<int> out;
    for (int k = 1; k <= 9; ++k) out.push_back(pc().PCSLOTTYPE(k));
    return out;
  }
  std::vector<int> ports() const {
    std::vector<int> out;
    for (int k = 1; k <= 9; ++k) out.push_back(pc().PCSLOTLPT(k));
    return out;
  }
  int last_dump() {
    int k = 1;
    while (has_dump(k + 1)) ++k;
    return k;
  }
};

using Slots = std::vector<int>;

TEST_F(PrinterSetupTest, PrinterCharacteristics) {
  struct Case {
    std::string keys;  // on the screen, after Alt-C
    Slots types;
    Slots ports;
  };
  const std::vector<Case> cases = {
      // F10 without edits: slot 3 copied to 4, slot 8 to 9.
      // The slots without a type (index 0, a blank name) take the first blank name, type 5.
      {"{F10}", {1, 2, 3, 3, 5, 5, 5, 2, 2}, {2, 1, 3, 3, 0, 0, 0, 1, 1}},
      // "d" in field 3 (slot 2's type) completes to the second type, DOTMATRIX; "l" to LASER.
      {"{Tab}{Tab}d{F10}", {1, 2, 3, 3, 5, 5, 5, 2, 2}, {2, 1, 3, 3, 0, 0, 0, 1, 1}},
      {"{Tab}{Tab}l{F10}", {1, 1, 3, 3, 5, 5, 5, 2, 2}, {2, 1, 3, 3, 0, 0, 0, 1, 1}},
      // The fourth type only in fields 1 and 5; elsewhere a beep and the old value.
      {"i{F10}", {4, 2, 3, 3, 5, 5, 5, 2, 2}, {2, 1, 3, 3, 0, 0, 0, 1, 1}},
      {"{Tab}{Tab}i{Enter}{F10}", {1, 2, 3, 3, 5, 5, 5, 2, 2}, {2, 1, 3, 3, 0, 0, 0, 1, 1}},
      {"{Tab}{Tab}{Tab}{Tab}i{F10}", {1, 2, 4, 4, 5, 5, 5, 2, 2}, {2, 1, 3, 3, 0, 0, 0, 1, 1}},
      // Ports: a blank port is refused; Shift-Tab from field 1 goes to the last field (slot 7).
      {"{Tab}{Tab}{Tab}3{Shift-Tab}{Shift-Tab}{Shift-Tab}{Shift-Tab}2{F10}",
       {1, 2, 3, 3, 5, 5, 5, 2, 2},
       {2, 3, 3, 3, 0, 0, 2, 1, 1}},
      {"{Tab}{F3}{Enter}{F10}", {1, 2, 3, 3, 5, 5, 5, 2, 2}, {2, 1, 3, 3, 0, 0, 0, 1, 1}},
      // Esc after edits changes nothing.
      {"{Tab}{Tab}l{Tab}3{Esc}", {1, 2, 3, 0, 0, 0, 0, 2, 0}, {2, 1, 3, 0, 0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(start(request(), "{Alt-C}" + c.keys + "x"), 0) << err_.str() << c.keys;
    EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n") << c.keys;
    EXPECT_EQ(types(), c.types) << c.keys;
    EXPECT_EQ(ports(), c.ports) << c.keys;
  }
  // The screen shows the values; the completed name replaces the typed letter.
  ASSERT_EQ(start(request(), "{Alt-C}{Tab}{Tab}d{Tab}{Esc}x"), 0);
  const Dump first = dump(3);
  EXPECT_EQ(first.at(1, 1, 14), "screen PRTCHAR");
  EXPECT_EQ(first.at(8, 30, 5), "LASER");
  EXPECT_EQ(first.at(8, 60, 1), "2");
  EXPECT_EQ(dump(6).at(9, 30, 9), "D________");
  EXPECT_EQ(dump(7).at(9, 30, 10), "DOTMATRIX ");
}

TEST_F(PrinterSetupTest, TheHelpBoxAndFieldHelp) {
  ASSERT_EQ(start(request(), "{Alt-C}{F1}x{Esc}{Alt-H}{Esc}x"), 0) << err_.str();
  const Dump help = dump(4);
  EXPECT_EQ(help.at(7, 13, 1), "\xC9");
  EXPECT_EQ(help.at(8, 13, 53), "\xBA  Help" + std::string(45, ' ') + "\xBA");
  EXPECT_EQ(help.at(10, 14, 36), "  F1 ............:  This Help Screen");
  EXPECT_EQ(help.at(19, 14, 51), std::string(35, ' ') + "ESC: Exit Help  ");
  EXPECT_EQ(help.at(20, 65, 1), "\xBC");
  // Only Esc closes the box: "x" left it open.
  EXPECT_EQ(dump(5).at(7, 13, 1), "\xC9");
  EXPECT_EQ(dump(6).at(7, 13, 1), " ");
  // Field help through the library named by SCRNAME: a library that is not there shows nothing;
  // the name comes back with the NUL HELPWIND appends.
  EXPECT_EQ(state().SCRNAME.str().substr(0, 7), std::string("NOHELP\0", 7));
}

TEST_F(PrinterSetupTest, FewerFieldsInTheLayout) {
  file("prtChar.dat", prtchar_layout(3));
  ASSERT_EQ(start(request(), "{Alt-C}{Tab}{Tab}l{F10}x"), 0) << err_.str();
  EXPECT_EQ(types(), (Slots{1, 1, 3, 3, 0, 0, 0, 2, 2}));  // slots 5 to 7 not in the layout
  fs::remove(dir_ / "prtChar.dat");
  ASSERT_EQ(start(request(), "{Alt-C}{Esc}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext BATCH\n");  // the error exit
}

// Slot 2 is the font printer, on port 2.
const std::string kFontSlot = R"("PRTCTL": {"1": {"PCFEDCODE": "S", "PCSTCODE": "N",
    "PCPLCODE": "N", "PCPASSES": {"1": 1}, "PCSLOTTYPE": {"2": 1}, "PCSLOTLPT": {"2": 2}}})";

std::string font_request(const std::string& more = {}) {
  std::string json = request(more);
  const auto at = json.find(R"("PRTCTL")");
  return json.substr(0, at) + kFontSlot + more + "}";
}

TEST_F(PrinterSetupTest, ADownloadInNameOrder) {
  ASSERT_EQ(start(font_request(), "{Alt-D}{F10}{Wait 1}x"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  EXPECT_EQ(read("lpt2.out"), read("FONTS/A.SFT") + read("FONTS/B.SFT"));
  EXPECT_EQ(state().PRTWORD2, -1);
  EXPECT_EQ(pc().PCSLOTLPT(2), 2);
  const Dump question = dump(3);
  EXPECT_EQ(question.at(1, 1, 13), "screen PRINT7");
  EXPECT_EQ(question.at(3, 1, 24), "Name: Estate of Ann Able");
  EXPECT_EQ(question.at(10, 40, 1), "Y");
  EXPECT_EQ(question.at(14, 55, 1), "2");
  EXPECT_EQ(question.at(16, 20, 11), "FONTS\\*.SFT");

  // Asked again with Alt-D after the fonts went: still "Y" proposed.
  ASSERT_EQ(start(font_request(R"(, "PRTWORD2": -1)"), "{Alt-D}{Esc}x"), 0) << err_.str();
  EXPECT_EQ(dump(3).at(10, 40, 1), "Y");
  EXPECT_EQ(read("lpt2.out"), "");

  // The automatic download (SETUP(13) "D") after the printer-ready key; not again once settled.
  std::string json = font_request();
  json.replace(json.find(R"("SETUP": {)"), 10, R"("SETUP": {"13": "D", )");
  ASSERT_EQ(start(json, "x{F10}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  EXPECT_EQ(read("lpt2.out").size(), 520u);
  json.replace(json.find(R"("SETUP")"), 7, R"("PRTWORD2": -1, "SETUP")");
  ASSERT_EQ(start(json, "x"), 0) << err_.str();
  EXPECT_EQ(read("lpt2.out"), "");
}

TEST_F(PrinterSetupTest, DeclinedHaltedAndNothingFound) {
  // "N": nothing sent, the question settled.
  ASSERT_EQ(start(font_request(), "{Alt-D}n{F10}x"), 0) << err_.str();
  EXPECT_EQ(read("lpt2.out"), "");
  EXPECT_EQ(state().PRTWORD2, -1);

  // Esc while sending: the first record only, PRTWORD2 back to 0.
  ASSERT_EQ(start(font_request(), "{Alt-D}{F10}{Esc}{Wait 4}x"), 0) << err_.str();
  EXPECT_EQ(read("lpt2.out"), read("FONTS/A.SFT").substr(0, 255));
  EXPECT_EQ(state().PRTWORD2, 0);
  EXPECT_NE(dump(last_dump()).row(24).find("Operation Halted"), std::string::npos);

  // A path that finds nothing: the message, and the screen stays for another path.
  ASSERT_EQ(start(font_request(), "{Alt-D}{Tab}{Tab}NONE\\*.SFT{F10}{Wait 4}{Esc}x"), 0)
      << err_.str();
  EXPECT_EQ(read("lpt2.out"), "");
  EXPECT_EQ(state().PRTWORD2, 0);
  bool message = false;
  for (int k = 1; k <= last_dump(); ++k)
    message =
        message || dump(k).row(24).find("No Font Files Found - Check Path") != std::string::npos;
  EXPECT_TRUE(message);
  // The changed path is kept after Esc.
  EXPECT_EQ(RTRIM(state().SETUP(26)), "NONE\\*.SFT");
  EXPECT_EQ(state().SCRFLAG, -1);
}

TEST_F(PrinterSetupTest, EmptyFontsAndAPortOutsideOneToThree) {
  file("FONTS/A.SFT", "");
  file("FONTS/B.SFT", "");
  ASSERT_EQ(start(font_request(), "{Alt-D}{F10}{Wait 1}x"), 0) << err_.str();
  EXPECT_EQ(read("lpt2.out"), "");
  EXPECT_EQ(state().PRTWORD2, -1);
  // The port field takes only 1 to 3: 7 is refused with a beep and the old port stays.
  file("FONTS/A.SFT", "font");
  ASSERT_EQ(start(font_request(), "{Alt-D}{Tab}7{Enter}{F10}x"), 0) << err_.str();
  EXPECT_EQ(read("lpt2.out"), "font");
}

}  // namespace
}  // namespace ts::printctl_test
