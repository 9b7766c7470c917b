// FORMLIST through whole runs: the form table, the offer decision, instance counts, INSTBITS and
// the selection entries byte for byte; and the form availability list it asks.
#include <map>

#include "common/form_availability.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

// Three forms: one every rule needs, one no rule needs ("8736" without its flag), one unknown.
const std::vector<Row> kThree = {
    {"1041", 1, "Form 1041", "Fiduciary Income Tax Return", 0, 0, 1, ""},
    {"8736", 2, "Form 8736", "Extension for Partnership", 0, 0, 1, ""},
    {"ODD", 3, "Odd Form", "Nobody needs it", 0, 0, 1, ""},
};

// SelectionList is read from 1 to ubound(), so an ubound of 0 gives an empty vector. SLCODE is
// padded to a fixed width; without RTRIM, "1041" would not compare equal to the literals in the
// cases.
std::vector<std::string> codes(const SelectionList& s) {
  std::vector<std::string> out;
  for (std::int64_t i = 1; i <= s.ubound(); ++i) out.push_back(RTRIM(s(i).SLCODE));
  return out;
}

using Codes = std::vector<std::string>;

class FormListTest : public PrintctlTest {};

// Runs a table of states against kThree. Each case sets part of the state and the availability
// file, then compares the codes offered, in list order.
TEST_F(FormListTest, TheOfferDecision) {
  struct Case {
    std::string members;
    std::string allow;  // the availability list, "" for none
    Codes offered;
  };
  // FORMOPT is keyed by the second value of a row: "1": "S" drops 1041 and "3": "F" adds ODD. For
  // "Y", FSWORD picks the FORMAUX text to search: 2 reaches "x 8736 y" and offers 8736, while 1
  // points elsewhere and offers nothing more. A mark other than "√" does not count as data. An
  // availability line must equal the code exactly, so "1041 " and "1041X" leave 1041 offered.
  const std::vector<Case> cases = {
      {R"("SYSFLAG": 1)", "", {"1041"}},
      {R"("SYSFLAG": 0)", "", {}},
      // A requested form or a batch print offers every form, past options and availability.
      {R"("PRTCALLER": "K1", "FORMOPT": {"1": "S"})", "1041\r\n", {"1041", "8736", "ODD"}},
      {R"("NEXTACT": 666)", "", {"1041", "8736", "ODD"}},
      {R"("NEXTACT": 666, "STATEWORD": -1, "SYSFLAG": 1)", "", {"1041"}},
      {R"("SYSFLAG": 1)", "1041\r\n", {}},
      {R"("SYSFLAG": 1)", "1041 \r\n1041X\r\n", {"1041"}},
      {R"("SYSFLAG": 1, "FORMOPT": {"1": "S", "3": "F"})", "", {"ODD"}},
      {R"("SYSFLAG": 1, "STATEWORD": -1, "FORMOPT": {"3": "F"})", "", {"1041"}},
      // "Y": offered when an input group that lists the code has data.
      {R"("SYSFLAG": 1, "FORMOPT": {"2": "Y"}, "FORMAUX": {"bounds": [0, 2], "2": "x 8736 y"},
          "FORMSLTAB": {"bounds": [0, 1], "1": {"FSWORD": 2, "FSMARK": "√"}})",
       "",
       {"1041", "8736"}},
      {R"("SYSFLAG": 1, "FORMOPT": {"2": "Y"}, "FORMAUX": {"bounds": [0, 2], "2": "x 8736 y"},
          "FORMSLTAB": {"bounds": [0, 1], "1": {"FSWORD": 1, "FSMARK": "√"}})",
       "",
       {"1041"}},
      {R"("SYSFLAG": 1, "FORMOPT": {"2": "Y"}, "FORMAUX": {"bounds": [0, 2], "2": "x 8736 y"},
          "FORMSLTAB": {"bounds": [0, 1], "1": {"FSWORD": 2, "FSMARK": "*"}})",
       "",
       {"1041"}},
  };
  // Written once, because the cases differ in state and availability but not in the form list.
  form_list(PrintBuild::fkem, kThree);
  for (const Case& c : cases) {
    // The file must be removed when a case has none; otherwise the list of an earlier case would
    // still withhold 1041.
    if (c.allow.empty())
      fs::remove(dir_ / "F00Allow.dat");
    else
      file("F00Allow.dat", c.allow);
    // The members are spliced in after RETTYPE, so they must be a non-empty run of JSON pairs
    // without outer braces. An empty string would leave a dangling comma.
    ASSERT_EQ(run_formlist(PrintBuild::fkem, "{\"RETTYPE\": \"F\", " + c.members + "}"), 0)
        << out_.str() << err_.str();
    EXPECT_EQ(codes(selection_), c.offered) << c.members << " / " << c.allow;
    // The form table keeps all three rows even when nothing is offered. The offer decision filters
    // the selection list, not FORMTAB.
    EXPECT_EQ(after_.FORMTAB.ubound(), 3);
  }
}

// The 8582 is form 1 and its worksheet form 2, which is what the FORMOPT keys refer to. TVA(274)
// is set against the opposite FORMOPT value in two cases, to show that it wins over the option.
TEST_F(FormListTest, PassiveActivityFormsOfForm1041) {
  struct Case {
    std::string members;
    Codes offered;
  };
  const std::vector<Case> cases = {
      // The worksheet's input group lists only "8582": the search is repeated with that text.
      {R"("FORMOPT": {"2": "Y"}, "FORMAUX": {"bounds": [0, 1], "1": "8582"},
          "FORMSLTAB": {"bounds": [0, 1], "1": {"FSWORD": 1, "FSMARK": "√"}})",
       {"8582 WKS"}},
      // TVA(274) "S" suppresses a forced 8582, "F" forces one the rules and options leave out.
      {R"("FORMOPT": {"1": "F"}, "TVA": {"274": "S"})", {}},
      {R"("FORMOPT": {"1": "S"}, "TVA": {"274": "F"})", {"8582", "8582 WKS"}},
  };
  form_list(PrintBuild::fkem, {{"8582", 1, "Form 8582", "Passive Activity Loss", 0, 0, 1, ""},
                               {"8582 WKS", 2, "8582 Worksheets", "", 0, 0, 1, ""}});
  for (const Case& c : cases) {
    ASSERT_EQ(
        run_formlist(PrintBuild::fkem, "{\"RETTYPE\": \"F\", \"SYSFLAG\": 1, " + c.members + "}"),
        0);
    EXPECT_EQ(codes(selection_), c.offered) << c.members;
  }
  // BKEM knows neither rule: the same group does not offer the worksheet.
  form_list(PrintBuild::bkem, {{"8582 WKS", 2, "8582 Worksheets", "", 0, 0, 1, ""}});
  ASSERT_EQ(run_formlist(PrintBuild::bkem, R"({"RETTYPE": "B", "SYSFLAG": 1,
      "FORMOPT": {"2": "Y"}, "FORMAUX": {"bounds": [0, 1], "1": "8582"},
      "FORMSLTAB": {"bounds": [0, 1], "1": {"FSWORD": 1, "FSMARK": "√"}}})"),
            0);
  EXPECT_EQ(codes(selection_), Codes{});
}

TEST_F(FormListTest, AnEmptyListAndTheFullListOfTheSetup) {
  // The second number is the row count, so this is a valid list of no forms. The other list,
  // N00prt.dat, holds one form, so the two runs can be told apart by their results.
  file("N00prtS.dat", "0\r\n0\r\n");
  file("N00prt.dat", form_list_text({kThree[0]}));
  ASSERT_EQ(run_formlist(PrintBuild::nkem, R"({"RETTYPE": "N", "SYSFLAG": 1})"), 0);
  EXPECT_EQ(after_.FORMTAB.ubound(), 0);
  EXPECT_EQ(selection_.ubound(), 0);
  // INSTBITS has its full size even when no form is loaded; the bound does not depend on the list.
  EXPECT_EQ(after_.INSTBITS.ubound(), 50);

  // SETUP(71) "Full" switches the run to N00prt.dat. PRTCALLER makes the form offered without
  // SYSFLAG, so the result depends on which list was read.
  ASSERT_EQ(run_formlist(PrintBuild::nkem,
                         R"({"RETTYPE": "N", "PRTCALLER": "X", "SETUP": {"71": "Full"}})"),
            0);
  EXPECT_EQ(codes(selection_), Codes{"1041"});
}

// Each case loads a one-row list and checks the count in both FORMTAB and the selection entry,
// then the size of the bit string. The lengths fit count / 8 + 1 in whole division: 0 needs 1
// byte, 10 need 2, 17 need 3.
TEST_F(FormListTest, InstanceCountsBySlotAndByKind) {
  struct Case {
    PrintBuild build;
    Row row;
    std::string members;
    std::map<std::string, std::string> files;
    int count;
    std::size_t bits;  // length of INSTBITS(kind)
  };
  // FTRECLEN is deliberately different from the layout's record length of 10. The expected counts
  // follow the layout: 70 bytes are 7 records.
  const std::string slot4 =
      R"("FILETAB": {"4": {"FTDATA": "S4.DAT", "FTLAYOUT": "S4.LAY", "FTRECLEN": 99}})";
  const auto data = [](std::size_t bytes) {
    return std::map<std::string, std::string>{{"S4.DAT", std::string(bytes, 'r')},
                                              {"S4.LAY", "10\r\n0\r\n"}};
  };
  // Partial groups round up. Amounts 827 and 829 add up to 9 properties, at four an instance 3
  // instances; 190 bytes of 20-byte asset records give 10. Depreciation amounts of 1, 2 and 3
  // count as three activities, not as their sum of 6. Notes can come to 0, replacing the list's 5,
  // while properties and depreciation without data still give 1.
  const std::vector<Case> cases = {
      // Three records per instance in slot 4 of Form 1041: 7 records are 3 instances, 6 are 2.
      {PrintBuild::fkem, {"EB", 1, "Sch EB", "", 4, 3, 0, ""}, slot4, data(70), 3, 1},
      {PrintBuild::fkem, {"EB", 1, "Sch EB", "", 4, 3, 0, ""}, slot4, data(60), 2, 1},
      {PrintBuild::bkem, {"X", 1, "X", "", 4, 3, 0, ""}, slot4, data(70), 7, 1},
      {PrintBuild::nkem, {"X", 1, "X", "", 4, 3, 0, ""}, slot4, data(170), 17, 3},
      // A missing data file is one instance, and its layout is not read.
      {PrintBuild::fkem, {"X", 1, "X", "", 4, 3, 0, ""}, slot4, {}, 1, 1},
      // Kind 0: the list's count stays and INSTBITS is untouched.
      {PrintBuild::fkem, {"X", 1, "X", "", 4, 0, 12, ""}, slot4, data(70), 12, 0},
      {PrintBuild::bkem,
       {"NOTES", 1, "Notes", "", 0, 9, 0, ""},
       R"("TVG": {"90": "first", "95": "second", "100": "not a note"})",
       {},
       2,
       1},
      {PrintBuild::bkem, {"NOTES", 1, "Notes", "", 0, 9, 5, ""}, "", {}, 0, 1},
      {PrintBuild::fkem,
       {"P", 1, "Props", "", 0, 5, 0, ""},
       R"("AMOUNTS": {"827": "4", "829": "5"})",
       {},
       3,
       1},
      {PrintBuild::fkem, {"P", 1, "Props", "", 0, 5, 0, ""}, "", {}, 1, 1},
      {PrintBuild::nkem,
       {"P", 1, "Props", "", 0, 5, 0, ""},
       R"("AMOUNTS": {"827": "40"})",
       {},
       1,
       1},
      {PrintBuild::fkem,
       {"D", 1, "Depr", "", 0, 10, 0, ""},
       R"("AMOUNTS": {"890": "1", "1200": "2", "3616": "3"})",
       {},
       3,
       1},
      {PrintBuild::fkem, {"D", 1, "Depr", "", 0, 10, 0, ""}, "", {}, 1, 1},
      {PrintBuild::bkem,
       {"D", 1, "Depr", "", 0, 10, 0, ""},
       R"("AMOUNTS": {"890": "1"}, "DEPRFILE": "ASSETS.DAT", "DEPRRECLEN": 20)",
       {{"ASSETS.DAT", std::string(190, 'a')}},
       10,
       2},
      {PrintBuild::nkem,
       {"D", 1, "Depr", "", 0, 10, 0, ""},
       R"("AMOUNTS": {"890": "1"})",
       {},
       1,
       1},
  };
  for (const Case& c : cases) {
    for (const auto& [name, bytes] : c.files) file(name, bytes);
    form_list(c.build, {c.row});
    // PRTCALLER gets the form offered whatever the rules say, so only the counting is under test.
    // FILESLOT starts at 2 so that the last check can show it is unchanged after slot 4 has been
    // read.
    ASSERT_EQ(run_formlist(c.build, std::string("{\"RETTYPE\": \"") + build_letter(c.build) +
                                        "\", \"PRTCALLER\": \"X\", \"FILESLOT\": 2" +
                                        (c.members.empty() ? "" : ", " + c.members) + "}"),
              0)
        << out_.str() << err_.str();
    // Removed before the next case, since the missing-file case relies on S4.DAT being gone.
    for (const auto& [name, bytes] : c.files) fs::remove(dir_ / name);
    ASSERT_EQ(selection_.ubound(), 1);
    EXPECT_EQ(after_.FORMTAB(1).FMCOUNT, c.count) << c.row.code << " " << c.members;
    EXPECT_EQ(selection_(1).SLCOUNT, c.count) << c.row.code;
    // All zero bytes mean that no instance is chosen yet. For kind 0 the expected string is empty.
    EXPECT_EQ(after_.INSTBITS(c.row.kind), std::string(c.bits, '\0')) << c.row.code;
    EXPECT_EQ(after_.FILESLOT, 2);
  }
}

TEST_F(FormListTest, APageCountOfTheRulesSizesTheBitString) {
  // "SCH. CB" gives AMOUNTS(108) / 3 pages: 25 of them need 4 bytes, 7 need 1.
  form_list(PrintBuild::bkem, {{"SCH. CB", 1, "Schedule CB", "", 0, 4, 0, ""},
                               {"SCH. SSA", 1, "Schedule SSA", "", 0, 6, 0, ""}});
  ASSERT_EQ(run_formlist(PrintBuild::bkem, R"({"RETTYPE": "B", "SYSFLAG": 1,
      "AMOUNTS": {"108": "75"}})"),
            0);
  ASSERT_EQ(selection_.ubound(), 1);
  EXPECT_EQ(selection_(1).SLCOUNT, 25);
  EXPECT_EQ(after_.INSTBITS(4), std::string(4, '\0'));
  // SCH. SSA was not offered in this run, so its kind gets no bit string.
  EXPECT_EQ(after_.INSTBITS(6), "");

  // A "Y" form whose rule gives pages is offered with -1 when its group has data, and counted.
  ASSERT_EQ(run_formlist(PrintBuild::bkem, R"({"RETTYPE": "B", "SYSFLAG": 1,
      "AMOUNTS": {"108": "75"}, "FORMOPT": {"1": "Y"}, "FORMAUX": {"bounds": [0, 1], "1": "SCH. CB SCH. SSA"},
      "FORMSLTAB": {"bounds": [0, 1], "1": {"FSWORD": 1, "FSMARK": "√"}}})"),
            0);
  ASSERT_EQ(selection_.ubound(), 2);
  // Amount 108 is still 75, yet the count is now 1 and not 25, and the string for kind 4 shrinks
  // from 4 bytes to 1.
  EXPECT_EQ(selection_(1).SLCOUNT, 1);
  EXPECT_EQ(selection_(2).SLCOUNT, 1);
  EXPECT_EQ(after_.INSTBITS(4), std::string(1, '\0'));
}

TEST_F(FormListTest, SelectionEntriesByteForByte) {
  form_list(PrintBuild::fkem, {{"K1", 1, "Schedule K-1 and a title far too long", "Beneficiary", 0,
                                0, 3, "Beneficiary", 2, 513}});
  ASSERT_EQ(run_formlist(PrintBuild::fkem, R"({"RETTYPE": "F", "PRTCALLER": "K1"})"), 0);
  ASSERT_EQ(selection_.ubound(), 1);
  const std::string image = selection_record_image(selection_(1));
  // The 63 columns are 3 for the mark, the title cut to 22, " : ", 34 for the second text with its
  // padding, and a final blank.
  const std::string line = "   Schedule K-1 and a tit : Beneficiary" + std::string(23, ' ') + " ";
  ASSERT_EQ(line.size(), 63u);
  // The explicit lengths keep the embedded zero bytes, which a plain literal would end at. Numbers
  // are stored low byte first: the count 3 is "\3\0" and 513, or 0x0201, is "\1\2". The whole
  // record is 2 + 8 + 1 + 63 + 4 + 15 + 2 = 95 bytes.
  const std::string expected = std::string("\0\0", 2) + "K1      " + std::string(1, '\0') + line +
                               std::string("\0\0\3\0", 4) + "Beneficiary    " +
                               std::string("\1\2", 2);
  EXPECT_EQ(image, expected);
  EXPECT_EQ(selection_record_from_image(image), selection_(1));

  // The form-table row keeps the list's values, cut to their widths.
  const FORMMSTR& row = after_.FORMTAB(1);
  EXPECT_EQ(row.FMTITLE.str(), "Schedule K-1 and a tit");
  EXPECT_EQ(row.FMPRTCODE.str(), "PK1         ");
  EXPECT_EQ(row.FMLOADER, 2);

  // Works on a copy, so that after two toggles it can be compared whole with the untouched entry.
  // This shows that marking changes nothing else in the record.
  FDSELREC entry = selection_(1);
  EXPECT_FALSE(is_marked(entry));
  toggle_mark(entry);
  EXPECT_TRUE(is_marked(entry));
  toggle_mark(entry);
  EXPECT_EQ(entry, selection_(1));
}

TEST_F(FormListTest, BadIndexesAndMissingFilesAreRunTimeErrors) {
  struct Case {
    Row row;
    std::string members;
    std::string line;
  };
  // Kind 51 is one past the INSTBITS bound of 50, and -1 lies below the permitted kind 0. The form
  // number 999 is tried with SYSFLAG, because a requested form is offered past the options which
  // that number indexes.
  const std::vector<Case> cases = {
      {{"X", 1, "X", "", 0, 51, 0, ""}, R"("PRTCALLER": "X")", "error 9 Subscript out of range"},
      {{"X", 1, "X", "", 0, -1, 0, ""}, R"("PRTCALLER": "X")", "error 9 Subscript out of range"},
      {{"X", 999, "X", "", 0, 0, 0, ""}, R"("SYSFLAG": 1)", "error 9 Subscript out of range"},
      {{"X", 1, "X", "", 31, 2, 0, ""}, R"("PRTCALLER": "X")", "error 9 Subscript out of range"},
      // A layout file is read only when the data file exists; a missing one is then error 53.
      {{"X", 1, "X", "", 4, 2, 0, ""},
       R"("PRTCALLER": "X", "FILETAB": {"4": {"FTDATA": "S4.DAT", "FTLAYOUT": "NONE.LAY"}})",
       "error 53 File not found"},
  };
  // Must exist for the last case: without a data file the layout would not be read and no error
  // would arise.
  file("S4.DAT", "data");
  for (const Case& c : cases) {
    form_list(PrintBuild::fkem, {c.row});
    EXPECT_EQ(run_formlist(PrintBuild::fkem, "{\"RETTYPE\": \"F\", " + c.members + "}"), 1);
    EXPECT_EQ(out_.str(), "start TEST\n" + c.line + " in TEST\n") << c.members;
  }
  fs::remove(dir_ / "F00prtS.dat");
  EXPECT_EQ(run_formlist(PrintBuild::fkem, R"({"RETTYPE": "F"})"), 1);
  EXPECT_EQ(out_.str(), "start TEST\nerror 53 File not found in TEST\n");
  // The header promises two rows but the file stops within the first, so reading runs out of
  // input.
  file("F00prtS.dat", "0\r\n2\r\n0,\"1041\",1\r\n");
  EXPECT_EQ(run_formlist(PrintBuild::fkem, R"({"RETTYPE": "F"})"), 1);
  EXPECT_EQ(out_.str(), "start TEST\nerror 62 Input past end of File in TEST\n");
}

TEST_F(FormListTest, TheAvailabilityList) {
  struct Case {
    std::string list;  // "-" for no file
    std::string code;
    int expected;
  };
  // A result of 0 means the form is on the list and unavailable, -1 that it may be used. The match
  // is on the whole line and is case-sensitive, and a last line without a line end still counts.
  const std::vector<Case> cases = {
      {"-", "1041", -1},
      {"", "1041", -1},
      {"1041", "1041", 0},
      {"1041 \r\n", "1041", -1},
      {"2848\r\n1041\r\n", "1041", 0},
      {"k1\r\n", "K1", -1},
  };
  for (const Case& c : cases) {
    if (c.list == "-")
      fs::remove(dir_ / "F00Allow.dat");
    else
      file("F00Allow.dat", c.list);
    // Starts at a value that no case expects, so a PRTALLOW that never ran cannot pass.
    std::int16_t result = 1;
    ASSERT_EQ(run(R"({"RETTYPE": "F"})", [&] { result = PRTALLOW(c.code, "Title", 0); }), 0)
        << out_.str();
    EXPECT_EQ(result, c.expected) << c.list;
  }
}

TEST_F(FormListTest, AnUnavailableFormIsAnnouncedForFourSeconds) {
  file("F00Allow.dat", "1041\r\n");
  std::int16_t result = 1;
  double seconds = 0;
  ScreenImage after_box{};
  ASSERT_EQ(run(R"({"RETTYPE": "F", "REVATTR": 112})",
                [&] {
                  screen().print_at(1, 1, "under the box", 7);
                  // Timed inside the run, around the call alone, so start-up is not counted in the
                  // four seconds.
                  const double start = clock().TIMER();
                  result = PRTALLOW("1041", "Form 1041", -1);
                  seconds = clock().TIMER() - start;
                  after_box = screen().save();
                },
                screens_option()),
            0)
      << out_.str() << err_.str();
  EXPECT_EQ(result, 0);
  EXPECT_GE(seconds, 4.0);
  EXPECT_LT(seconds, 5.5);
  EXPECT_EQ(screen().row_text(1).substr(0, 13), "under the box");
  // The dump holds the screen while the box was up; by the end of the run the box has been taken
  // down.
  const Dump box = dump(1);
  ASSERT_TRUE(box.valid());
  const auto at = [&](int row, int col, std::size_t n) { return box.at(row, col, n); };
  // The texts are centred on 80 columns: 16 characters start at (80 - 16) / 2 = 32, and 48 start
  // at 16. The frame runs from row 10, column 10 to row 17, column 70.
  EXPECT_EQ(at(12, 32, 16), "FORM : Form 1041");
  EXPECT_EQ(at(14, 16, 48), "This form is unavailable in the current release.");
  EXPECT_EQ(at(16, 34, 13), "Press Any Key");
  EXPECT_EQ(at(10, 10, 2), "\xDA\xC4");
  EXPECT_EQ(at(17, 70, 1), "\xD9");
  EXPECT_EQ(at(11, 11, 3), "   ");
}

}  // namespace
}  // namespace ts::printctl_test
