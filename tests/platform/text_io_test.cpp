#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <array>
#include <functional>
#include <vector>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/line_reader.h"
#include "platform/number_text.h"
#include "tests/platform/dos_fixture.h"

namespace ts {
namespace {

using testing::DosTest;
using testing::error_of;

using TextIoTest = DosTest;

TEST_F(TextIoTest, InputItemsSplitAtCommasAndLineEnds) {
  write_host("c/ITEMS.TXT",
             "  12 , \"a, b\"  junk ,plain text  \r\n\r\n  -3.5\n\"open\r\nlast,\"\"\r\n");
  dos().open("items.txt", FileMode::input, 1);
  // the empty line between "plain text" and "-3.5" is an item of its own
  for (const char* want : {"12", "a, b", "plain text", "", "-3.5", "open", "last", ""}) {
    ASSERT_FALSE(dos().eof(1)) << want;
    EXPECT_EQ(dos().input_item(1), want);
  }
  EXPECT_TRUE(dos().eof(1));  // the terminator of the last item was consumed
  EXPECT_EQ(error_of([] { dos().input_item(1); }), 62);
}

TEST_F(TextIoTest, BlankItemsKeepTheirPlaceInLinesAndFields) {
  // a list table line of a rejected entry between two good ones, then fields stored as lines
  // of blanks: every line keeps its number of items
  write_host("c/BLANKS.TXT", " 3,  10,  0\r\n , , \r\n 5,  20,  1\r\n" + std::string(40, ' ') +
                                 "\r\nname\r\n\r\nx,\ry");
  dos().open("BLANKS.TXT", FileMode::input, 1);
  for (const char* want :
       {"3", "10", "0", "", "", "", "5", "20", "1", "", "name", "", "x", "", "y"})
    EXPECT_EQ(dos().input_item(1), want);
  EXPECT_TRUE(dos().eof(1));
  EXPECT_EQ(error_of([] { dos().input_item(1); }), 62);
}

TEST_F(TextIoTest, LineInputReadsCrLfAndLfAlikeAndStopsAtCtrlZ) {
  write_host("c/LINES.TXT", std::string("one\r\ntwo\nthree, \"x\"\r\n\r\nlast\x1A"
                                        "after",
                                        33));
  dos().open("LINES.TXT", FileMode::input, 2);
  for (const char* want : {"one", "two", "three, \"x\"", "", "last"})
    EXPECT_EQ(dos().line_input(2), want);
  EXPECT_TRUE(dos().eof(2));
  EXPECT_EQ(error_of([] { dos().line_input(2); }), 62);
}

// A line or an item longer than the run time's longest string (32,767 characters) is "String Too
// Long" (15) as soon as it passes the limit, however long the rest is: a file without line ends
// takes no more memory than that.
TEST_F(TextIoTest, ALineOrItemPastTheStringLimitIsStringTooLong) {
  const std::string longest(32767, 'x');
  write_host("c/LONG.TXT", longest + "\r\n" + longest + "\r\n" + std::string(1 << 22, 'y'));
  dos().open("LONG.TXT", FileMode::input, 1);
  EXPECT_EQ(dos().line_input(1), longest);
  EXPECT_EQ(dos().input_item(1), longest);
  EXPECT_EQ(error_of([] { dos().line_input(1); }), 15);
  dos().close(1);
  struct Case {
    const char* what;
    std::string text;
    bool line;
  };
  for (const Case& c :
       {Case{"line", longest + "x\r\nnext\r\n", true}, Case{"item", longest + "x,next\r\n", false},
        Case{"quoted item", "\"" + longest + "x\",next\r\n", false}}) {
    write_host("c/PAST.TXT", c.text);
    dos().open("PAST.TXT", FileMode::input, 1);
    EXPECT_EQ(error_of([&] { c.line ? dos().line_input(1) : dos().input_item(1); }), 15) << c.what;
    dos().close(1);
  }
}

TEST_F(TextIoTest, PrintWritesCrLfLinesAndTabsToColumns) {
  dos().open("OUT.TXT", FileMode::output, 1);
  dos().print_line(1, "first");
  dos().print(1, "ab");
  dos().tab_to(1, 6);
  dos().print(1, "x");
  EXPECT_EQ(dos().column(1), 7);
  dos().tab_to(1, 4);  // already past column 4: the item goes to column 4 of the next line
  dos().print_line(1, "y");
  dos().tab_to(1, 1);
  dos().print_line(1, std::string(300, 'z'));  // no automatic wrapping
  dos().close(1);
  EXPECT_EQ(read_host("c/OUT.TXT"), "first\r\nab   x\r\n   y\r\n" + std::string(300, 'z') + "\r\n");

  dos().open("OUT.TXT", FileMode::append, 1);
  dos().print_line(1, "more");
  dos().close(1);
  EXPECT_TRUE(read_host("c/OUT.TXT").ends_with("z\r\nmore\r\n"));
  dos().open("OUT.TXT", FileMode::output, 1);  // output empties the file
  dos().close(1);
  EXPECT_EQ(read_host("c/OUT.TXT"), "");
}

// A line of placed items is the bytes of its TABs and items printed one by one: from the column
// the file is at, past a column on a new line, a line end inside an item starting the count anew.
TEST_F(TextIoTest, PlacedLineIsItsTabsAndItems) {
  const std::vector<PlacedText> items = {{3, "ab"}, {8, "cd\r\nx"}, {4, "e"},
                                         {2, "f"},  {0, "g"},       {5, ""}};
  dos().open("ONE.TXT", FileMode::output, 1);
  dos().open("TWO.TXT", FileMode::output, 2);
  for (const int n : {1, 2}) dos().print(n, "\f");
  dos().print_placed_line(1, items);
  for (const PlacedText& item : items) {
    dos().tab_to(2, item.column);
    dos().print(2, item.text);
  }
  dos().print_line(2);
  EXPECT_EQ(dos().column(1), dos().column(2));
  dos().close(1);
  dos().close(2);
  EXPECT_EQ(read_host("c/ONE.TXT"), read_host("c/TWO.TXT"));
  EXPECT_EQ(read_host("c/ONE.TXT"), "\f ab   cd\r\nx  e\r\n f\r\ng   \r\n");
}

// Sequential output collects in memory, yet every look at the file sees all that was printed:
// its LOF, its size and lines by name, a reader by name, a SEEK back, and the next program.
TEST_F(TextIoTest, BufferedOutputIsSeenWhereverTheFileIsLookedAt) {
  dos().open("OUT.TXT", FileMode::output, 1);
  dos().print_line(1, "one");
  dos().print(1, "two");
  EXPECT_EQ(dos().lof(1), 8);
  EXPECT_EQ(FILESIZE("OUT.TXT"), 8);
  EXPECT_EQ(line_count("OUT.TXT"), 2);
  dos().print_line(1, "");
  auto reader = LineReader::open("OUT.TXT");
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->read_piece().text, "one");
  dos().seek(1, 2);
  dos().print(1, "NE");
  dos().flush_output();  // as at a program's hand-over
  EXPECT_EQ(read_host("c/OUT.TXT"), "oNE\r\ntwo\r\n");
  dos().seek(1, 11);
  dos().print(1, "x");
  dos().close(1);
  EXPECT_EQ(read_host("c/OUT.TXT"), "oNE\r\ntwo\r\nx");
}

// A file-size limit of 100 bytes for the scope, which makes a longer file a full disk (error 61);
// `lift` takes it away early.
class SmallDisk {
 public:
  SmallDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit small = before_;
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallDisk() {
    lift();
    std::signal(SIGXFSZ, handler_);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  void lift() { ::setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
  void (*handler_)(int);
};

// A disk that fills while output is buffered gives the write's error at the flush: the close
// raises 61 and the file is closed all the same.
TEST_F(TextIoTest, AFullDiskShowsAtTheClose) {
  dos().open("BIG.TXT", FileMode::output, 1);
  dos().print(1, std::string(300, 'x'));  // buffered: no error yet
  int error = 0;
  {
    SmallDisk disk;
    error = error_of([] { dos().close(1); });
  }
  EXPECT_EQ(error, 61);
  EXPECT_FALSE(dos().is_open(1));
}

// A write that fills the buffer meets a full disk; the handler makes room and retries: every
// byte printed is in the file once, in order.
TEST_F(TextIoTest, AWriteRetriedAfterAFullDiskIsWrittenOnce) {
  dos().open("BIG.TXT", FileMode::output, 1);
  dos().print(1, "head ");
  const std::string big(70'000, 'x');  // more than the buffer holds: written at once
  int asked = 0;
  {
    SmallDisk disk;
    install_error_handler([&](const RuntimeError& e) {
      ++asked;
      disk.lift();  // room again
      return e.number() == 61 ? ErrorAnswer::retry : ErrorAnswer::unhandled;
    });
    dos().print(1, big);
    dos().print(1, " tail");
    trapping_off();
    dos().close(1);
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(read_host("c/BIG.TXT"), "head " + big + " tail");
}

TEST_F(TextIoTest, NumbersRoundTripInThePrintAndWriteForms) {
  dos().open("NUMS.TXT", FileMode::output, 1);
  const Amount amount = Amount::from_raw(-12345);  // -1.2345
  dos().print_line(1, print_number(amount));
  dos().print(1, print_number(7));
  dos().print_line(1, print_number(Amount(250)));
  const std::array<std::string, 3> items{write_text("a, b"), write_number(amount), write_number(3)};
  dos().write_line(1, items);
  dos().close(1);
  EXPECT_EQ(read_host("c/NUMS.TXT"), "-1.2345 \r\n 7  250 \r\n\"a, b\",-1.2345,3\r\n");

  dos().open("NUMS.TXT", FileMode::input, 1);
  EXPECT_EQ(dos().input_amount(1), amount);
  EXPECT_EQ(dos().input_number(1), 7250.0);  // an item ends at a comma or a line end, like VAL
  EXPECT_EQ(dos().input_item(1), "a, b");
  EXPECT_EQ(dos().input_amount(1), amount);
  EXPECT_EQ(dos().input_number(1), 3.0);
  EXPECT_TRUE(dos().eof(1));
}

TEST_F(TextIoTest, NumbersSkipLineEndsWhereTextsStop) {
  write_host("c/MIXED.TXT", "\r\n\r\n 5\r\n\r\n7\r\n\r\nx\r\n");
  dos().open("MIXED.TXT", FileMode::input, 1);
  EXPECT_EQ(dos().input_number(1), 5.0);  // blank lines before a number are passed over
  EXPECT_EQ(dos().input_amount(1), Amount(7));
  EXPECT_EQ(dos().input_item(1), "");  // a blank line is an empty text
  EXPECT_EQ(dos().input_item(1), "x");
  EXPECT_TRUE(dos().eof(1));
  dos().close(1);
  write_host("c/TAIL.TXT", "1\r\n\r\n");
  dos().open("TAIL.TXT", FileMode::input, 1);
  EXPECT_EQ(dos().input_number(1), 1.0);
  EXPECT_EQ(error_of([] { dos().input_number(1); }), 62);  // only line ends are left
}

TEST_F(TextIoTest, ModesAndNumbersAreChecked) {
  write_host("c/IN.TXT", "x\r\n");
  dos().open("IN.TXT", FileMode::input, 1);
  dos().open("OUT.TXT", FileMode::output, 2);
  struct Case {
    const char* what;
    int error;
    std::function<void()> op;
  } cases[] = {
      {"print to input", 54, [] { dos().print(1, "x"); }},
      {"input from output", 54, [] { dos().input_item(2); }},
      {"eof of output", 54, [] { dos().eof(2); }},
      {"number in use", 55, [] { dos().open("OTHER.TXT", FileMode::output, 1); }},
      {"open for writing elsewhere", 55, [] { dos().open("out.txt", FileMode::input, 3); }},
      {"writing what is read", 55, [] { dos().open("IN.TXT", FileMode::append, 3); }},
      {"not open", 52, [] { dos().line_input(9); }},
      {"number 0", 52, [] { dos().open("A.TXT", FileMode::output, 0); }},
      {"number 256", 52, [] { dos().open("A.TXT", FileMode::output, 256); }},
      {"missing input", 53, [] { dos().open("MISSING.TXT", FileMode::input, 4); }},
      {"empty name", 64, [] { dos().open("   ", FileMode::output, 4); }},
      {"directory", 75, [] { dos().open("C:\\", FileMode::output, 4); }},
      {"console", 68, [] { dos().open("CON", FileMode::output, 4); }},
      {"printer read", 54, [] { dos().open("LPT1", FileMode::input, 4); }},
      {"printer as data file", 54, [] { dos().open("LPT2:BIN", FileMode::random, 4); }},
      {"port 4", 68, [] { dos().open("LPT4:BIN", FileMode::output, 4); }},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.op), c.error) << c.what;
  EXPECT_FALSE(dos().is_open(4));
  EXPECT_FALSE(host_exists("c/MISSING.TXT"));
  dos().close(77);  // closing a number that is not open is no error
  EXPECT_EQ(dos().free_file(), 3);
  dos().close_all();
  EXPECT_EQ(dos().free_file(), 1);
}

TEST_F(TextIoTest, FreeFileRunsOutAt255) {
  for (int n = 1; n <= 255; ++n) dos().open("NUL", FileMode::output, n);
  EXPECT_EQ(error_of([] { dos().free_file(); }), 67);
  dos().close(200);
  EXPECT_EQ(dos().free_file(), 200);
}

TEST_F(TextIoTest, NulDiscardsAndReadsNothing) {
  dos().open("NUL", FileMode::output, 1);
  dos().print_line(1, "gone");
  dos().open("nul:", FileMode::input, 2);
  EXPECT_TRUE(dos().eof(2));
  EXPECT_EQ(error_of([] { dos().input_item(2); }), 62);
  EXPECT_FALSE(host_exists("c/NUL"));
}

}  // namespace
}  // namespace ts
