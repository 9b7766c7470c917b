/*
 * Runs tables of inputs through the text formatting functions: names of one or two persons, the
 * name lines of a return, the city, state and zip line, digits punctuated by kind, and state
 * names. FULLNAME, FULLNAMS and BIGNAME read part of their input from the shared state block, so
 * each case writes that state just before the call. The remaining functions get all their input as
 * arguments, and their tests need no fixture. The expected text doubles as the failure message in
 * most of the loops.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/name_format.h"
#include "common/reset_all.h"
#include "common/state_block.h"

namespace ts {
namespace {

// PERSONS and the other inputs outlive a test, so the state is reset on both sides. Without that,
// a PERSONS of 2 left by one test could reach the next.
class NameFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_all(); }
  void TearDown() override { reset_all(); }
};

// One row for both name functions. FULLNAME takes no suffixes, so its table leaves both suffix
// fields empty.
struct NameCase {
  std::int16_t persons;
  const char* first1;
  const char* middle1;
  const char* last1;
  const char* first2;
  const char* middle2;
  const char* last2;
  const char* suffix1;
  const char* suffix2;
  const char* result;
};

TEST_F(NameFormatTest, FullNameOfOneAndTwoPersons) {
  // The middle name gets a period whatever its length, so Quincy becomes "Quincy.". With two
  // persons, an equal or empty second last name is written once at the end: Q Smith and R Smith
  // give "John Q. & Mary R. Smith". A second person without any name leaves just the first, with
  // no ampersand, and PERSONS 1 ignores the second person even when filled in.
  const NameCase cases[] = {
      {1, "John", "Q", "Smith", "Mary", "R", "Jones", "", "", "John Q. Smith"},
      {1, " John ", "", " Smith ", "", "", "", "", "", "John Smith"},
      {1, "John", "  ", "", "", "", "", "", "", "John"},
      {1, "John", "Quincy", "Smith", "", "", "", "", "", "John Quincy. Smith"},
      {2, "John", "Q", "Smith", "Mary", "R", "Smith", "", "", "John Q. & Mary R. Smith"},
      {2, "John", "Q", "Smith", "Mary", "R", "Jones", "", "", "John Q. Smith & Mary R. Jones"},
      {2, "John", "Q", "Smith", "Mary", "R", "", "", "", "John Q. & Mary R. Smith"},
      {2, "John", "Q", "Smith", "", "", "", "", "", "John Q. Smith"},
      {2, "", "", "", "Mary", "", "Jones", "", "", "Mary Jones"},
  };
  for (const NameCase& c : cases) {
    // The number of persons is not an argument, so it has to be in the state before the call.
    state().PERSONS = c.persons;
    EXPECT_EQ(FULLNAME(c.first1, c.middle1, c.last1, c.first2, c.middle2, c.last2), c.result)
        << c.result;
  }
}

TEST_F(NameFormatTest, FullNameWithSuffixes) {
  // A suffix loses its trailing blanks but keeps a leading one, which is why " Jr.  " leaves two
  // blanks after the comma. With PERSONS 2 and no second person, the suffix moves in front of the
  // last name: "John, Jr. Smith".
  const NameCase cases[] = {
      {1, "John", "Q", "Smith", "", "", "", "Jr.", "", "John Q. Smith, Jr."},
      {1, "John", "Q", "Smith", "", "", "", " Jr.  ", "", "John Q. Smith,  Jr."},
      {2, "John", "Q", "Smith", "Mary", "R", "Smith", "Jr.", "", "John Q., Jr. & Mary R. Smith"},
      {2, "John", "Q", "Smith", "Mary", "R", "Jones", "Jr.", "Sr.",
       "John Q. Smith, Jr. & Mary R. Jones, Sr."},
      // One shared last name: the second suffix stands before it.
      {2, "John", "Q", "Smith", "Mary", "R", "Smith", "", "III", "John Q. & Mary R., III Smith"},
      {2, "John", "", "Smith", "", "", "", "Jr.", "", "John, Jr. Smith"},
  };
  for (const NameCase& c : cases) {
    state().PERSONS = c.persons;
    EXPECT_EQ(
        FULLNAMS(c.first1, c.middle1, c.last1, c.first2, c.middle2, c.last2, c.suffix1, c.suffix2),
        c.result)
        << c.result;
  }
}

TEST_F(NameFormatTest, BigNameOfIndividualAndBusinessReturns) {
  struct Case {
    const char* rettype;
    std::int16_t persons;
    const char* flag7;
    const char* flag12;
    const char* last2;
    const char* clientname;
    const char* line;
  };
  // CLIENTNAME keeps the full name in each row; the flags change just the printed line. A capital
  // Y in flag7 alone picks the second person, who takes over the first one's last name when her
  // own is empty. Y in flag12 alone picks the first person, and the suffix then stands before the
  // last name. Two equal flags, or PERSONS 1, leave the line as the full name.
  const Case cases[] = {
      {"I", 2, "N", "N", "Jones", "John Q. Smith, Jr. & Mary R. Jones, Sr.",
       "John Q. Smith, Jr. & Mary R. Jones, Sr."},
      {"", 2, "Y", "Y", "Jones", "John Q. Smith, Jr. & Mary R. Jones, Sr.",
       "John Q. Smith, Jr. & Mary R. Jones, Sr."},
      {"I", 2, "Y", "N", "Jones", "John Q. Smith, Jr. & Mary R. Jones, Sr.", "Mary R. Jones, Sr."},
      {"I", 2, "Y", "", "", "John Q., Jr. & Mary R., Sr. Smith", "Mary R. Smith, Sr."},
      {"I", 1, "Y", "N", "Jones", "John Q. Smith, Jr.", "John Q. Smith, Jr."},
      {"I", 2, "N", "Y", "Jones", "John Q. Smith, Jr. & Mary R. Jones, Sr.", "John Q., Jr. Smith"},
      {"I", 2, "y", "N", "Jones", "John Q. Smith, Jr. & Mary R. Jones, Sr.",
       "John Q. Smith, Jr. & Mary R. Jones, Sr."},
  };
  for (const Case& c : cases) {
    // Clears CLIENTNAME and BIGLINES too, so a result of the previous row cannot satisfy this one.
    reset_state();
    StateBlock& s = state();
    s.RETTYPE = c.rettype;
    s.PERSONS = c.persons;
    // Names are spread over three arrays: TVD 1 and 2 hold the first person's first and last name,
    // TVD 4 and 5 the second's, TVA 1 and 2 the middle names, TVB 30 and 31 the suffixes.
    s.TVD(1) = "John";
    s.TVA(1) = "Q";
    s.TVD(2) = "Smith";
    s.TVD(4) = "Mary";
    s.TVA(2) = "R";
    s.TVD(5) = c.last2;
    s.TVB(30) = "Jr.";
    s.TVB(31) = "Sr.";
    s.TVA(7) = c.flag7;
    s.TVA(12) = c.flag12;
    // Starts with bounds and content that differ from the expected ones, so the checks below show
    // that BIGNAME rebuilds the array as 0 to 1 with an empty element 0.
    s.BIGLINES.redim(5);
    s.BIGLINES(0) = "old";
    BIGNAME();
    EXPECT_EQ(s.CLIENTNAME, c.clientname) << c.line;
    EXPECT_EQ(s.BIGLINES.lbound(), 0);
    EXPECT_EQ(s.BIGLINES.ubound(), 1);
    EXPECT_EQ(s.BIGLINES(0), "");
    EXPECT_EQ(s.BIGLINES(1), c.line);
  }

  for (const char* business : {"C", "S", "P", "F"}) {
    reset_state();
    state().RETTYPE = business;
    state().TVH(1) = "Acme Widgets Inc";
    state().TVD(1) = "John";
    BIGNAME();
    // A business name comes from TVH(1) and keeps a fixed width: 16 characters and 57 blanks make
    // 73. The name in TVD(1) is ignored.
    EXPECT_EQ(state().CLIENTNAME, "Acme Widgets Inc" + std::string(57, ' '));
    EXPECT_EQ(state().BIGLINES(1), "");
  }
}

TEST(CityStateZip, JoinsThePartsThatArePresent) {
  struct Case {
    const char* city;
    const char* state;
    const char* zip;
    const char* result;
  };
  // The comma belongs to the state, so it appears even without a city and vanishes with a blank
  // state. Two blanks precede the zip, and nine plain digits are split after the fifth.
  const Case cases[] = {
      {" Albany ", "NY", "122071234", "Albany, NY  12207-1234"},
      {"", "NY", "100011234", ", NY  10001-1234"},
      {"Albany", "NY", "   ", "Albany, NY"},
      {"Albany", "  ", "12207", "Albany  12207"},
      {"Albany  ", "", "", "Albany"},
      {"", "", "", ""},
      {"Albany", "NY", "12207-1234", "Albany, NY  12207-1234"},
  };
  for (const Case& c : cases) EXPECT_EQ(CSZ(c.city, c.state, c.zip), c.result) << c.result;
}

TEST(Indash, PunctuatesByKindOrKeepsTheText) {
  struct Case {
    // A std::string rather than a char pointer, because one row ends in NUL characters that a
    // pointer would lose.
    std::string text;
    const char* kind;
    const char* result;
  };
  // Kind letters work in either case. Short input is punctuated as far as it goes, so 0315 becomes
  // "03/15/", while too many digits or other characters leave the text as it is. An unknown kind
  // trims the end but keeps leading blanks.
  const Case cases[] = {
      {"031594", "D", "03/15/94"},
      {" 0315", "d", "03/15/"},
      {"123456789", "E", "12-3456789"},
      {"12-3456789", "E", "12-3456789"},
      {"5551234567", "P", "(555)123-4567"},
      {"5551234", "p", "(555)123-4"},
      {"1234567890123", "P", "1234567890123"},
      {"123456789", "s", "123-45-6789"},
      {"12345", "Z", "12345"},
      {" 12345 ", "Z", "12345"},
      {"123456789", "Z", "12345-6789"},
      {"A1234", "Z", "A1234"},
      {"(555)1234", "P", "(555)1234"},
      {"1/2", "D", "1/2"},
      {"123456789", "X", "123456789"},
      {"123456789", "SS", "123456789"},
      {" 12345  ", "Q", " 12345"},
      {std::string("12345\0\0", 7), "Q", "12345"},
      {"   ", "S", ""},
      {"", "Z", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(INDASH(c.text, c.kind), c.result) << c.text << c.kind;
}

TEST(StateNames, ExactCodesAndAliases) {
  // Several codes may share a name, such as N2, N3 and NX. Lower case or a trailing blank is
  // enough to miss.
  const std::pair<const char*, const char*> cases[] = {
      {"AL", "Alabama"},          {"DC", "District of Columbia"},
      {"NY", "New York"},         {"PR", "Puerto Rico"},
      {"N2", "New Jersey"},       {"NX", "New Jersey"},
      {"N3", "New Jersey"},       {"O2", "Ohio"},
      {"NJ", "New Jersey"},       {"ny", "State not found"},
      {"NY ", "State not found"}, {"", "State not found"},
      {"XX", "State not found"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(STATENAM(code), name) << code;
}

}  // namespace
}  // namespace ts
