// The current year's definition files read for a transfer, inside a program on drive C: mapped to
// a test folder (its root is the current directory).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/dos.h"
#include "tests/transfer/transfer_run_fixture.h"
#include "transfer/transfer_tables/transfer_tables.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

// Gives the table readers a small set of definition files for type letter C. The counts and
// columns hold mostly different numbers, so a value read from the wrong place shows up in the
// checks.
class TransferTablesTest : public TransferRunTest {
 protected:
  void SetUp() override {
    TransferRunTest::SetUp();
    // After the heading line come six dimensions, a counted block of notes (2), the number of
    // files (2), a counted block of headings (1), and then one row per file.
    testing_files::write_file(c("C00datfl.dat"),
                              "File table of the 1120\r\n"
                              "1,2,3,4,5,6\r\n"
                              "2\r\nnote one\r\nnote two\r\n"
                              "2\r\n"
                              "1\r\nheading\r\n"
                              "\"MAIN\",\"KEY2\",\"MAIN\",\".DAT\",3,7,\"Y\",9,\"N\",11,-1\r\n"
                              "\"SCHED\",\"\",\"SCHED\",\".SCH\",0,0,\"\",0,\"\",0,0\r\n");
    testing_files::write_file(c("C00MAIN4.dat"), "150,12\r\nA,1\r\n");
    // The name has 13 characters, one more than FTLAYOUT keeps, so this row covers a layout name
    // that gets cut.
    testing_files::write_file(c("C00SCHED4.dat"), "90,3\r\n");
    // The 17 on the second line becomes the upper bound of FORMSLTAB.
    testing_files::write_file(c("C00FRMSL.dat"), "Forms of the 1120\r\n17\r\nx\r\nrest\r\n");
    // The counts 3, 1 and 2 that follow the "skip" lines are expected back as DINPCOUNT, PYCOUNT1
    // and PYCOUNT2, and the last line gives the upper bounds of TVA to TVH.
    testing_files::write_file(c("C00inp.dat"),
                              "one\r\ntwo\r\nthree\r\n"
                              "2\r\na,b\r\nline a\r\nline b\r\n"
                              "skip\r\n3\r\n1,2,3\r\n"
                              "skip\r\n1\r\n9\r\n"
                              "skip\r\n2\r\n8,9\r\n"
                              "skip\r\n77\r\nskip\r\n"
                              "10,20,30,40,50,60,70,80\r\n");
  }
  // Runs the body with tax year 94 and returns the exit status: 0 when the body finished, 1 when a
  // reader stopped with an error.
  int run_tables(std::function<void()> body) {
    return run(std::move(body), R"({"TAXYEAR": "94"})");
  }
};

TEST_F(TransferTablesTest, FileTableFormListAndBounds) {
  std::vector<std::string> suffixes;
  ASSERT_EQ(run_tables([&] {
              suffixes = read_file_table('C');
              read_form_list('C');
              read_input_definition('C');
              const StateBlock& b = state();
              EXPECT_EQ(b.PYDIMS(1, 1), 1);
              EXPECT_EQ(b.PYDIMS(3, 2), 6);
              EXPECT_EQ(b.FILECOUNT, 2);
              const FILEREC& f = b.FILETAB(1);
              // Keys are blank-padded to 8 characters, so the comparison has to include the four
              // trailing blanks.
              EXPECT_EQ(f.FTKEY1.str(), "MAIN    ");
              EXPECT_EQ(f.FTKEY2.str(), "KEY2    ");
              EXPECT_EQ(f.FTLAYOUT.str(), "C00MAIN4.dat");
              EXPECT_EQ(f.FTRECLEN, 150);
              EXPECT_EQ(f.FTFIELDS, 12);
              EXPECT_EQ(f.FTMAXCOPY, 3);
              EXPECT_EQ(f.FTWORD, 7);
              EXPECT_EQ(f.FTFLAG1.str(), "Y");
              EXPECT_EQ(f.FTVAL1, 9);
              EXPECT_EQ(f.FTFLAG2.str(), "N");
              EXPECT_EQ(f.FTVAL2, 11);
              EXPECT_EQ(f.FTNOLIST, -1);
              EXPECT_EQ(b.FILETAB(2).FTLAYOUT.str(), "C00SCHED4.da");  // 12 characters
              // The 90 comes from C00SCHED4.dat, so the file was found under its full name
              // although the stored name lost its last letter.
              EXPECT_EQ(b.FILETAB(2).FTRECLEN, 90);
              EXPECT_EQ(b.FORMSLTAB.ubound(), 17);
              EXPECT_EQ(b.FORMSLTAB(17).FSMARK.str(), " ");
              EXPECT_EQ(b.DINPCOUNT, 3);
              EXPECT_EQ(b.PYCOUNT1, 1);
              EXPECT_EQ(b.PYCOUNT2, 2);
              EXPECT_EQ(b.TVA.ubound(), 10);
              EXPECT_EQ(b.TVH.ubound(), 80);
            }),
            0)
      << out_.str() << err_.str();
  EXPECT_EQ(suffixes, (std::vector<std::string>{".DAT", ".SCH"}));
}

TEST_F(TransferTablesTest, NamesJoinedIntoPathsMustBePlain) {
  // A parent step, a slash, a double dot without any separator and a drive prefix: each must be
  // refused in the name column.
  for (const std::string bad : {"..\\X", "A/B", "A..B", "C:X"}) {
    testing_files::write_file(c("C00datfl.dat"),
                              "h\r\n1,2,3,4,5,6\r\n0\r\n1\r\n0\r\n\"K\",\"K\",\"" + bad +
                                  "\",\".DAT\",0,0,\"\",0,\"\",0,0\r\n");
    // The status shows that the run stopped, and the text shows that it stopped for the name and
    // not for a malformed table.
    EXPECT_EQ(run_tables([] { read_file_table('C'); }), 1) << bad;
    EXPECT_NE(out_.str().find("error 64"), std::string::npos) << bad << out_.str();
  }
}

TEST_F(TransferTablesTest, NameItemOfLastYearsFile) {
  // The three names cover a comma before the \xFB mark, a comma after it, and a mark in first
  // place. An unquoted item ends at the comma, the name ends at the mark, and a leading mark cuts
  // nothing.
  testing_files::write_file(c("9300001C.QRX"),
                            "ACME, INC.\xFB"
                            "X\r\n");
  testing_files::write_file(c("9300002C.QRX"),
                            "BETA CORP\xFB"
                            "X,Y\r\n");
  testing_files::write_file(c("9300003C.QRX"),
                            "\xFB"
                            "MARKED\r\n");
  std::vector<std::string> names;
  ASSERT_EQ(run_tables([&] {
              for (const char* file : {"9300001C.QRX", "9300002C.QRX", "9300003C.QRX"}) {
                dos().open(file, FileMode::input, 1);
                names.push_back(prior_year_name(dos().input_item(1)));
                // Only the first file has one name in the vector here. Its second item is taken
                // raw, so "INC." keeps the mark and the X behind it.
                if (names.size() == 1) names.push_back(dos().input_item(1));  // the rest: field 2
                dos().close(1);
              }
            }),
            0);
  EXPECT_EQ(names, (std::vector<std::string>{"ACME", "INC.\xFBX", "BETA CORP", "\xFBMARKED"}));
}

}  // namespace
}  // namespace ts
