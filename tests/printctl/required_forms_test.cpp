// The required-forms rules of the three builds, each seen through a whole run of FORMLIST on a
// one-form list: a form that is not offered answered 0, one offered with the list's count (77)
// answered -1, any other count is the rule's.
#include <map>

#include "platform/strings.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

// The value has to differ from every count the tables expect from a rule, because answer()
// recognises the list's own count by it and turns it into -1. The largest such count is 5, so 77
// cannot be mistaken for one.
constexpr int kListCount = 77;

// One row of a rule table: the state and files that a run of FORMLIST starts from, and the answer
// expected from answer().
struct RuleCase {
  PrintBuild build;
  std::string code;
  // Given without a leading or trailing comma, because answer() puts ", " in front. An empty
  // string adds nothing, so the JSON stays valid.
  std::string members;  // JSON members added to the state
  // File name to contents. answer() writes these before the run and removes them after it, so a
  // row sees no files of the row before.
  std::map<std::string, std::string> files;
  // 0 for a form that is not offered, -1 for one offered with kListCount, otherwise the count the
  // rule works out.
  int expected;
};

// The rules tested with this data depend on how many records there are, so the bytes are filler.
// The default length has to match the FTRECLEN of kSlot1 and kSlot4: records(11) is 110 bytes,
// which is eleven records of 10.
std::string records(int n, int length = 10) {
  return std::string(static_cast<std::size_t>(n * length), 'x');
}

// A chain of n overflow records from `first` on, record i pointing to i + 1.
std::string chain(int first, int n) {
  // Only the bytes of this chain are returned, with nothing for the records before `first`. A
  // chain that starts later must therefore be appended to exactly first - 1 records, as in
  // chain(1, 17) + chain(18, 5), where record 18 begins at byte 17 * 150.
  std::string out;
  for (int i = first; i < first + n; ++i) {
    std::string rec(150, ' ');
    // The last record gets "0", which ends the chain. chain(18, 5) writes the links 19, 20, 21, 22
    // and 0.
    const std::string next = i + 1 < first + n ? std::to_string(i + 1) : "0";
    // Overwrites as many blanks as the number has digits, so the record stays 150 bytes long and
    // the records after it keep their positions.
    rec.replace(0, next.size(), next);
    out += rec;
  }
  return out;
}

// A list table file whose lists start at the given records.
std::string list_table(const std::map<int, int>& firsts) {
  // A line's position is its list number, so all 150 lines are written, including those of empty
  // lists. Without them the lines for lists 93 and 94 would be read as other lists.
  std::string out;
  for (int k = 1; k <= 150; ++k) {
    const auto it = firsts.find(k);
    out += concat({" ", std::to_string(it == firsts.end() ? 0 : it->second), ",  0,  0\r\n"});
  }
  return out;
}

// Names the file but does not create it. A row that uses this slot without listing S1.DAT in its
// files tests the rule with the data file absent, as the second LET row does.
const std::string kSlot1 = R"("FILETAB": {"1": {"FTDATA": "S1.DAT", "FTRECLEN": 10}})";
const std::string kSlot4 = R"("FILETAB": {"4": {"FTDATA": "S4.DAT", "FTRECLEN": 10}})";

class RequiredFormsTest : public PrintctlTest {
 protected:
  // The rule's answer for one case, through FORMLIST.
  int answer(const RuleCase& c) {
    // The files must exist before the run, because rules such as NOTES, C and F answer by whether
    // a file is there.
    for (const auto& [name, bytes] : c.files) file(name, bytes);
    // The list holds the tested form alone, so the selection afterwards is either empty or has
    // this form as entry 1.
    form_list(c.build, {{c.code, 1, "Title", "Desc", 0, 0, kListCount, ""}});
    // RETTYPE follows the build, so a row cannot pair a build with another build's return type.
    // Members of the row come last, after the fixed ones.
    const std::string json = std::string("{\"RETTYPE\": \"") + build_letter(c.build) +
                             "\", \"SYSFLAG\": 1, \"CLIENTBASE\": \"CL\"" +
                             (c.members.empty() ? "" : ", " + c.members) + "}";
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void. After a failed run the method goes on and still removes the files.
    EXPECT_EQ(run_formlist(c.build, json), 0) << out_.str() << err_.str();
    // Removes what this row created, since all rows of a table share one directory. The second F
    // row, for example, expects 0 because S5.DAT from the row before is gone.
    for (const auto& [name, bytes] : c.files) fs::remove(dir_ / name);
    // Entries count from 1, so an upper bound of 0 means that nothing was offered. Reading
    // selection_(1) then would be out of range.
    if (selection_.ubound() == 0) return 0;
    return selection_(1).SLCOUNT == kListCount ? -1 : selection_(1).SLCOUNT;
  }
};

// Codes that more than one build knows, with the differences between builds. SETUP(59) is given in
// both cases ("c", "C"), and "supple" shows that the form code itself is matched without regard to
// case. NOSUCH is run in all three builds, because an unknown code must not be offered in any of
// them.
TEST_F(RequiredFormsTest, CommonCodesOfEveryBuild) {
  const std::vector<RuleCase> cases = {
      {PrintBuild::fkem, "Z1", R"("SETUP": {"59": "c"})", {}, -1},
      {PrintBuild::bkem, "Z1", R"("SETUP": {"59": "S", "93": "Y", "112": "x"})", {}, 0},
      {PrintBuild::nkem, "Z1", R"("SETUP": {"59": "S", "93": "Y"})", {}, -1},
      {PrintBuild::fkem, "Z1", R"("SETUP": {"59": "P"})", {}, 0},
      {PrintBuild::fkem, "Z2", R"("SETUP": {"59": "C", "93": "Y", "114": "x"})", {}, -1},
      {PrintBuild::bkem, "Z2", R"("SETUP": {"59": "C", "93": "Y"})", {}, 0},
      {PrintBuild::fkem, "BILLING", R"("SETUP": {"72": "Y"})", {}, -1},
      {PrintBuild::bkem, "BILLING", R"("SETUP": {"72": "N"})", {}, 0},
      {PrintBuild::nkem, "TRANS", R"("SETUP": {"73": "x"})", {}, -1},
      {PrintBuild::nkem, "TRANS", "", {}, 0},
      {PrintBuild::fkem, "NOTES", R"("NOTESFILE": "NOTES.TXT")", {{"NOTES.TXT", "n"}}, -1},
      {PrintBuild::bkem, "NOTES", R"("NOTESFILE": "NOTES.TXT")", {}, 0},
      {PrintBuild::bkem, "SUPPLE", "", {}, -1},
      {PrintBuild::nkem, "supple", "", {}, -1},
      {PrintBuild::fkem, "NOSUCH", "", {}, 0},
      {PrintBuild::bkem, "NOSUCH", "", {}, 0},
      {PrintBuild::nkem, "NOSUCH", "", {}, 0},
  };
  // Each row is a complete run of its own, and EXPECT lets the rest of the table run after a
  // mismatch. The code and members in the message identify the row.
  for (const RuleCase& c : cases) EXPECT_EQ(answer(c), c.expected) << c.code << " " << c.members;
}

TEST_F(RequiredFormsTest, Form1041Rules) {
  // The mark decides: the next J row has the same title without FSMARK and expects 0. The title
  // keeps its four leading blanks, as the TDF row with its own FORMSLTAB does.
  const std::string marked =
      R"("FORMSLTAB": {"bounds": [0, 1], "1": {"FSTITLE": "    J   ", "FSMARK": "√"}})";
  // Describes the 33-byte records of tdf_data, which hold 32 bytes of name and one byte of kind. A
  // change to the record length here needs the same change in the data.
  const std::string tdf_layout = "33\r\n2\r\nG,203\r\nA,295\r\n";
  // FILESLOT names slot 3 while the accounts are in slot 10, so the rule has to find its file
  // without relying on the current slot.
  const std::string tdf_slot =
      R"("FILETAB": {"10": {"FTDATA": "TDF.DAT", "FTLAYOUT": "TDF.LAY"}}, "FILESLOT": 3)";
  // Four records of 33 bytes: a blank name with kind "3", "Bank" with "3", "Bank" with "2" and
  // "Other" with "3". The padding is 32 less the length of the name, so a longer name needs fewer
  // blanks. The blank record must not be counted, and the second TDF row drops it with substr(33)
  // and still expects 2.
  const std::string tdf_data = std::string(32, ' ') + "3" + "Bank" + std::string(28, ' ') + "3" +
                               "Bank" + std::string(28, ' ') + "2" + "Other" +
                               std::string(27, ' ') + "3";
  // Many rows come in pairs on either side of a limit. For 41T, 10 records give 1 and 11 give 2,
  // while an amount of 0.4 instead of 0.6 gives 0, since it rounds to zero. For 2210, TVD(1314)
  // and TVD(1315) add up to 59999 in the row that is offered and to 60000 in the one that is not.
  // 4562 counts its filled amounts, and -2 and 0.01 count as much as 1, which makes 3.
  const std::vector<RuleCase> cases = {
      {PrintBuild::fkem, "1041", "", {}, -1},
      {PrintBuild::fkem,
       "41T",
       R"("AMOUNTS": {"142": "0.6"}, )" + kSlot1,
       {{"S1.DAT", records(10)}},
       1},
      {PrintBuild::fkem,
       "41T",
       R"("AMOUNTS": {"142": "0.6"}, )" + kSlot1,
       {{"S1.DAT", records(11)}},
       2},
      {PrintBuild::fkem,
       "41T",
       R"("AMOUNTS": {"142": "0.4"}, )" + kSlot1,
       {{"S1.DAT", records(11)}},
       0},
      {PrintBuild::fkem, "J", marked, {}, -1},
      {PrintBuild::fkem,
       "J",
       R"("FORMSLTAB": {"bounds": [0, 1], "1": {"FSTITLE": "    J   "}})",
       {},
       0},
      {PrintBuild::fkem, "1041ES", R"("AMOUNTS": {"164": "0.01"})", {}, -1},
      {PrintBuild::fkem, "1041A", R"("TVA": {"145": "4"})", {}, -1},
      {PrintBuild::fkem, "1041A", "", {}, 0},
      {PrintBuild::fkem, "C", R"("FILETAB": {"3": {"FTDATA": "S3.DAT"}})", {{"S3.DAT", "x"}}, -1},
      {PrintBuild::fkem,
       "C",
       R"("AMOUNTS": {"186": "5"}, "FILETAB": {"3": {"FTDATA": "S3.DAT"}})",
       {{"S3.DAT", "x"}},
       0},
      {PrintBuild::fkem,
       "CEZ",
       R"("AMOUNTS": {"186": "5"}, "FILETAB": {"3": {"FTDATA": "S3.DAT"}})",
       {{"S3.DAT", "x"}},
       -1},
      {PrintBuild::fkem, "41D", R"("AMOUNTS": {"225": "0.01"})", {}, -1},
      {PrintBuild::fkem, "41D", R"("AMOUNTS": {"218": "0.4"})", {}, 0},
      {PrintBuild::fkem,
       "EA",
       R"("AMOUNTS": {"896": "1"}, )" + kSlot4,
       {{"S4.DAT", records(3)}},
       -1},
      {PrintBuild::fkem, "EA", kSlot4, {{"S4.DAT", records(3)}}, 0},
      {PrintBuild::fkem,
       "EB",
       R"("PROGID": "KEM", "AMOUNTS": {"896": "1"}, )" + kSlot4,
       {{"S4.DAT", records(4)}},
       2},
      {PrintBuild::fkem, "EB", R"("PROGID": "GLIMVAT", )" + kSlot4, {{"S4.DAT", records(4)}}, -1},
      {PrintBuild::fkem, "EB", R"("PROGID": "KEM", "AMOUNTS": {"776": "0.6", "896": "1"})", {}, 1},
      {PrintBuild::fkem, "EB", R"("PROGID": "KEM")", {}, 0},
      {PrintBuild::fkem, "EC", "", {}, 0},
      {PrintBuild::fkem, "EC", R"("TVD": {"1287": "x"})", {}, -1},
      {PrintBuild::fkem, "F", R"("FILETAB": {"5": {"FTDATA": "S5.DAT"}})", {{"S5.DAT", "x"}}, -1},
      {PrintBuild::fkem, "F", R"("FILETAB": {"5": {"FTDATA": "S5.DAT"}})", {}, 0},
      {PrintBuild::fkem, "2210", R"("TVA": {"197": "Y", "200": "F"})", {}, 0},
      {PrintBuild::fkem, "2210", R"("TVA": {"200": "F"})", {}, -1},
      {PrintBuild::fkem, "2210", R"("TVC": {"18": "1"})", {}, -1},
      {PrintBuild::fkem, "2210", R"("TVC": {"18": "0"})", {}, 0},
      {PrintBuild::fkem, "2210", R"("TVD": {"1321": "1"}, "TVA": {"200": "S"})", {}, 0},
      {PrintBuild::fkem,
       "2210",
       R"("TVA": {"201": "Y", "203": "Y"}, "AMOUNTS": {"25": "75001"},
          "TVD": {"1314": "50000", "1315": "9999"})",
       {},
       -1},
      {PrintBuild::fkem,
       "2210",
       R"("TVA": {"201": "Y", "203": "Y"}, "AMOUNTS": {"25": "75001"},
          "TVD": {"1314": "50000", "1315": "10000"})",
       {},
       0},
      {PrintBuild::fkem, "2210F", R"("TVA": {"197": "Y"}, "TVC": {"18": "X"})", {}, -1},
      {PrintBuild::fkem, "2210F", R"("TVA": {"197": "Y", "200": "S"}, "TVC": {"18": "X"})", {}, 0},
      {PrintBuild::fkem, "2210F", R"("TVA": {"200": "F"})", {}, 0},
      {PrintBuild::fkem, "2758", R"("TVA": {"204": "Y"})", {}, -1},
      {PrintBuild::fkem, "3800", R"("TVD": {"1057": "0"})", {}, 0},
      {PrintBuild::fkem, "3800", R"("TVD": {"1058": "5"})", {}, -1},
      {PrintBuild::fkem, "3800", R"("AMOUNTS": {"605": "1"})", {}, -1},
      {PrintBuild::fkem, "4562", R"("AMOUNTS": {"890": "1", "1050": "-2", "3619": "0.01"})", {}, 3},
      {PrintBuild::fkem, "DEPR", R"("AMOUNTS": {"1498": "1"})", {}, -1},
      {PrintBuild::fkem, "DEPR", R"("AMOUNTS": {"1099": "1"})", {}, 0},
      {PrintBuild::fkem, "4797A", R"("TVD": {"1125": "x"})", {}, -1},
      {PrintBuild::fkem, "4797A", R"("AMOUNTS": {"632": "2"})", {}, -1},
      // n is rounded after each cell: 0.4 + 0.4 never reaches 1.
      {PrintBuild::fkem, "4797B", R"("AMOUNTS": {"827": "0.4", "828": "0.4"})", {}, 0},
      {PrintBuild::fkem, "4797B", R"("AMOUNTS": {"831": "0.6"})", {}, -1},
      {PrintBuild::fkem, "4797B", R"("AMOUNTS": {"826": "1"})", {}, -1},
      {PrintBuild::fkem,
       "4835",
       R"("FILETAB": {"8": {"FTDATA": "S8.DAT"}})",
       {{"S8.DAT", "x"}},
       -1},
      {PrintBuild::fkem, "4952", R"("AMOUNTS": {"656": "3"})", {}, -1},
      {PrintBuild::fkem,
       "6198",
       R"("FILETAB": {"9": {"FTDATA": "S9.DAT"}})",
       {{"S9.DAT", "x"}},
       -1},
      {PrintBuild::fkem,
       "6252",
       R"("FILETAB": {"2": {"FTDATA": "S2.DAT"}})",
       {{"S2.DAT", "x"}},
       -1},
      {PrintBuild::fkem, "8271", R"("AMOUNTS": {"2258": "0.01"})", {}, -1},
      {PrintBuild::fkem, "8271", R"("TVD": {"859": "x"})", {}, -1},
      {PrintBuild::fkem, "8582", R"("AMOUNTS": {"2424": "1"})", {}, -1},
      {PrintBuild::fkem, "8582", R"("AMOUNTS": {"2420": "1"})", {}, 0},
      {PrintBuild::fkem, "8582 WKS", R"("AMOUNTS": {"2420": "1"})", {}, -1},
      {PrintBuild::fkem, "8582 WKS", R"("AMOUNTS": {"2420": "1"}, "TVA": {"274": "S"})", {}, 0},
      {PrintBuild::fkem, "AMT PAS", "", {{"CL.sp4", ""}}, -1},
      {PrintBuild::fkem, "AMT PAS", R"("TVA": {"274": "F"})", {}, -1},
      {PrintBuild::fkem, "PTP WKS", "", {{"CL.sp5", ""}}, -1},
      {PrintBuild::fkem, "8582CR", R"("AMOUNTS": {"4285": "0.01"})", {}, -1},
      {PrintBuild::fkem, "8736", R"("TVA": {"225": "Y"})", {}, -1},
      {PrintBuild::fkem, "8800", R"("TVA": {"236": "Y"})", {}, -1},
      {PrintBuild::fkem, "8801", R"("AMOUNTS": {"713": "-1"})", {}, -1},
      {PrintBuild::fkem, "K1", kSlot1, {{"S1.DAT", records(5)}}, 5},
      {PrintBuild::fkem, "K1", R"("TVA": {"1": "G"}, )" + kSlot1, {{"S1.DAT", records(5)}}, 0},
      {PrintBuild::fkem,
       "K1",
       R"("AMOUNTS": {"21": "-1"}, )" + kSlot1,
       {{"S1.DAT", records(5)}},
       0},
      {PrintBuild::fkem,
       "K1",
       R"("AMOUNTS": {"21": "-1"}, "TVA": {"5": "Y"}, )" + kSlot1,
       {{"S1.DAT", records(5)}},
       5},
      {PrintBuild::fkem, "GT", R"("TVA": {"1": "G"}, )" + kSlot1, {{"S1.DAT", records(5)}}, 5},
      {PrintBuild::fkem, "LET", kSlot1, {{"S1.DAT", records(5)}}, 5},
      {PrintBuild::fkem, "LET", kSlot1, {}, 0},
      // Two of the three accounts are foreign bank accounts of kind "3".
      {PrintBuild::fkem, "TDF", tdf_slot, {{"TDF.LAY", tdf_layout}, {"TDF.DAT", tdf_data}}, 2},
      {PrintBuild::fkem,
       "TDF",
       R"("FILETAB": {"10": {"FTDATA": "TDF.DAT", "FTLAYOUT": "TDF.LAY"}})",
       {{"TDF.LAY", tdf_layout}, {"TDF.DAT", tdf_data.substr(33)}},
       2},
      {PrintBuild::fkem,
       "TDF",
       R"("TVA": {"293": "Y"}, )" + tdf_slot,
       {{"TDF.LAY", tdf_layout}, {"TDF.DAT", tdf_data}},
       0},
      {PrintBuild::fkem,
       "TDF",
       R"("FORMSLTAB": {"bounds": [0, 1], "1": {"FSTITLE": "    TDF-1", "FSMARK": "√"}})",
       {},
       1},
  };
  // Files are not part of the message. The first two 41T rows print the same code and members and
  // can be told apart by their expected values, 1 and 2.
  for (const RuleCase& c : cases) EXPECT_EQ(answer(c), c.expected) << c.code << " " << c.members;
}

// Counting the accounts means opening slot 10 in the middle of building the list. This test checks
// that the rule leaves no trace of that in the state the next program receives.
TEST_F(RequiredFormsTest, TheAccountCountLeavesSlotTenClosedAndFileSlotAsItWas) {
  file("TDF.LAY", "33\r\n2\r\nG,203\r\nA,295\r\n");
  // One record of 33 bytes: four for the name, 28 blanks and the kind, so the count has to be 1.
  file("TDF.DAT", "Bank" + std::string(28, ' ') + "3");
  // The list's own count is 0 here, so the 1 found in the selection can only come from the rule.
  form_list(PrintBuild::fkem, {{"TDF", 1, "TD F 90-22.1", "Foreign accounts", 0, 0, 0, ""}});
  ASSERT_EQ(run_formlist(PrintBuild::fkem,
                         R"({"RETTYPE": "F", "SYSFLAG": 1, "FILESLOT": 3,
                             "FILETAB": {"10": {"FTDATA": "TDF.DAT", "FTLAYOUT": "TDF.LAY"}}})"),
            0)
      << out_.str();
  // Starts as 3, so a rule that switched to slot 10 and did not switch back would show here.
  EXPECT_EQ(after_.FILESLOT, 3);
  // FTOPEN and FTFIELDED are the state's record of the slot, and the file table checked below is
  // the system's. Both must agree that nothing is open.
  EXPECT_EQ(after_.FILETAB(10).FTOPEN, 0);
  EXPECT_EQ(after_.FILETAB(10).FTFIELDED, 0);
  EXPECT_TRUE(dos().files().all().empty());
  ASSERT_EQ(selection_.ubound(), 1);
  EXPECT_EQ(selection_(1).SLCOUNT, 1);
}

TEST_F(RequiredFormsTest, Form5500Rules) {
  const std::string ovf;
  // The chain rows show where another page begins: 39 records for SCH. C give 1 and 40 give 2.
  // SCH. C also answers 1 for TVE(32) without any chain, but 0 when a list start is set and CL.OVF
  // is absent. SCH. SS has 17 records in list 93 and 5 in list 94 and expects 2. SCH. SS and SCH.
  // SSA supply CL.LST as well, so their list starts survive the reload.
  const std::vector<RuleCase> cases = {
      {PrintBuild::bkem, "5500", "", {}, -1},
      {PrintBuild::bkem, "5500", R"("TVA": {"1": "F"})", {}, -1},
      {PrintBuild::bkem, "5500", R"("TVA": {"1": "C"})", {}, 0},
      {PrintBuild::bkem, "5500C/R", R"("TVA": {"1": "R"})", {}, -1},
      {PrintBuild::bkem, "5500EZ", R"("TVA": {"1": "E"})", {}, -1},
      {PrintBuild::bkem, "SCH. A", R"("AMOUNTS": {"100": "1"})", {}, -1},
      {PrintBuild::bkem, "SCH. B", R"("AMOUNTS": {"101": "1"})", {}, -1},
      {PrintBuild::bkem, "SCH. E", R"("AMOUNTS": {"103": "1"})", {}, -1},
      {PrintBuild::bkem, "SCH. F", R"("AMOUNTS": {"104": "1"})", {}, -1},
      {PrintBuild::bkem, "SCH. P", R"("AMOUNTS": {"105": "1"})", {}, -1},
      {PrintBuild::bkem, "SCH. P", "", {}, 0},
      // The chain starts at the first record LISTTAB held before the table is reloaded (the
      // reload finds no list table file and empties it).
      {PrintBuild::bkem,
       "SCH. C",
       ovf + R"("LISTTAB": {"92": {"LEFIRST": 1}})",
       {{"CL.OVF", chain(1, 39)}},
       1},
      {PrintBuild::bkem,
       "SCH. C",
       ovf + R"("LISTTAB": {"92": {"LEFIRST": 1}})",
       {{"CL.OVF", chain(1, 40)}},
       2},
      {PrintBuild::bkem, "SCH. C", ovf + R"("TVD": {"399": "x"})", {{"CL.OVF", chain(1, 3)}}, 1},
      {PrintBuild::bkem, "SCH. C", ovf + R"("TVE": {"32": "x"})", {}, 1},
      {PrintBuild::bkem, "SCH. C", ovf + R"("LISTTAB": {"92": {"LEFIRST": 1}})", {}, 0},
      {PrintBuild::bkem, "SCH. CB", R"("AMOUNTS": {"108": "7"})", {}, 3},
      {PrintBuild::bkem, "SCH. CB", R"("AMOUNTS": {"102": "0.01"})", {}, 1},
      {PrintBuild::bkem,
       "SCH. SS",
       ovf + R"("LISTTAB": {"93": {"LEFIRST": 1}, "94": {"LEFIRST": 18}})",
       {{"CL.OVF", chain(1, 17) + chain(18, 5)}, {"CL.LST", list_table({{93, 1}, {94, 18}})}},
       2},
      {PrintBuild::bkem,
       "SCH. SSA",
       ovf + R"("LISTTAB": {"94": {"LEFIRST": 1}})",
       {{"CL.OVF", chain(1, 16)}, {"CL.LST", list_table({{94, 1}})}},
       1},
      {PrintBuild::bkem, "5558", R"("TVA": {"311": "Y"})", {}, -1},
      {PrintBuild::bkem, "8822", R"("TVA": {"317": "Y"})", {}, -1},
      {PrintBuild::bkem, "8822", "", {}, 0},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(answer(c), c.expected) << c.code << " " << c.members;
}

// A walk along the links that did not notice the loop would not end, so this also checks that the
// run finishes.
TEST_F(RequiredFormsTest, ABrokenChainCountsTheRecordsReachedAndIsReportedOnce) {
  // Record 2 points back to record 1: a loop.
  std::string ovf = chain(1, 2);
  // Byte 150 is the start of record 2. Ten characters replace ten, so the record length is kept
  // and its link changes from 0 to 1.
  ovf.replace(150, 10, "1         ");
  file("CL.OVF", ovf);
  form_list(PrintBuild::bkem, {{"SCH. C", 1, "Schedule C", "", 0, 0, kListCount, ""}});
  // The report waits for a key, which the single {Enter} supplies. The screens are dumped so that
  // the text of the report can be checked afterwards.
  ASSERT_EQ(run_formlist(PrintBuild::bkem,
                         R"({"RETTYPE": "B", "SYSFLAG": 1, "CLIENTBASE": "CL",
                             "LISTTAB": {"92": {"LEFIRST": 1}}})",
                         {"--keys", "{Enter}", "--screens", dumps_dir().string()}),
            0)
      << out_.str() << err_.str();
  ASSERT_EQ(selection_.ubound(), 1);
  // The form is still offered after the damage, with the count for the records reached before the
  // loop. Two records are well under the 40 that need a second page.
  EXPECT_EQ(selection_(1).SLCOUNT, 1);
  EXPECT_NE(read("dumps/screen-0001.txt").find("Invalid record numbers for list  92"),
            std::string::npos);
  // A second dump would mean that the same damage was reported again during the run.
  EXPECT_FALSE(fs::exists(dir_ / "dumps/screen-0002.txt"));
}

TEST_F(RequiredFormsTest, Form990Rules) {
  // TVA(1) separates the returns: the 990PF, 2220PF and 1041ESP rows that are offered all have "P"
  // there. For 2220PF an AMOUNTS(1704) of 500 is enough and 499 is not. The combined forms add up
  // their parts: 2220A gives 2 for the amounts 0.6 and -1, and 1041A gives 2 with "P" but 1
  // without it, because TVA(244) then no longer counts.
  const std::vector<RuleCase> cases = {
      {PrintBuild::nkem, "990EZ", R"("TVA": {"1": "E"})", {}, -1},
      {PrintBuild::nkem, "990", "", {}, -1},
      {PrintBuild::nkem, "990", R"("TVA": {"1": "R"})", {}, -1},
      {PrintBuild::nkem, "990", R"("TVA": {"1": "E"})", {}, 0},
      {PrintBuild::nkem, "990A", R"("AMOUNTS": {"317": "1"})", {}, -1},
      {PrintBuild::nkem, "990A", R"("TVA": {"1": "P"}, "AMOUNTS": {"317": "1"})", {}, 0},
      {PrintBuild::nkem, "990PF", R"("TVA": {"1": "P"})", {}, -1},
      {PrintBuild::nkem,
       "2220PF",
       R"("TVA": {"1": "P"}, "AMOUNTS": {"2027": "1", "1704": "500"})",
       {},
       -1},
      {PrintBuild::nkem,
       "2220PF",
       R"("TVA": {"1": "P"}, "AMOUNTS": {"2027": "1", "1704": "499"})",
       {},
       0},
      {PrintBuild::nkem, "2220PF", R"("TVA": {"1": "P", "243": "F"})", {}, -1},
      {PrintBuild::nkem, "2220PF", R"("TVA": {"243": "F"})", {}, 0},
      {PrintBuild::nkem, "1041ESP", R"("TVA": {"1": "P", "244": "x"})", {}, -1},
      {PrintBuild::nkem, "1041ESP", R"("TVA": {"244": "x"})", {}, 0},
      {PrintBuild::nkem, "990T", R"("AMOUNTS": {"318": "1"})", {}, -1},
      {PrintBuild::nkem, "2220T", R"("AMOUNTS": {"1427": "1", "1104": "600"})", {}, -1},
      {PrintBuild::nkem,
       "2220T",
       R"("AMOUNTS": {"1427": "1", "1104": "600"}, "TVA": {"149": "S"})",
       {},
       0},
      {PrintBuild::nkem, "2220T", R"("TVA": {"149": "F"})", {}, -1},
      {PrintBuild::nkem, "1041EST", R"("TVA": {"150": "x"})", {}, -1},
      {PrintBuild::nkem, "2758", R"("TVA": {"247": "Y"})", {}, -1},
      {PrintBuild::nkem, "4562", R"("TVD": {"1750": "12"})", {}, -1},
      {PrintBuild::nkem, "DEPR", R"("TVD": {"1750": "0"})", {}, 0},
      {PrintBuild::nkem, "7004", R"("TVA": {"261": "Y"})", {}, -1},
      {PrintBuild::nkem, "2220A", R"("AMOUNTS": {"1427": "0.6", "2027": "-1"})", {}, 2},
      {PrintBuild::nkem, "2220A", R"("TVA": {"243": "F"})", {}, 1},
      {PrintBuild::nkem, "2220A", "", {}, 0},
      {PrintBuild::nkem, "1041A", R"("TVA": {"1": "P", "150": "x", "244": "x"})", {}, 2},
      {PrintBuild::nkem, "1041A", R"("TVA": {"150": "x", "244": "x"})", {}, 1},
      {PrintBuild::nkem, "8822", R"("TVA": {"290": "Y"})", {}, -1},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(answer(c), c.expected) << c.code << " " << c.members;
}

}  // namespace
}  // namespace ts::printctl_test
