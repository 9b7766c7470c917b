/*
 * These tests run small programs, registered as lambdas, that start one another by name. The
 * runner looks up the first program, runs it, and carries on with whatever start_program asks for
 * until a program ends, fails, or names one that is not registered. The outcome tells which of
 * these happened and is turned into an exit status. Shared data passes from one program to the
 * next, but an error handler ends with the program that installed it. The trace lists the programs
 * in the order they really ran.
 */
#include "platform/runner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rt_error.h"
#include "platform/runner_fixture.h"

namespace ts {
namespace {

// Test programs share this in place of the state block.
int shared_word = 0;

// shared_word is a global and outlives each test, so it is set back to 0 here.
class RunnerTest : public testing::RunnerFixture {
 protected:
  void SetUp() override {
    RunnerFixture::SetUp();
    shared_word = 0;
  }
};

TEST_F(RunnerTest, ProgramKeys) {
  EXPECT_EQ(program_key("SVORN.EXE"), "SVORN");
  EXPECT_EQ(program_key("svorn"), "SVORN");
  EXPECT_EQ(program_key(" Dravolin.exe  "), "DRAVOLIN");
  // The explicit length of 13 keeps the two NUL bytes after the 11 characters in the string; they
  // must be trimmed before the extension can be found.
  EXPECT_EQ(program_key(std::string("Quobint.Exe\0\0", 13)), "QUOBINT");
  EXPECT_EQ(program_key("C:\\TAX\\cvorn1.exe"), "CVORN1");
  // Cutting the extension here would leave an empty key, so the name stays whole.
  EXPECT_EQ(program_key(".EXE"), ".EXE");
}

// The names "a" and "b.exe" find A and B because both are looked up by key.
TEST_F(RunnerTest, ChainHandsTheSharedStateOn) {
  int seen = 0;
  registry_.add("A", [] {
    shared_word = 150;
    start_program("b.exe");
  });
  registry_.add("B", [&] { seen = shared_word; });
  RunOutcome out = run("a");
  EXPECT_EQ(out.kind, RunOutcome::Kind::end);
  EXPECT_EQ(exit_status(out), 0);
  EXPECT_EQ(seen, 150);
  EXPECT_EQ(trace_, (std::vector<std::string>{"A", "B"}));
}

TEST_F(RunnerTest, OutsideProgramEndsTheRunWithItsName) {
  registry_.add("A", [] { start_program("Dravolin.exe"); });
  RunOutcome out = run("A");
  EXPECT_EQ(out.kind, RunOutcome::Kind::next);
  // The name is handed back as the program wrote it, not as its key.
  EXPECT_EQ(out.name, "Dravolin.exe");
  EXPECT_EQ(exit_status(out), 0);
}

TEST_F(RunnerTest, StandInsAndPresentPrograms) {
  registry_.add("A", [] { start_program("SVORN0"); });
  registry_.add("SVORN1", [] { start_program("Zarel.EXE"); });
  runner().add_stub("svorn0.exe", "SVORN1");
  // A present program counts as existing but has no code here, so starting it still ends the run
  // with its name.
  runner().add_present("ZAREL");
  EXPECT_TRUE(program_exists("SVORN0"));
  EXPECT_TRUE(program_exists("zarel.exe"));
  EXPECT_FALSE(program_exists("Quobint"));
  RunOutcome out = run("A");
  EXPECT_EQ(trace_, (std::vector<std::string>{"A", "SVORN1"}));
  EXPECT_EQ(out.kind, RunOutcome::Kind::next);
  EXPECT_EQ(out.name, "Zarel.EXE");

  // A stand-in that leads outside ends the run on the name it leads to.
  runner().add_stub("CVORN", "MAIN");
  registry_.add("C", [] { start_program("CVORN"); });
  EXPECT_EQ(run("C").name, "MAIN");
}

TEST_F(RunnerTest, UnhandledErrorsEndTheRunWithTheReport) {
  registry_.add("A", [] { raise_error(53); });
  registry_.add("B", [] { throw std::logic_error("bug"); });
  RunOutcome out = run("A");
  EXPECT_EQ(out.kind, RunOutcome::Kind::error);
  EXPECT_EQ(out.message, "error 53 File not found in A");
  EXPECT_EQ(exit_status(out), 1);
  // An exception that is no runtime error is reported as error 51, and its own text is dropped.
  EXPECT_EQ(run("B").message, "error 51 Internal error in B");
}

TEST_F(RunnerTest, HandlerRetriesAFailingPrinter) {
  int failures = 2;
  int tries = 0;
  registry_.add("A", [&] {
    install_error_handler([](const RuntimeError& e) {
      return e.number() == 25 ? ErrorAnswer::retry : ErrorAnswer::unhandled;
    });
    retryable([&] {
      ++tries;
      if (failures-- > 0) raise_error(25);
    });
  });
  EXPECT_EQ(run("A").kind, RunOutcome::Kind::end);
  EXPECT_EQ(tries, 3);
}

TEST_F(RunnerTest, HandlerStartsAnotherProgramAndDiesWithItsProgram) {
  bool b_handled = false;
  registry_.add("A", [] {
    // start_program does not return, even inside a handler, so the return type has to be stated.
    install_error_handler([](const RuntimeError&) -> ErrorAnswer { start_program("B"); });
    raise_error(62);
  });
  registry_.add("B", [&] {
    // A's handler is gone: this error is B's own and unhandled.
    b_handled = trapping_on();
    raise_error(62);
  });
  RunOutcome out = run("A");
  EXPECT_FALSE(b_handled);
  // The report names B, the program that raised the unhandled error, not A, where the chain began.
  EXPECT_EQ(out.message, "error 62 Input past end of File in B");
}

TEST_F(RunnerTest, EndlessChainStops) {
  registry_.add("A", [] { start_program("A"); });
  RunOutcome out = run("A");
  EXPECT_EQ(out.kind, RunOutcome::Kind::loop);
  EXPECT_EQ(exit_status(out), 4);
  // Each start counts, also of the same program, so the run stops after exactly kMaxStarts entries
  // in the trace.
  EXPECT_EQ(trace_.size(), static_cast<std::size_t>(Runner::kMaxStarts));
}

}  // namespace
}  // namespace ts
