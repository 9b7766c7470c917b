// The run time's 16- and 32-bit integer rules: assigning a value out of range is run-time
// error 6; CINT and CLNG round halves to even; INT is the floor; "\" and MOD round their operands
// to integers first, then truncate toward zero (MOD takes the sign of the dividend); a zero
// divisor is error 11.
#pragma once

#include <cstdint>

#include "platform/amount.h"

namespace ts {

// Assignment to a 16- or 32-bit integer variable.
std::int16_t to_int16(std::int64_t value);
std::int32_t to_int32(std::int64_t value);

std::int16_t CINT(double value);
std::int32_t CLNG(double value);
std::int16_t CINT(Amount value);
std::int32_t CLNG(Amount value);

// INT: the largest whole number not above the value.
double INT(double value);
Amount INT(Amount value);

// Integer division "\" and MOD on integer operands.
std::int32_t int_div(std::int32_t a, std::int32_t b);
std::int32_t int_mod(std::int32_t a, std::int32_t b);
// The same with floating operands, each rounded by CLNG first.
std::int32_t int_div(double a, double b);
std::int32_t int_mod(double a, double b);

}  // namespace ts
