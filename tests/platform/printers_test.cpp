/*
 * These tests send output to printer ports and files and make chosen operations fail on purpose.
 * Each port appends its bytes to a host file of its own, which the tests read back after closing.
 * A fault rule names a target, a number of failures and an error number; matching operations use
 * it up one by one, and then work again. Failed operations must leave nothing behind in the
 * output, whether the caller repeats them or an error handler asks for the retry.
 */
#include "platform/printers.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/dos.h"
#include "platform/fault_injection.h"
#include "platform/file_services.h"
#include "tests/platform/dos_fixture.h"

namespace ts {
namespace {

using testing::DosTest;
using testing::error_of;

using PrintersTest = DosTest;

// LPT1:BIN and PRN lead to the same sink, so "prn" follows the six raw bytes there, nine in all.
// Text already in a sink is kept even when the port is opened for output. A port that is not
// opened gets no sink, and a port name does not become a file on drive C.
TEST_F(PrintersTest, PortsWriteRawBytesToTheirSinksAppended) {
  write_host("lpt2.out", "before|");
  dos().open("LPT1:BIN", FileMode::output, 1);
  dos().open("lpt2", FileMode::output, 2);
  dos().open("PRN", FileMode::append, 3);
  dos().print(1, std::string("\x1B"
                             "E\x0C\xFF\r\n",
                             6));
  dos().print_line(2, "two");
  dos().print(3, "prn");
  dos().close_all();
  EXPECT_EQ(read_host("lpt1.out"), std::string("\x1B"
                                               "E\x0C\xFF\r\nprn",
                                               9));
  EXPECT_EQ(read_host("lpt2.out"), "before|two\r\n");
  EXPECT_FALSE(host_exists("lpt3.out"));
  EXPECT_FALSE(host_exists("c/LPT1"));
}

TEST_F(PrintersTest, InjectedPrinterFaultsFailTheNextOperations) {
  // PRN stands for LPT1 here. The rule fails the next two opens of that port, however the name is
  // written; the open of LPT2 in between does not use it up.
  EXPECT_TRUE(dos().add_fault_option("PRN:2:27"));
  EXPECT_EQ(error_of([] { dos().open("LPT1:BIN", FileMode::output, 1); }), 27);
  dos().open("LPT2:BIN", FileMode::output, 2);  // another port is not touched
  EXPECT_EQ(error_of([] { dos().open("lpt1", FileMode::output, 1); }), 27);
  dos().open("LPT1:BIN", FileMode::output, 1);
  dos().print(1, "ok");

  // with a handler that retries printer errors, the statement goes through in the end
  dos().faults().add("LPT1", 3, 25);
  int asked = 0;
  install_error_handler([&](const RuntimeError& e) {
    ++asked;
    return e.number() == 25 ? ErrorAnswer::retry : ErrorAnswer::unhandled;
  });
  // Three faults mean three questions to the handler; the fourth try prints the "!" once.
  dos().print(1, "!");
  EXPECT_EQ(asked, 3);
  trapping_off();
  dos().close_all();
  EXPECT_EQ(read_host("lpt1.out"), "ok!");
}

// The rule matches by file name, whatever its case and without the drive and directory: "data.rnd"
// hits C:\DATA.RND. The PUT to the other file goes through and leaves the fault waiting.
TEST_F(PrintersTest, InjectedFileFaultsHitTheNamedFileOnly) {
  dos().open("C:\\DATA.RND", FileMode::random, 1, 4);
  dos().open("OTHER.RND", FileMode::random, 2, 4);
  dos().faults().add("data.rnd", 1, 61);
  dos().put(2, 1);
  EXPECT_EQ(error_of([] { dos().put(1, 1); }), 61);
  EXPECT_EQ(dos().lof(1), 0);  // nothing written by the failed PUT
  dos().put(1, 1);
  EXPECT_EQ(dos().lof(1), 4);
  // The star matches any file name. FILEDELETE returns the error number instead of raising it.
  dos().faults().add("*", 1, 70);
  EXPECT_EQ(FILEDELETE("OTHER.RND"), 70);  // status-reporting services report it
}

TEST_F(PrintersTest, FlushForcesWritesAndReportsFaults) {
  dos().open("SAVE.TMP", FileMode::output, 1);
  dos().print(1, "data");
  // The rule is added after the print, so the first flush meets it; the second finds it used up
  // and the data still reaches the file.
  dos().faults().add("save.tmp", 1, 61);
  EXPECT_EQ(error_of([] { dos().flush(1); }), 61);
  dos().flush(1);
  dos().close(1);
  EXPECT_EQ(read_host("c/SAVE.TMP"), "data");
  dos().open("LPT1", FileMode::output, 2);
  dos().flush(2);  // devices have nothing to force
}

TEST(FaultRuleTest, Parsing) {
  const auto rule = parse_fault_rule("C:\\X.DAT:2:61");
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->target, "C:\\X.DAT");
  EXPECT_EQ(rule->count, 2);
  EXPECT_EQ(rule->error, 61);
  // In turn: a missing part, a count that is no number, an empty target, a negative count, error
  // 0, and characters after the error number.
  for (const char* bad : {"X:2", "X:a:61", ":2:61", "X:-1:61", "X:1:0", "X:1:61x"})
    EXPECT_FALSE(parse_fault_rule(bad)) << bad;
}

}  // namespace
}  // namespace ts
