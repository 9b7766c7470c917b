// The preparer's name (FEDPREP) and the form-header values (LOADVARR), on state files and
// preparer files made here.
#include "common/preparer.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

// Builds one 157-byte record with no line ending, so a file is simply records laid end to end and
// each width here must match the layout being read. Address, city, state and zip are filled even
// when the firm is blank, which lets a test tell whether they were wrongly taken from such a
// record.
std::string prep_record(const std::string& code, const std::string& name, const std::string& ssn,
                        const std::string& flag, const std::string& ein, const std::string& firm) {
  return fixed_text(code, 5) + fixed_text(name, 30) + fixed_text(ssn, 9) + fixed_text(flag, 1) +
         std::string(7, ' ') + fixed_text(ein, 9) + fixed_text(firm, 30) +
         fixed_text("9 Elm St", 30) + fixed_text("Urbana", 20) + "IL" + fixed_text("61801", 9) +
         std::string(5, ' ');
}

class HeaderValuesTest : public PrintctlTest {
 protected:
  void SetUp() override {
    PrintctlTest::SetUp();
    // P1 appears twice to show which duplicate wins, P2 has a firm but no name, and the file ends
    // in a fragment shorter than a record.
    file("PREP.DAT", prep_record("P0", "First", "111111111", "", "", "Zero Firm") +
                         prep_record("P1", "Lee Preparer", "987654321", "Y", "", "") +
                         prep_record("P1", "Second Lee", "", "", "", "") +
                         prep_record("P2", "", "", "", "361111111", "Two Firm") + "short");
  }
  // Takes bare JSON members, since the braces and RETTYPE are added here. It uses EXPECT because
  // ASSERT cannot return from a function with a value.
  std::string prepname(const std::string& members) {
    EXPECT_EQ(run("{\"RETTYPE\": \"F\", " + members + "}", [] { FEDPREP(); }), 0) << out_.str();
    return after_.PREPNAME;
  }
  // The fixed date makes the date slots predictable. A failing ASSERT leaves only this helper, so
  // the caller's checks still run.
  void loadvarr(const std::string& members) {
    ASSERT_EQ(run("{" + members + "}", [] { LOADVARR(); }, {"--date", "04-02-1996"}), 0)
        << out_.str() << err_.str();
  }
  std::string h(int i) const { return after_.HEADSTR(i); }
};

TEST_F(HeaderValuesTest, ThePreparersName) {
  // Setup 62 wins over 61 and is trimmed. The P1 code has no effect until setup 81 is "Y".
  EXPECT_EQ(prepname(R"("SETUP": {"61": " One ", "62": " Two "}, "TVB": {"2": "P1"})"), "Two");
  EXPECT_EQ(prepname(R"("SETUP": {"61": " One ", "81": "N"}, "TVB": {"2": "P1"})"), "One");
  EXPECT_EQ(prepname(R"("SETUP": {"62": "Two", "81": "Y"}, "TVB": {"2": " P1 "})"),
            "Lee Preparer");  // the first of two records with the code
  EXPECT_EQ(prepname(R"("SETUP": {"62": "Two", "81": "Y"}, "TVB": {"2": "P9"})"), "Two");
  // A record that is found but has a blank name gives an empty result; only a code with no record,
  // like P9 above, falls back to setup 62.
  EXPECT_EQ(prepname(R"("SETUP": {"62": "Two", "81": "Y"}, "TVB": {"2": "P2"})"), "");
  EXPECT_EQ(prepname(R"("SETUP": {"62": "Two", "81": "Y"})"), "Two");
  // The code's typed value by return type: TVB(4) for "S", TVB(3) for "B".
  EXPECT_EQ(run(R"({"RETTYPE": "S", "SETUP": {"81": "Y"}, "TVB": {"4": "P0"}})", [] { FEDPREP(); }),
            0);
  EXPECT_EQ(after_.PREPNAME, "First");
  // TVB(2) holds P1 as a decoy: reading the wrong element would give "Lee Preparer".
  EXPECT_EQ(run(R"({"RETTYPE": "B", "SETUP": {"81": "Y"}, "TVB": {"3": "P0", "2": "P1"}})",
                [] { FEDPREP(); }),
            0);
  EXPECT_EQ(after_.PREPNAME, "First");
}

// The text stops inside the open SETUP object, so a test can append more setup members and must
// then close it with one brace; loadvarr adds the outer pair.
const std::string kFirm = R"("RETTYPE": "F", "CLIENTBASE": "AB0001234F",
  "TVH": {"1": "Estate of Ann Able"}, "TVD": {"1": "62701", "2": "Second line"},
  "TVE": {"1": "Springfield"}, "TVB": {"1": "IL", "2": "P1"},
  "SETUP": {"61": "  Able & Co  ", "62": "Pat Preparer", "63": "1 Main St",
            "64": "Springfield", "65": "IL", "66": "627011234", "67": " 2175551234 ",
            "69": "371234567", "70": "123456789")";

TEST_F(HeaderValuesTest, ThePreparerBlockFromTheSetup) {
  loadvarr(kFirm + "}");
  EXPECT_EQ(h(1), fixed_text("Estate of Ann Able", 73));
  EXPECT_EQ(h(6), "Second line");
  EXPECT_EQ(h(10), "Able & Co");
  EXPECT_EQ(h(11), "Pat Preparer");
  EXPECT_EQ(h(12), "1 Main St");
  EXPECT_EQ(h(13), "Springfield, IL");
  EXPECT_EQ(h(15), "62701-1234");
  EXPECT_EQ(h(16), "(217)555-1234");
  EXPECT_EQ(h(17), "X");
  EXPECT_EQ(h(18), "123-45-6789");
  EXPECT_EQ(h(19), "37-1234567");
  EXPECT_EQ(h(20), "04/02/96");
  EXPECT_EQ(h(21), "217-555-1234");
  EXPECT_EQ(h(23), "");
  EXPECT_EQ(h(24), "(217)555-1234");
  EXPECT_EQ(h(25), "04/02/96");
  EXPECT_EQ(h(26), "37-1234567");
  EXPECT_EQ(h(27), "123456789");
  // From client base "AB0001234F" the letters and leading zeros are gone.
  EXPECT_EQ(h(30), "1234");
  for (int i : {0, 2, 3, 5, 7, 8, 9, 22, 28, 29}) EXPECT_EQ(h(i), "") << i;
  EXPECT_EQ(after_.HEADSTR.ubound(), 30);
}

TEST_F(HeaderValuesTest, APreparerRecordWithoutAFirm) {
  // The record names the preparer and numbers; firm, address and telephone stay the setup's.
  loadvarr(kFirm + R"(, "81": "Y", "68": "3125550000"})");
  EXPECT_EQ(h(10), "Able & Co");
  EXPECT_EQ(h(11), "Lee Preparer");
  EXPECT_EQ(h(12), "1 Main St");
  EXPECT_EQ(h(17), "X");
  EXPECT_EQ(h(18), "987-65-4321");
  EXPECT_EQ(h(27), "987654321");
  EXPECT_EQ(h(19), "37-1234567");
  EXPECT_EQ(h(26), "37-1234567");
  // Setup 68 takes precedence for slot 24; without it the slot shows the number from 67, as in the
  // test above.
  EXPECT_EQ(h(24), "(312)555-0000");

  // A record with a firm takes the firm's block and number.
  std::string firm = kFirm;
  firm.replace(firm.find("\"P1\""), 4, "\"P2\"");
  loadvarr(firm + R"(, "81": "Y"})");
  EXPECT_EQ(h(10), "Two Firm");
  EXPECT_EQ(h(12), "9 Elm St");
  EXPECT_EQ(h(13), "Urbana, IL");
  // The record carries no telephone, and the setup's is not mixed into the firm's block.
  EXPECT_EQ(h(16), "");
  EXPECT_EQ(h(19), "36-1111111");
  // Slot 26 holds the record's number as stored, while the setup's number gets a dash in this same
  // slot.
  EXPECT_EQ(h(26), "361111111");
  // P2 has no personal number, so the setup's stays.
  EXPECT_EQ(h(27), "123456789");
}

TEST_F(HeaderValuesTest, NoPreparerBlockALongTelephoneAndDates) {
  loadvarr(kFirm + R"(, "74": "Y", "76": "Y"})");
  // Slots 10 to 21 are blanked as a whole, including the date in 20, while 25 and 30 below keep
  // their values.
  for (int i = 10; i <= 21; ++i) EXPECT_EQ(h(i), "") << i;
  EXPECT_EQ(h(23), "04/02/96");
  EXPECT_EQ(h(25), "04/02/96");
  EXPECT_EQ(h(30), "1234");
  std::string phone = kFirm;
  phone.replace(phone.find(" 2175551234 "), 12, " 217555123456 ");
  loadvarr(phone + "}");
  // Ten digits are formatted as 217-555-1234; these twelve are only trimmed.
  EXPECT_EQ(h(21), "217555123456");
}

// No surname is given for the second person, so Smith is reused, but the suffix Jr stays with the
// first person alone. The joint line in slot 5 states the shared surname once.
TEST_F(HeaderValuesTest, TheNameLinesOfAnIndividualReturn) {
  loadvarr(R"("RETTYPE": "I", "PERSONS": 2, "CLIENTBASE": "X",
    "TVD": {"1": "John", "2": "Smith", "3": "Line D3", "4": "Mary", "6": "Line D6"},
    "TVA": {"1": "Q", "2": "R"}, "TVB": {"30": "Jr"}, "SETUP": {"74": "Y"})");
  EXPECT_EQ(h(2), "John Q. Smith, Jr");
  EXPECT_EQ(h(3), "Mary R. Smith");
  EXPECT_EQ(h(8), "Smith, Jr, John Q.");
  EXPECT_EQ(h(5), "Smith, Jr, John Q. & Mary R.");
  EXPECT_EQ(h(9), "Smith, Mary R.");
  // For this return type slot 6 comes from TVD(3), because TVD(2) holds the surname; the "F"
  // return above takes it from TVD(2).
  EXPECT_EQ(h(6), "Line D3");
  EXPECT_EQ(h(7), "Line D6");
  // Client base "X" has no digits to show.
  EXPECT_EQ(h(30), "");
}

}  // namespace
}  // namespace ts::printctl_test
