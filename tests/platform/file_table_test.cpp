/*
 * Checks that the state of the open files can be saved, carried over a reset of the run time and
 * put back, so that reading and writing go on where they stopped. The order is snapshot, reset,
 * drives and printer sink, then restore.
 */
#include "platform/file_table.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "tests/platform/dos_fixture.h"

namespace ts {
namespace {

using testing::DosTest;
using testing::error_of;

using SnapshotTest = DosTest;

TEST_F(SnapshotTest, OpenFilesSurviveAProgramStart) {
  std::filesystem::create_directories(host("c/data"));
  change_dir("C:\\DATA");
  write_host("c/data/IN.TXT", "one\r\ntwo\r\n");
  write_host("c/data/TV.DAT", "AAAAABBBBBCCCCC");
  dos().open("IN.TXT", FileMode::input, 3);
  EXPECT_EQ(dos().line_input(3), "one");
  dos().open("STMT.PRT", FileMode::output, 7);
  dos().print(7, "page 1");
  dos().open("TV.DAT", FileMode::random, 12, 5);
  // The fields of 3 and 2 characters fill the record length of 5 exactly.
  const std::array<FieldSpec, 2> specs{{{"TVD12", 3}, {"TVA7", 2}}};
  dos().field(12, specs);
  dos().get(12, 2);
  // This changes only the record buffer, to "BBBY "; no put follows before the snapshot, so the
  // saved state has to carry the buffer itself.
  dos().lset(12, "TVA7", "Y");
  dos().open("LPT2:BIN", FileMode::output, 20);
  const DosState saved = dos().snapshot();

  // the next program: a fresh run time with the same command line, then the saved state
  reset_dos();
  dos().drives().clear();
  dos().drives().map('C', host("c"));
  dos().drives().map('D', host("d"));
  dos().printers().set_sink(2, host("lpt2.out"));
  EXPECT_FALSE(dos().is_open(3));
  dos().restore(saved);
  // Compared before any further reading, since a read would move the positions.
  EXPECT_EQ(dos().snapshot(), saved);

  EXPECT_EQ(current_dir(), "\\DATA");
  EXPECT_EQ(dos().line_input(3), "two");
  EXPECT_TRUE(dos().eof(3));
  dos().print_line(7, ", more");  // not truncated, same column
  EXPECT_EQ(dos().field_text(12, "TVD12"), "BBB");
  EXPECT_EQ(dos().field_text(12, "TVA7"), "Y ");
  // Record 2 was read last, so this writes record 3 and replaces CCCCC with the restored buffer.
  dos().put(12);  // the record after the last one read
  dos().print(20, "x");
  dos().close_all();
  EXPECT_EQ(read_host("c/data/STMT.PRT"), "page 1, more\r\n");
  EXPECT_EQ(read_host("c/data/TV.DAT"), "AAAAABBBBBBBBY ");
  EXPECT_EQ(read_host("lpt2.out"), "x");
}

// The missing file raises 53 out of restore, yet number 2 is open afterwards: one failure does not
// stop the others from being reopened.
TEST_F(SnapshotTest, RestoreReportsAFileThatWentAwayAndKeepsTheOthers) {
  write_host("c/GONE.TXT", "x\r\n");
  dos().open("GONE.TXT", FileMode::input, 1);
  dos().open("KEPT.DAT", FileMode::random, 2, 10);
  const DosState saved = dos().snapshot();
  dos().close_all();
  std::filesystem::remove(host("c/GONE.TXT"));
  EXPECT_EQ(error_of([&] { dos().restore(saved); }), 53);
  EXPECT_FALSE(dos().is_open(1));
  EXPECT_TRUE(dos().is_open(2));
}

TEST(FileModeTest, NamesRoundTrip) {
  for (auto mode :
       {FileMode::input, FileMode::output, FileMode::append, FileMode::random, FileMode::binary})
    EXPECT_EQ(parse_file_mode(file_mode_name(mode)), mode);
  // A text that is no mode name gives an empty result, so callers have to test it before use.
  EXPECT_FALSE(parse_file_mode("random"));
}

}  // namespace
}  // namespace ts
