/*
 * These tests raise numbered errors and follow them through the installed handler to the caller.
 * raise_error offers the error to the handler, whose answer decides whether the enclosing
 * retryable runs its operation again or the exception travels on. A handler may also leave by
 * jumping to a resume point or by raising an error of its own. The handler and the trapping switch
 * are shared by the whole program, so tests and nested scopes must put them back. A last test
 * checks the table of error texts.
 */
#include "platform/rt_error.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/error_texts.h"
#include "platform/platform_reset.h"

namespace ts {
namespace {

// The handlers capture local variables by reference, so none may outlive its test; the reset on
// both sides also keeps out what other tests left.
class RuntimeErrorTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_platform(); }
  void TearDown() override { reset_platform(); }
};

TEST_F(RuntimeErrorTest, RetryableRetriesWhileTheHandlerAsks) {
  // Two failures and then a success make three tries, and the result of the last one is returned.
  int failures_left = 2;
  int tries = 0;
  install_error_handler([](const RuntimeError& e) {
    return e.number() == 57 ? ErrorAnswer::retry : ErrorAnswer::unhandled;
  });
  int result = retryable([&] {
    ++tries;
    if (failures_left-- > 0) raise_error(57);
    return 7;
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(tries, 3);

  try {
    // The handler does not answer retry for 53, so the operation runs once and the error reaches
    // the caller.
    retryable([] { raise_error(53); });
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 53);
  }
}

TEST_F(RuntimeErrorTest, HandlerIsAskedOnceWithThePendingNumber) {
  std::vector<int> seen;
  install_error_handler([&](const RuntimeError&) {
    seen.push_back(pending_error_number());
    return ErrorAnswer::unhandled;
  });
  // Nested retryable operations and an error outside any: each error reaches the handler once.
  EXPECT_THROW(retryable([] { retryable([] { raise_error(62); }); }), RuntimeError);
  EXPECT_THROW(raise_error(9), RuntimeError);
  // 62 appears once although it passed through two nested retryable calls. The pending number is
  // set only while an error is being handled and is back to 0 afterwards.
  EXPECT_EQ(seen, (std::vector<int>{62, 9}));
  EXPECT_EQ(pending_error_number(), 0);
}

TEST_F(RuntimeErrorTest, ScopedTrapRestoresTheProgramsHandler) {
  std::vector<char> who;
  install_error_handler([&](const RuntimeError&) {
    who.push_back('p');
    return ErrorAnswer::unhandled;
  });
  {
    // While this trap lives it replaces the outer handler instead of adding to it: the first error
    // is seen by 'i' alone, the second by 'p' alone.
    ErrorTrap inner([&](const RuntimeError&) {
      who.push_back('i');
      return ErrorAnswer::unhandled;
    });
    EXPECT_THROW(raise_error(5), RuntimeError);
  }
  EXPECT_THROW(raise_error(5), RuntimeError);
  EXPECT_EQ(who, (std::vector<char>{'i', 'p'}));
}

TEST_F(RuntimeErrorTest, ResumeAtAPointOfTheProgram) {
  // resume_at does not return, so the lambda has no return statement and must state its return
  // type.
  install_error_handler([](const RuntimeError&) -> ErrorAnswer { resume_at(20); });
  int after = 0;
  // The jump leaves the body before after is set, and resume_point reports this by returning
  // false. A request for 20 passes straight through a point numbered 21.
  bool completed = resume_point(20, [&] {
    retryable([] { raise_error(57); });
    after = 1;
  });
  EXPECT_FALSE(completed);
  EXPECT_EQ(after, 0);
  // A point that is not the one set up passes on.
  EXPECT_THROW(resume_point(21, [] { raise_error(57); }), ResumeRequest);
}

TEST_F(RuntimeErrorTest, TrappingOffAndQuietErrorsBypassTheHandler) {
  int calls = 0;
  install_error_handler([&](const RuntimeError&) {
    ++calls;
    trapping_off();
    return ErrorAnswer::unhandled;
  });
  {
    // Quiet errors are still thrown; only the question to the handler is left out.
    QuietErrors quiet;
    EXPECT_THROW(raise_error(53), RuntimeError);
  }
  EXPECT_EQ(calls, 0);
  // The handler switches trapping off during the first of these errors, so the second is thrown
  // without asking it.
  EXPECT_THROW(raise_error(53), RuntimeError);
  EXPECT_THROW(raise_error(53), RuntimeError);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(trapping_on());
}

TEST_F(RuntimeErrorTest, AnErrorInsideTheHandlerIsNotOfferedAgain) {
  int calls = 0;
  install_error_handler([&](const RuntimeError&) -> ErrorAnswer {
    ++calls;
    // This error takes the place of the 57 being handled and goes to the caller; offering it to
    // the same handler again would never end.
    raise_error(24);
  });
  try {
    retryable([] { raise_error(57); });
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 24);
  }
  EXPECT_EQ(calls, 1);
}

TEST(ErrorTextsTest, Table) {
  struct Case {
    int number;
    const char* text;
  };
  const Case cases[] = {{1, "Next Without For"},
                        {12, "Unprintable Error"},
                        {53, "File not found"},
                        {57, "Device I/O error"},
                        {69, "Communication buffer overflow"},
                        {77, "Deadlock"}};
  for (const Case& c : cases) EXPECT_EQ(error_text(c.number), c.text) << c.number;
  // Numbers outside the table have an empty text, while the report text falls back to a general
  // one.
  EXPECT_EQ(error_text(0), "");
  EXPECT_EQ(error_text(78), "");
  EXPECT_EQ(error_report_text(100), "Unprintable Error");
  // The longest text, "Communication buffer overflow", has exactly 29 characters.
  for (int n = 1; n <= kLastErrorText; ++n) EXPECT_LE(error_text(n).size(), 29u) << n;
  EXPECT_TRUE(is_printer_error(27));
  EXPECT_FALSE(is_printer_error(53));
}

}  // namespace
}  // namespace ts
