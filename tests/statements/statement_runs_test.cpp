// The statement layer and the page-loader frame's routines through whole runs of the command line,
// with small programs registered only here; statement files are compared byte for byte.
#include <string>
#include <vector>

#include "common/state_block.h"
#include "statements/page_loader/page_loader.h"
#include "statements/statement_channels/statement_channels.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

TEST_F(StatementRunTest, TaxpayerLineByReturnTypeAndWidth) {
  struct Case {
    const char* type;
    int width;
    std::string line;
  };
  const std::string name = "ESTATE OF J DOE";
  // The parts fill the width exactly: at 80 the label takes 6 characters, the name 57 and the SSN
  // part 17; at 74 the name gives up 6 and keeps 51. An EIN is one character shorter than an SSN,
  // so at 74 its name field is 52. At width 20 nothing is left of the name field.
  const Case cases[] = {
      {"I", 80, "Name: " + pad(name, 57) + " SSN: 123-45-6789"},
      {"F", 80, "Name: " + pad(name, 57) + " EIN: 12-3456789 "},
      {"S", 80, "Company: " + pad(name, 54) + " EIN: 12-3456789 "},
      // Narrower channels shorten the name field, never the number.
      {"I", 74, "Name: " + pad(name, 51) + " SSN: 123-45-6789"},
      {"F", 74, "Name: " + pad(name, 52) + " EIN: 12-3456789"},
      {"P", 30, "Company: " + pad(name, 5) + " EIN: 12-3456789"},
      {"F", 20, "Name: " + std::string(" EIN: 12-34567")},
  };
  // Set by the program through its reference capture, so the line count can be checked after the
  // run is over.
  std::int16_t count = 0;
  registry_.add("HDR", [&] {
    STMTOPEN();
    STMTHDR();
    STMTCLOSE();
    count = state().LINECOUNT(1);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.width));
    // STMTOPEN appends to a file that is present; without the removal each header would follow the
    // one of the case before.
    fs::remove(dir_ / "ST1.PRT");
    ASSERT_EQ(
        run("HDR", R"({"CHANNEL": 1, "RETTYPE": ")" + std::string(c.type) + R"(", "TAXYEAR": "94",
      "HEADSTR": {"1": "ESTATE OF J DOE", "6": "123456789"},
      "CHANNELS": {"1": {"CHFILE": "C:\\ST1.PRT", "CHWIDTH": )" +
                       std::to_string(c.width) + R"(, "CHPAGE": 12}}})"),
        0)
        << out_.str() << err_.str();
    const auto w = static_cast<std::size_t>(c.width);
    // The narrow channels cut the heading row too: its 21 leading blanks fill all of width 20, and
    // width 30 shows just the first 9 letters.
    EXPECT_EQ(file("ST1.PRT"), row("", w) + row("", w) +
                                   row(std::string(21, ' ') + "Supporting Schedules - 1994" +
                                           std::string(18, ' ') + "Page: 12",
                                       w) +
                                   row(c.line, w) + row(std::string(w, '*'), w) + row("", w));
    EXPECT_EQ(count, 6);
  }
}

TEST_F(StatementRunTest, TheFiftyEighthLineEndsThePage) {
  registry_.add("LONG", [] {
    STMTOPEN();
    STMTHDR();
    // 6 header lines and 52 content lines make 58, so the 53rd is the first one that needs a new
    // page.
    for (int k = 1; k <= 53; ++k) STMTLINE("line " + std::to_string(k));
    STMTCLOSE();
  });
  ASSERT_EQ(run("LONG", state_json("", 4)), 0) << out_.str() << err_.str();
  std::string expected = header(4);
  for (int k = 1; k <= 52; ++k) expected += row("line " + std::to_string(k));
  // STMTLINE turns the page by itself: the program calls STMTHDR once, yet page 5 has its footer
  // reference and its own header.
  expected += row("") + footer(5) + kFormFeed + header(5) + row("line 53");
  EXPECT_EQ(file("ST1.PRT"), expected);
  EXPECT_EQ(out_.str(), "start LONG\nend\n");
  EXPECT_EQ(saved("CHANNELS", "1", "CHPAGE"), "5");
  EXPECT_EQ(saved("LINECOUNT", "1"), "7");
}

TEST_F(StatementRunTest, ContentLinesAppendToTheFileOfAnEarlierProgram) {
  write_file(dir_ / "ST1.PRT", "earlier\r\n");
  registry_.add("APPEND", [] {
    STMTOPEN();
    STMTLINE("  leading blanks stay, the rest is cut");
    STMTLINE("   ");
    STMTLINE("");
    STMTLINE("short   ");
    STMTCLOSE();
    state().CHANNELS(1).CHWIDTH = 0;  // no width: the text as it is
    STMTOPEN();
    STMTLINE(" as is ");
    STMTCLOSE();
  });
  ASSERT_EQ(run("APPEND", state_json(R"(, "LINECOUNT": {"1": 3})")), 0) << out_.str() << err_.str();
  EXPECT_EQ(file("ST1.PRT"), "earlier\r\n" + row("  leading blanks stay, the rest is cut") +
                                 row("") + row("") + row("short") + " as is \r\n");
  // 3 lines from the state file, 4 at width 80 and 1 without a width; neither closing nor
  // reopening the channel resets the count.
  EXPECT_EQ(saved("LINECOUNT", "1"), "8");
}

TEST_F(StatementRunTest, PagesEndedEarlyAreFilledToLine57) {
  // The three calls share the work: STMTCONTD fills the page and writes the footer, STMTNEWPG adds
  // the form feed, and STMTHDR then writes the header with the page number already moved on to 2.
  registry_.add("CONTD", [] {
    STMTOPEN();
    STMTCONTD();
    STMTNEWPG();
    STMTHDR();
    STMTCLOSE();
  });
  ASSERT_EQ(run("CONTD", state_json(R"(, "LINECOUNT": {"1": 20})")), 0) << out_.str() << err_.str();
  std::string fill;
  for (int line = 21; line <= 57; ++line) fill += "\r\n";
  EXPECT_EQ(file("ST1.PRT"), fill + row("") + footer(2) + kFormFeed + header(2));
}

TEST_F(StatementRunTest, TotalsDoNotSplitAcrossPages) {
  registry_.add("TOTAL", [] {
    STMTOPEN();
    STMTTOTAL(Amount::from_raw(12345000));  // 1234.5
    STMTTOTAL(Amount(-7));
    STMTCLOSE();
  });
  ASSERT_EQ(run("TOTAL", state_json(R"(, "LINECOUNT": {"1": 55})")), 0) << out_.str() << err_.str();
  // Rules and amounts all end in column 80: 69 + 11 for the rules, 74 + 6 for "1,235." and 77 + 3
  // for "-7.".
  const std::string over = row(std::string(69, ' ') + "-----------");
  const std::string under = row(std::string(69, ' ') + "===========");
  EXPECT_EQ(file("ST1.PRT"), "\r\n\r\n" + row("") + footer(2) + kFormFeed + header(2) + over +
                                 row(std::string(74, ' ') + "1,235.") + under + over +
                                 row(std::string(77, ' ') + "-7.") + under);
}

TEST_F(StatementRunTest, TitleBlocks) {
  registry_.add("TITLE", [] {
    STMTOPEN();
    const std::string title[] = {"Form 1041", "", "  Line 8", ".  ", "   ", ""};
    STMTTITLE(title);  // 10 lines on the page: an empty line first
    // 6 is the count right after a page header, where the block gets no empty line in front.
    state().LINECOUNT(1) = 6;
    // NUL characters count as blank just as spaces do, so none of these titles gives a line.
    const std::string blank[] = {"", std::string(3, '\0'), " "};
    STMTTITLE(blank);  // only the rule
    STMTCLOSE();
  });
  ASSERT_EQ(run("TITLE", state_json(R"(, "LINECOUNT": {"1": 10})")), 0) << out_.str() << err_.str();
  const std::string rule = row(std::string(80, '-'));
  EXPECT_EQ(file("ST1.PRT"),
            row("") + row("Form 1041") + row("") + row("  Line 8") + row("") + rule + rule);
}

TEST_F(StatementRunTest, StateFormsWriteToChannelNine) {
  registry_.add("STATE", [] {
    state().CHANNEL = 1;
    STMTOPEN();
    STMTLINE("state statement");
    STMTNEWPG();
    // STMTCLOSE has to find channel 9 by the form as STMTOPEN does; going by this 1 it would leave
    // channel 9 open.
    state().CHANNEL = 1;
    STMTCLOSE();
  });
  // FORMIDX picks entry 2 of the form table, and its FMLOADER of -1 is what makes this a state
  // form.
  ASSERT_EQ(run("STATE", R"({"FORMTAB": {"bounds": [0, 2], "2": {"FMLOADER": -1}}, "FORMIDX": 2,
      "CHANNELS": {"1": {"CHFILE": "C:\\ST1.PRT", "CHWIDTH": 80},
                   "9": {"CHFILE": "C:\\ST9.PRT", "CHWIDTH": 20}}})"),
            0)
      << out_.str() << err_.str();
  EXPECT_EQ(file("ST9.PRT"), row("state statement", 20) + kFormFeed);
  EXPECT_FALSE(fs::exists(dir_ / "ST1.PRT"));
  EXPECT_EQ(saved("CHANNEL"), "9");
  EXPECT_EQ(saved("CHANNELS", "9", "CHOPEN"), "-");
}

TEST_F(StatementRunTest, AnOpenChannelCarriesOverToTheNextInvocation) {
  registry_.add("FIRST", [] {
    STMTOPEN();
    STMTHDR();
    STMTLINE("first");
  });
  registry_.add("SECOND", [] {
    STMTOPEN();  // still open: the same file and page
    STMTLINE("second");
    STMTCLOSE();
    STMTCLOSE();  // a closed channel closes nothing, whatever its number now names
  });
  ASSERT_EQ(run("FIRST", state_json()), 0) << out_.str() << err_.str();
  // The open mark is saved with the state, and the file name with it, which lets the next run
  // write on without a second header.
  EXPECT_EQ(saved("CHANNELS", "1", "CHOPEN"), "-1");
  EXPECT_NE(file("S.json").find("ST1.PRT"), std::string::npos);  // under "$files"
  ASSERT_EQ(run_again("SECOND"), 0) << out_.str() << err_.str();
  EXPECT_EQ(file("ST1.PRT"), header(1) + row("first") + row("second"));
  EXPECT_EQ(saved("LINECOUNT", "1"), "8");
}

TEST_F(StatementRunTest, AClosedChannelLeavesAFileThatNowHasItsNumber) {
  write_file(dir_ / "OTHER.TXT", "one\r\ntwo\r\n");
  std::string read_back;
  registry_.add("OTHER", [&] {
    dos().open("OTHER.TXT", FileMode::input, 1);
    // CHNUM equals the number OTHER.TXT was opened under, so a close that went by the number
    // instead of CHOPEN would shut the wrong file and the read below would fail.
    STMTCLOSE();  // channel 1 closed, its stale number 1
    read_back = dos().line_input(1);
  });
  ASSERT_EQ(
      run("OTHER", R"({"CHANNEL": 1, "CHANNELS": {"1": {"CHFILE": "C:\\ST1.PRT", "CHNUM": 1}}})"),
      0)
      << out_.str() << err_.str();
  EXPECT_EQ(read_back, "one");
}

TEST_F(StatementRunTest, TaxYearHeading) {
  struct Case {
    const char* begins;
    const char* ends;
    std::vector<std::string> fields;
  };
  // In these cases only the full calendar year leaves the fields alone. Otherwise they get the
  // first day, the last day and the year of the end date: 070194 to 063095 gives 07/01, 06/30 and
  // 95. One date off the calendar year is enough.
  const Case cases[] = {
      {"010194", "123194", {"a", "b", "c"}},
      {"070194", "063095", {"07/01", "06/30", "95 "}},
      {"010194", "113094", {"01/01", "11/30", "94 "}},
      {"120194", "123194", {"12/01", "12/31", "94 "}},
  };
  std::vector<std::string> fields;
  registry_.add("YEAR", [&] {
    tax_year_heading();
    fields = {state().FLDVAL(1), state().FLDVAL(2), state().FLDVAL(3)};
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.begins);
    ASSERT_EQ(run("YEAR", std::string(R"({"TVC": {"1": ")") + c.begins + R"(", "2": ")" + c.ends +
                              R"("}, "FLDVAL": {"bounds": [0, 4], "1": "a", "2": "b", "3": "c"}})"),
              0)
        << out_.str() << err_.str();
    EXPECT_EQ(fields, c.fields);
  }
}

TEST_F(StatementRunTest, RecordsOfAnotherSlot) {
  // Slot 1: two beneficiaries of a date (TVC) and a number (TVD), 22 bytes each.
  write_file(dir_ / "BEN.LAY", "22\r\n2\r\nC,5\r\nD,806\r\n");
  // A record is 7 characters for TVC(5) and 15 for TVD(806). The text has 49 characters, so 2
  // records of 22 fit and the 5 of "extra" do not count as a third.
  write_file(dir_ / "BEN.DAT", "010195 111111111      063095 222222222      extra");
  std::vector<std::string> seen;
  registry_.add("SLOT", [&] {
    StateBlock& s = state();
    for (const std::int16_t slot : {std::int16_t{1}, std::int16_t{2}}) {
      if (!slot_file_exists(slot)) {
        seen.push_back("slot " + std::to_string(slot) + " skipped");
        continue;
      }
      SlotRecords records(slot);
      seen.push_back(std::to_string(records.count()) + " records");
      // COPYNO is 2, so the second record is read, and its number replaces the "own" that TVD(806)
      // held.
      records.read(s.COPYNO);
      seen.push_back(std::string(s.TVC(5)) + "|" + std::string(s.TVD(806)));
      EXPECT_EQ(s.FILESLOT, slot);
    }
    // The SlotRecords object is gone by now: FILESLOT is back at the 3 of the state file and the
    // file of slot 1 is closed.
    seen.push_back("slot " + std::to_string(s.FILESLOT) + ", open " +
                   std::to_string(s.FILETAB(1).FTOPEN));
  });
  ASSERT_EQ(run("SLOT", R"({"COPYNO": 2, "FILESLOT": 3, "FILECOUNT": 3, "TVD": {"806": "own"},
      "FILETAB": {"1": {"FTLAYOUT": "BEN.LAY", "FTDATA": "BEN.DAT"},
                  "2": {"FTLAYOUT": "NONE.LAY", "FTDATA": "NONE.DAT"}}})"),
            0)
      << out_.str() << err_.str();
  EXPECT_EQ(seen, (std::vector<std::string>{"2 records", "063095 |222222222      ",
                                            "slot 2 skipped", "slot 3, open 0"}));
  // Asking whether a slot's file exists must not create it.
  EXPECT_FALSE(fs::exists(dir_ / "NONE.DAT"));
}

}  // namespace
}  // namespace ts::testing
