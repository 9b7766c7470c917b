// The list copies, the K-1 and E1 parties and the notes of the per-client transfer, through
// ROSTENB on last year's files made by the test; the list index and the record writer through
// programs that call them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/strings.h"
#include "programs/transfer/rostenb.h"
#include "tests/transfer/transfer_records.h"
#include "transfer/list_copy/list_copy.h"
#include "transfer/party_records/party_records.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

using testing::dos_lines;
using testing::kTransferState;
using testing::transfer_keys;

using testing::description_body;
using testing::expected_record;
using testing::field_text;
using testing::Layout;
using testing::layout;
using testing::old_party;
using testing::old_record;
using testing::prior_year_data;

class AttachmentsTest : public testing::AttachmentsRunTest {};

// One old file holds a good chain, a single record, a loop, a link out of the file and an empty
// list, so the test shows that a damaged chain is cut and does not stop the lists after it.
TEST_F(AttachmentsTest, ListsCopiedAsFreshChainsAndIndexed) {
  testing::write_type_definitions(c(), 'C');
  // Old list 6 (a balance list of Form 1120) of two records, 12 of one, 13 looping back on
  // itself, 14 pointing outside the file, 15 empty.
  testing_files::write_file(
      c("QRX93/9300001C.QRX"),
      prior_year_data("ACME", 643, {{6, "1"}, {12, "3"}, {13, "4"}, {14, "6"}, {15, "0"}}));
  // The records are numbered from 1 in the order written: CASH is 1, BANK 2, RENT 3, LOOP A 4,
  // LOOP B 5 and OUT 6. The arguments after the length are the next record, the previous one and
  // the list.
  testing_files::write_file(c("QRX93/9300001C.OVF"),
                            old_record(150, 2, 0, 6, description_body("CASH", "1", "125.50")) +
                                old_record(150, 0, 1, 6, description_body("BANK", "2", "10")) +
                                old_record(150, 0, 0, 12, description_body("RENT", "500", "7")) +
                                old_record(150, 5, 0, 13, description_body("LOOP A", "", "")) +
                                old_record(150, 4, 4, 13, description_body("LOOP B", "", "")) +
                                old_record(150, 99, 0, 14, description_body("OUT", "", "")));
  // The first line counts the rows. In each row the fourth value is the old list and the fifth the
  // new one, so 6 becomes 7, 12 becomes 8 and 14 becomes 120.
  testing_files::write_file(c("QRXPYC94.DAT"),
                            dos_lines({"5", "0,A,1,6,7,1", "0,A,2,12,8,2", "0,A,3,13,9,3",
                                       "0,,0,14,120,4", "0,A,3,15,10,5"}));
  transfer(1);

  const auto record = [](int next, int previous, int list, const std::string& body) {
    std::string r = old_record(150, next, previous, list, body);
    return r;
  };
  // LOOP B no longer points back to record 4 and OUT no longer points to 99: both now end their
  // chains with 0. The balance list keeps its second amount, moved to the first place, while RENT
  // loses both of its amounts.
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000001C.OVF")),
            record(2, 0, 7, description_body("CASH", "125.50", "")) +
                record(0, 1, 7, description_body("BANK", "10", "")) +
                record(0, 0, 8, description_body("RENT", "", "")) +
                record(5, 0, 9, description_body("LOOP A", "", "")) +
                record(0, 4, 9, description_body("LOOP B", "", "")) +
                record(0, 0, 120, description_body("OUT", "", "")));
  // Line k of the index belongs to list k, which is element k - 1 here. List 10, copied from the
  // empty list 15, keeps the default line.
  std::vector<std::string> index(150, " 0,  0,  0");
  // 125.50 + 10 = 135.5, written without the trailing zero.
  index[6] = " 1,  135.5,  0";  // the balance list's total
  index[7] = " 3,  0,  0";
  index[8] = " 4,  0,  0";
  index[119] = " 6,  0,  0";  // a list above 99
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000001C.LST")), dos_lines(index));
  // Four lists were in use; the last flag stays blank because list 15 is empty.
  EXPECT_EQ(present_flags("4000001C"), "\xFB\xFB\xFB\xFB ");
}

// Old records of 390 bytes are cut down to records of 150, and each of the two lists keeps
// different parts of the old body.
TEST_F(AttachmentsTest, Form5500ListViews) {
  testing::write_type_definitions(c(), 'B');
  testing_files::write_file(c("QRX93/9300001B.QRX"),
                            prior_year_data("PLAN", 977, {{90, "3"}, {92, "1"}, {93, "2"}}));
  // With a body of x alone, each x in the result is a copied byte, and the zero bytes and blanks
  // are what the transfer filled in. The records have 21 bytes besides the body, both old (390 -
  // 369) and new (150 - 129).
  const std::string body(369, 'x');
  testing_files::write_file(c("QRX93/9300001B.OVF"), old_record(390, 0, 0, 92, body) +
                                                         old_record(390, 0, 0, 93, body) +
                                                         old_record(390, 0, 0, 90, body));
  // List 90 is in use but is not one of the copied lists: its form and flag are still set.
  testing_files::write_file(c("QRXPYB94.DAT"),
                            dos_lines({"3", "0,A,1,92,1,1", "0,A,2,93,2,2", "0,A,3,90,3,3"}));
  transfer(1);
  // 45 copied bytes, 18 zero bytes, 2 copied bytes and 64 blanks make the 129 of the new body.
  const std::string list92 =
      std::string(45, 'x') + std::string(18, '\0') + "xx" + std::string(64, ' ');
  // Here the split is 30, 22, 2 and 75, again 129 in all.
  const std::string list93 =
      std::string(30, 'x') + std::string(22, '\0') + "xx" + std::string(75, ' ');
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000001B.OVF")),
            old_record(150, 0, 0, 1, list92) + old_record(150, 0, 0, 2, list93));
  // Three flags are set although the file above has only two records: the third comes from list
  // 90.
  EXPECT_EQ(present_flags("4000001B"), "\xFB\xFB\xFB  ");
}

// Three clients of different types go through one run, so this also shows that the layout and
// parties of one do not carry over to the next.
TEST_F(AttachmentsTest, PartiesAndNotes) {
  for (const char type : {'S', 'P', 'F'})
    testing::write_type_definitions(c(), type, "3,5,5,5,5,5,95,5", 20);
  // A row count of 0 leaves no lists to copy, so the run is down to the parties and the notes.
  for (const char* map : {"QRXPYS94.DAT", "QRXPYP94.DAT", "QRXPYF94.DAT"})
    testing_files::write_file(c(map), "0\r\n");
  testing_files::write_file(c("QRX93/9300001S.QRX"), "SHARES INC\r\n");
  testing_files::write_file(c("QRX93/9300002P.QRX"), "PARTNERS\r\n");
  testing_files::write_file(c("QRX93/9300003F.QRX"), "TRUST\r\n");

  // Form 1120S: three shareholders, the second all blank.
  const Layout s_layout = layout(15, {{11, 'H'}, {12, 'D'}, {13, 'H'}, {14, 'H'}, {15, 'C'}});
  testing_files::write_file(c("S00K14.DAT"), s_layout.text);
  // The keys of an old party are byte offsets from 0, while those of an expected record are field
  // numbers from 1: the name at offset 11 goes to field 11, the number at offset 0 to field 12.
  testing_files::write_file(
      c("QRX93/9300001S.K1"),
      old_party(
          1450,
          {{0, "123-45-6789"}, {11, "ALICE"}, {51, "1 MAIN ST"}, {91, "TOWN"}, {131, "50.00000"}}) +
          old_party(1450, {}) + old_party(1450, {{11, "BOB"}}));
  // Form 1065: a nine-digit number, a number with a hyphen; percentages of value 0 left out.
  const Layout p_layout = layout(31, {{11, 'H'},
                                      {12, 'D'},
                                      {13, 'H'},
                                      {14, 'H'},
                                      {15, 'A'},
                                      {19, 'A'},
                                      {20, 'A'},
                                      {21, 'D'},
                                      {22, 'D'},
                                      {23, 'D'},
                                      {24, 'D'},
                                      {25, 'D'},
                                      {26, 'D'},
                                      {27, 'D'},
                                      {28, 'D'},
                                      {29, 'D'},
                                      {31, 'D'}});
  testing_files::write_file(c("P00K14.DAT"), p_layout.text);
  // The name has 39 characters, and the expected record keeps the first 36, up to the end of
  // LETTERS.
  const std::string long_name = "PARTNER WITH A NAME OF FORTY LETTERS XY";
  testing_files::write_file(c("QRX93/9300002P.K1"),
                            old_party(1450, {{0, "123456789"},
                                             {11, long_name},
                                             {131, "G"},
                                             {156, "Y"},
                                             {157, "N"},
                                             {166, "25.00000"},
                                             {174, "0.000000"},
                                             {190, "10"},
                                             {198, "5"},
                                             {214, "1"},
                                             {222, "0"},
                                             {1317, "77"}}) +
                                old_party(1450, {{0, "98-7654321"}, {11, "TWO"}}));
  // Form 1041: one beneficiary; E1 parties of each kind and a blank one.
  const Layout f_layout = layout(25, {{11, 'H'}, {12, 'D'}, {13, 'H'}, {14, 'H'}});
  testing_files::write_file(c("F00K14.DAT"), f_layout.text);
  // In this form the number and the name stand one byte later than in the other two, at 1 and 12,
  // and the record has 1500 bytes instead of 1450.
  testing_files::write_file(
      c("QRX93/9300003F.K1"),
      old_party(1500, {{1, "111-22-3333"}, {12, "HEIR"}, {158, "ABCDEFGHIJ"}, {149, "PCT"}}));
  const Layout e_layout = layout(154, {{1, 'A'},
                                       {11, 'H'},
                                       {12, 'D'},
                                       {14, 'A'},
                                       {59, 'H'},
                                       {60, 'D'},
                                       {62, 'A'},
                                       {63, 'A'},
                                       {104, 'H'},
                                       {105, 'D'},
                                       {107, 'A'},
                                       {108, 'A'},
                                       {109, 'A'},
                                       {154, 'D'}});
  testing_files::write_file(c("F00E14.DAT"), e_layout.text);
  const std::string text(500, 't');
  // The letters a to d at offset 45 differ from each other so that the expected records show which
  // of the four bytes went to which field.
  testing_files::write_file(
      c("QRX93/9300003F.FK1"),
      old_party(600, {{0, "E"},
                      {1, "ESTATE"},
                      {35, "E-NUMBER"},
                      {45, "abcd"},
                      {49 + 427, "SEE STATEMENT 1"}}) +
          old_party(600, {{0, "S"}, {1, "SPOUSE"}, {35, "S-NUMBER"}, {45, "abcd"}}) +
          old_party(600, {}) +
          old_party(600, {{0, "P"}, {1, "PARTY"}, {35, "P-NUMBER"}, {45, "abcd"}}) +
          old_party(600, {{0, "Q"}, {1, "OTHER"}}));
  // Notes: 20 lines, so note 1 has lines 1 to 15 and note 2 lines 16 to 20.
  std::vector<std::string> old_notes;
  // Numbered lines make a line that lands in the wrong note or place visible.
  for (int k = 1; k <= 20; ++k) old_notes.push_back(concat({"line ", std::to_string(k)}));
  testing_files::write_file(c("QRX93/9300001S.NOT"), dos_lines(old_notes));
  transfer(3);

  // The blank shareholder leaves no record, so BOB moves up to second place.
  EXPECT_EQ(
      testing_files::read_file(c("TAX94/4000001S.K1")),
      expected_record(
          s_layout,
          {{12, "123-45-6789"}, {11, "ALICE"}, {13, "1 MAIN ST"}, {14, "TOWN"}, {15, "50.00000"}}) +
          expected_record(s_layout, {{11, "BOB"}}));
  // The nine digits gain their hyphens. 25.00000, 10 and 1 each fill two neighbouring fields,
  // while 5 appears once; the zeros at offsets 174 and 222 reach no field.
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000002P.K1")),
            expected_record(p_layout, {{12, "123-45-6789"},
                                       {11, long_name.substr(0, 36)},
                                       {15, "G"},
                                       {19, "Y"},
                                       {20, "N"},
                                       {21, "25.00000"},
                                       {22, "25.00000"},
                                       {24, "10"},
                                       {25, "10"},
                                       {26, "5"},
                                       {27, "1"},
                                       {28, "1"},
                                       {31, "77"}}) +
                expected_record(p_layout, {{12, "98-7654321"}, {11, "TWO"}}));
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000003F.K1")),
            expected_record(f_layout,
                            {{12, "111-22-3333"}, {11, "HEIR"}, {15, "ABCDEFGHIJ"}, {25, "PCT"}}));
  // The kind in field 1 decides which fields the rest goes to: the name to 11 for E, 59 for S and
  // 104 for P. E takes the letter a, S takes c and a, P takes c, a and d. The unknown kind Q keeps
  // its letter only, and the blank party is dropped.
  EXPECT_EQ(
      testing_files::read_file(c("TAX94/4000003F.E1")),
      expected_record(
          e_layout,
          {{1, "E"}, {11, "ESTATE"}, {12, "E-NUMBER"}, {14, "a"}, {154, "SEE STATEMENT 1"}}) +
          expected_record(e_layout,
                          {{1, "S"}, {59, "SPOUSE"}, {60, "S-NUMBER"}, {62, "c"}, {63, "a"}}) +
          expected_record(
              e_layout,
              {{1, "P"}, {104, "PARTY"}, {105, "P-NUMBER"}, {107, "c"}, {108, "a"}, {109, "d"}}) +
          expected_record(e_layout, {{1, "Q"}}));

  std::vector<std::string> notes(500, std::string(65, ' '));
  for (std::size_t k = 0; k < 15; ++k) notes[k] = field_text(old_notes[k], 65);
  for (std::size_t k = 15; k < 20; ++k) notes[50 + k - 15] = field_text(old_notes[k], 65);
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000001S.NOT")), dos_lines(notes));
  const std::string s_return = testing_files::read_file(c("TAX94/4000001S"));
  // Searching with the line ends on both sides proves that the two names are whole lines, one
  // directly after the other.
  EXPECT_NE(s_return.find("\r\nNote 1\r\nNote 2\r\n"), std::string::npos);  // TVG(90), TVG(91)
  // The position of the flag depends on the type of return. For the trust, 20 belongs to the E1
  // parties; the next test expects it blank when no E1 file is written.
  EXPECT_EQ(form_flag("4000001S", 16), "\xFB");
  EXPECT_EQ(form_flag("4000002P", 13), "\xFB");
  EXPECT_EQ(form_flag("4000003F", 14), "\xFB");
  EXPECT_EQ(form_flag("4000003F", 20), "\xFB");
}

// The old E1 party is there and only F00E14.DAT is not, so nothing but the absent layout can keep
// the file from being written.
TEST_F(AttachmentsTest, MissingLayoutWritesNothingAndMarksNothing) {
  testing::write_type_definitions(c(), 'F', "3,5,5,5,5,5,5,5", 20);
  testing_files::write_file(c("QRXPYF94.DAT"), "0\r\n");
  testing_files::write_file(c("QRX93/9300003F.QRX"), "TRUST\r\n");
  testing_files::write_file(c("QRX93/9300003F.FK1"), old_party(600, {{0, "E"}, {1, "ESTATE"}}));
  transfer(1);
  EXPECT_FALSE(fs::exists(c("TAX94/4000003F.E1")));
  EXPECT_EQ(form_flag("4000003F", 20), " ");
}

// Calls WRITEOVF directly, with the state block filled in by hand in place of a transfer.
TEST_F(AttachmentsTest, IndexOfAStatePartAndAnEntryBeyondTheFile) {
  // 150 blanks make exactly one record, so record 1 exists and record 2 does not.
  testing_files::write_file(c("TAX94/4000001S.VCA"), std::string(150, ' '));
  const int status = run(
      [] {
        // With a state code set, the records are read from .VCA and the index goes to .LCA. The
        // client path is the DOS form of the folder that c() gives.
        StateBlock& s = state();
        s.CLIENTBASE = "C:\\TAX94\\4000001S";
        s.STATECODE = "CA";
        s.LISTTAB.redim(Bounds(0, 150));
        s.LISTTAB(1).LEFIRST = 1;
        s.LISTTAB(2).LEFIRST = 2;  // beyond the one record
        WRITEOVF();
      },
      R"({"REVATTR": 112})", {"--keys", "{Enter}", "--screens", (dir_ / "dumps").string()});
  // The bad entry is reported on the screen, yet the run must still end with status 0. The Enter
  // in the keys answers the prompt that the message waits on.
  ASSERT_EQ(status, 0) << err_.str();
  std::vector<std::string> index(150, " 0,  0,  0");
  index[0] = " 1,  0,  0";
  // The failed entry still gets its line, with all three values empty, so the lines after it keep
  // their list numbers.
  index[1] = " , , ";
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000001S.LCA")), dos_lines(index));
  EXPECT_FALSE(fs::exists(c("TAX94/4000001S.LST")));
  // The message may be on any of the dumps, so they are joined; their order does not matter, as
  // each text searched for lies within one screen.
  std::string screens;
  for (const auto& e : fs::directory_iterator(dir_ / "dumps"))
    screens += testing_files::read_file(e.path());
  for (const char* text : {"INVALID RECORD NUMBER  2 1", "Unable to write to file",
                           "List entry number  2", "Press any key to continue"})
    EXPECT_NE(screens.find(text), std::string::npos) << text;
}

TEST_F(AttachmentsTest, RecordWriterReplacesALongerFile) {
  // The first line gives the record length, 10, and the number of fields, 2; one row per field
  // follows.
  testing_files::write_file(c("LAY.DAT"), "10,2\r\nX,4\r\nB,1\r\n");
  // Longer than the new record, so any z left over would show that the file was overwritten in
  // place and not replaced.
  testing_files::write_file(c("OLD.K1"), std::string(30, 'z'));
  run_ok([] {
    // The dereference needs the layout to be found, which the LAY.DAT written above provides.
    RecordWriter writer(*read_record_layout("LAY.DAT"), "OLD.K1");
    writer.set(1, "ABCDEF");
    writer.set(2, "12");
    writer.set(3, "no such field");
    writer.write();
  });
  // ABCDEF is cut to its 4 characters, 12 follows directly, field 3 changes nothing, and blanks
  // fill the record up to 10.
  EXPECT_EQ(testing_files::read_file(c("OLD.K1")), std::string("ABCD12    "));
}

}  // namespace
}  // namespace ts
