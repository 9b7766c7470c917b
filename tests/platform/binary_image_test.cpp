/*
 * Checks the conversions between numbers and their byte strings. The MK functions are compared
 * with literal little-endian bytes, then the CV functions must bring the values back. Amounts
 * travel as their raw 64-bit count.
 */
#include "platform/binary_image.h"

#include <gtest/gtest.h>

#include <string>

#include "error_expect.h"

namespace ts {
namespace {

using namespace std::string_literals;

TEST(BinaryImageTest, LittleEndianImages) {
  struct Case {
    std::string image, want;
  };
  // The s suffix keeps the zero bytes; a plain literal would end at the first one.
  const Case cases[] = {
      {MKI(1), "\x01\x00"s},
      {MKI(-2), "\xFE\xFF"s},
      {MKI(0x1234), "\x34\x12"s},
      {MKL(0x12345678), "\x78\x56\x34\x12"s},
      {MKL(-1), "\xFF\xFF\xFF\xFF"s},
      {MKS(1.0), "\x00\x00\x80\x3F"s},
      {MKD(1.0), "\x00\x00\x00\x00\x00\x00\xF0\x3F"s},
      {MKD(-2.5), "\x00\x00\x00\x00\x00\x00\x04\xC0"s},
      {MKC(Amount(1)), "\x10\x27\x00\x00\x00\x00\x00\x00"s},  // 10000
      {MKC(Amount::from_raw(-1)), "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s},
  };
  for (const Case& c : cases) EXPECT_EQ(c.image, c.want);
}

TEST(BinaryImageTest, RoundTripsAndShortImages) {
  for (std::int16_t v : {std::int16_t{0}, std::int16_t{-32768}, std::int16_t{32767}})
    EXPECT_EQ(CVI(MKI(v)), v);
  for (std::int32_t v : {0, -2147483647 - 1, 2147483647}) EXPECT_EQ(CVL(MKL(v)), v);
  // The value returns with single precision, so it is compared with single(0.1).
  EXPECT_EQ(CVS(MKS(0.1)), single(0.1));
  EXPECT_NE(single(0.1), 0.1);  // single precision widened, not the double constant
  EXPECT_EQ(CVD(MKD(0.1)), 0.1);
  EXPECT_EQ(CVC(MKC(Amount::from_raw(-1234567890123LL))).raw(), -1234567890123LL);
  // extra bytes are ignored, a short image is error 5
  EXPECT_EQ(CVI("\x05\x00ZZ"s), 5);
  // One byte where two are needed.
  EXPECT_RT_ERROR(CVI("\x05"), 5);
  EXPECT_RT_ERROR(CVL("abc"), 5);
  EXPECT_RT_ERROR(CVD("1234567"), 5);
  EXPECT_RT_ERROR(CVC(""), 5);
  // Above the largest single, about 3.4e38.
  EXPECT_RT_ERROR(MKS(1e39), 6);
}

}  // namespace
}  // namespace ts
