// Test helper: expects a statement to raise the numbered run-time error.
#pragma once

#include <gtest/gtest.h>

#include "platform/rt_error.h"

// The do-while makes the macro one statement, and a missing error is a failure that lets the test
// go on. Commas in the tested statement must stand inside parentheses.
#define EXPECT_RT_ERROR(statement, error_number)         \
  do {                                                   \
    try {                                                \
      statement;                                         \
      ADD_FAILURE() << #statement " raised no error";    \
    } catch (const ::ts::RuntimeError& e) {              \
      EXPECT_EQ(e.number(), error_number) << #statement; \
    }                                                    \
  } while (0)
