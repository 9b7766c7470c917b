/*
 * Checks which channel STMTOPEN chooses and whether it creates, continues or leaves alone that
 * channel's file. CHOPEN holds the open mark and CHNUM the file number that the tests print to and
 * close directly.
 */
#include "platform/dos.h"
#include "statements/statement_channels/statement_channels.h"
#include "tests/common/list_fixture.h"

namespace ts::testing {
namespace {

using StmtOpenTest = ListTest;

TEST_F(StmtOpenTest, CreatesOrAppendsAndLeavesAnOpenChannelAlone) {
  state().CHANNELS(1).CHFILE = "C:\\CL\\STMT1.PRT";
  state().CHANNEL = 1;
  STMTOPEN();
  CHANREC& ch = state().CHANNELS(1);
  EXPECT_EQ(ch.CHOPEN, -1);
  ASSERT_TRUE(dos().is_open(ch.CHNUM));
  dos().print_line(ch.CHNUM, "first");

  const std::int16_t number = ch.CHNUM;
  STMTOPEN();  // already open: nothing changes
  EXPECT_EQ(ch.CHNUM, number);
  dos().close(ch.CHNUM);
  // The file was closed behind the channel's back; with the mark still at -1 the next STMTOPEN
  // would take the channel for open and do nothing.
  ch.CHOPEN = 0;

  // Closed, file present: the next statement continues the file.
  STMTOPEN();
  dos().print_line(ch.CHNUM, "second");
  dos().close(ch.CHNUM);
  EXPECT_EQ(read_host("c/CL/STMT1.PRT"), "first\r\nsecond\r\n");
}

TEST_F(StmtOpenTest, StateFormsUseChannelNine) {
  state().FORMTAB.redim(2);
  state().FORMTAB(2).FMLOADER = -1;
  state().FORMIDX = 2;
  state().CHANNELS(9).CHFILE = "C:\\CL\\STATE.PRT";
  state().CHANNEL = 1;
  STMTOPEN();
  EXPECT_EQ(state().CHANNEL, 9);
  EXPECT_EQ(state().CHANNELS(9).CHOPEN, -1);
  EXPECT_EQ(state().CHANNELS(1).CHOPEN, 0);
  dos().close(state().CHANNELS(9).CHNUM);
  EXPECT_TRUE(host_exists("c/CL/STATE.PRT"));

  // CHANNEL must be set to 1 again below, because the first STMTOPEN left it at 9.
  state().FORMTAB(2).FMLOADER = 3;  // a federal form keeps the caller's channel
  state().CHANNELS(1).CHFILE = "C:\\CL\\FED.PRT";
  state().CHANNEL = 1;
  STMTOPEN();
  EXPECT_EQ(state().CHANNEL, 1);
  EXPECT_EQ(state().CHANNELS(1).CHOPEN, -1);
}

}  // namespace
}  // namespace ts::testing
