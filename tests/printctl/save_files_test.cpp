// The selection save files byte for byte, and what a start in phase 2 restores from them.
#include "programs/program_table.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

// Kind and count have defaults because most tests need only entries that can be told apart by
// code. Fields not set here keep the defaults of FDSELREC.
FDSELREC entry(const std::string& code, std::int16_t kind = 0, std::int16_t count = 1) {
  FDSELREC e;
  e.SLCODE = code;
  e.SLLINE = " * " + code;
  e.SLKIND = kind;
  e.SLCOUNT = count;
  return e;
}

class SaveFilesTest : public PrintctlTest {
 protected:
  // The save runs inside a program run, since it takes the client, the return type and the data
  // path from the state. A failed ASSERT here leaves this method only, and the calling test goes
  // on.
  void save(const SelectionList& list, const std::string& json) {
    ASSERT_EQ(run(json, [list] { save_selection(list); }), 0) << out_.str();
  }
  // Returns what restore_selection answered, or false if the run ended before it did. The restored
  // entries are left in selection_.
  bool restore(const std::string& json) {
    bool restored = false;
    EXPECT_EQ(run(json, [this, &restored] { restored = restore_selection(selection_); }), 0)
        << out_.str();
    return restored;
  }
};

const std::string kClient = R"({"RETTYPE": "F", "CLIENTBASE": "CL", "DATAPATH": "DATA\\"})";

TEST_F(SaveFilesTest, TheThreeFilesByteForByte) {
  fs::create_directory(dir_ / "DATA");
  // An upper bound of 0 is a selection without entries. Element 0 is still there, and the save
  // writes it as the first record.
  SelectionList one(Bounds(0, 0));
  save(one, R"({"RETTYPE": "F", "CLIENTBASE": "CL", "DATAPATH": "DATA\\",
               "INSTBITS": {"bounds": [0, 3], "2": "\u0000\u00a0"}})");
  EXPECT_EQ(read("DATA/FDPRINT2.1"), " 0 \r\n");
  const std::string records = read("DATA/FDPRINT.1");
  // The one record is element 0: 95 bytes of record image and 33 spare bytes, which hold the tag
  // of return type and client.
  ASSERT_EQ(records.size(), 128u);
  EXPECT_EQ(records.substr(0, 95), selection_record_image(FDSELREC{}));
  EXPECT_EQ(records.substr(95), fixed_text("F:CL", 33));
  // One number to a line. Elements 1 and 3 of INSTBITS are empty and give a length of 0. Element 2
  // gives its length 2 and then its bytes 0 and 255, as U+00A0 is byte 255 in the DOS code page.
  EXPECT_EQ(read("DATA/FDPRINT3.1"), " 0 \r\n 2 \r\n 0 \r\n 255 \r\n 0 \r\n");

  // INSTBITS has its bounds but no contents here, so the value checked below can only come from
  // the file.
  ASSERT_TRUE(restore(R"({"RETTYPE": "F", "CLIENTBASE": "CL", "DATAPATH": "DATA\\",
                          "INSTBITS": {"bounds": [0, 3]}})"));
  EXPECT_EQ(selection_.ubound(), 0);
  // The length is given because the value begins with a NUL, which would otherwise end the string
  // at once.
  EXPECT_EQ(after_.INSTBITS(2), std::string("\0\xFF", 2));
}

TEST_F(SaveFilesTest, AShorterSetLeavesSurplusRecordsThatAreNotRead) {
  fs::create_directory(dir_ / "DATA");
  SelectionList three(Bounds(0, 3));
  for (int i = 1; i <= 3; ++i) three(i) = entry(std::string("F").append(std::to_string(i)));
  save(three, kClient);
  SelectionList one(Bounds(0, 1));
  one(1) = entry("NEW", 2, 9);
  save(one, kClient);
  // Still four records, elements 0 to 3 of the first save, although the second needed two. The
  // count in FDPRINT2.1 is what limits the reading.
  EXPECT_EQ(read("DATA/FDPRINT.1").size(), 4u * 128);
  EXPECT_EQ(read("DATA/FDPRINT.1").substr(128, 95), selection_record_image(one(1)));
  ASSERT_TRUE(restore(kClient));
  ASSERT_EQ(selection_.ubound(), 1);
  EXPECT_EQ(selection_(1), one(1));
}

TEST_F(SaveFilesTest, ASetOfAnotherReturnOrADamagedOneIsNotRestored) {
  fs::create_directory(dir_ / "DATA");
  SelectionList two(Bounds(0, 2));
  two(1) = entry("A");
  two(2) = entry("B");
  save(two, kClient);
  struct Case {
    std::string json;
    std::string count;  // FDPRINT2.1, "" as saved
    bool restored;
  };
  // The count must fit the records present: the file holds two entries after element 0, so 5 is
  // too many, and -1 is no count at all.
  const std::vector<Case> cases = {
      {kClient, "", true},
      {R"({"RETTYPE": "F", "CLIENTBASE": "CL2", "DATAPATH": "DATA\\"})", "", false},
      {R"({"RETTYPE": "N", "CLIENTBASE": "CL", "DATAPATH": "DATA\\"})", "", false},
      {kClient, " 5 \r\n", false},
      {kClient, "-1\r\n", false},
  };
  for (const Case& c : cases) {
    if (!c.count.empty()) file("DATA/FDPRINT2.1", c.count);
    // Emptied before each case, so the check of the upper bound shows that a refused set leaves
    // the list untouched.
    selection_.redim(Bounds(0, 0));
    EXPECT_EQ(restore(c.json), c.restored) << c.json << c.count;
    EXPECT_EQ(selection_.ubound(), c.restored ? 2 : 0);
    // Puts the saved count back, so a damaged count does not affect the next case.
    file("DATA/FDPRINT2.1", " 2 \r\n");
  }
  // A set saved before the tag (NUL spare bytes) is not restored either.
  std::string records = read("DATA/FDPRINT.1");
  // The tag is in the spare bytes of the first record, from byte 95 on.
  records.replace(95, 33, std::string(33, '\0'));
  file("DATA/FDPRINT.1", records);
  EXPECT_FALSE(restore(kClient));

  // A long client base is tagged by a hash: another long base does not match.
  const std::string json = R"({"RETTYPE": "F", "DATAPATH": "DATA\\", "CLIENTBASE": ")";
  // With its 40 characters this base does not fit into the 33 bytes of the tag. The bases compared
  // below differ in a single digit near the end, which a tag cut to length would miss.
  save(two, json + "C:\\\\CLIENTS\\\\SOME\\\\LONG\\\\PATH\\\\NAMES\\\\CL00012F\"}");
  EXPECT_EQ(read("DATA/FDPRINT.1").substr(95, 3), "F:#");
  EXPECT_TRUE(restore(json + "C:\\\\CLIENTS\\\\SOME\\\\LONG\\\\PATH\\\\NAMES\\\\CL00012F\"}"));
  EXPECT_FALSE(restore(json + "C:\\\\CLIENTS\\\\SOME\\\\LONG\\\\PATH\\\\NAMES\\\\CL00013F\"}"));
}

TEST_F(SaveFilesTest, AMissingTextFileOfASetIsARunTimeError) {
  fs::create_directory(dir_ / "DATA");
  SelectionList two(Bounds(0, 1));
  save(two, kClient);
  fs::remove(dir_ / "DATA/FDPRINT3.1");
  EXPECT_EQ(run(kClient, [this] { restore_selection(selection_); }), 1);
  EXPECT_EQ(out_.str(), "start TEST\nerror 53 File not found in TEST\n");
  // The file now exists but ends after one number, so the error changes from a missing file to
  // reading past the end.
  file("DATA/FDPRINT3.1", " 1 \r\n");
  EXPECT_EQ(run(kClient, [this] { restore_selection(selection_); }), 1);
  EXPECT_EQ(out_.str(), "start TEST\nerror 62 Input past end of File in TEST\n");
}

}  // namespace
}  // namespace ts::printctl_test
