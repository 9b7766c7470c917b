/*
 * Pins down arrays whose dimensions have inclusive lower and upper bounds. A subscript or
 * dimension number out of range, or a reversed pair of bounds, raises error 9, and a total size
 * that is too large raises 7. An array without storage, from default construction or erase(),
 * refuses access until it is dimensioned again.
 */
#include "platform/bounded_array.h"

#include <gtest/gtest.h>

#include <string>

#include "error_expect.h"

namespace ts {
namespace {

TEST(BoundedArrayTest, ExplicitBoundsAndSubscriptChecks) {
  Array1<int> a({1, 20});
  EXPECT_EQ(a.lbound(), 1);
  EXPECT_EQ(a.ubound(), 20);
  a(1) = 5;
  a(20) = 7;
  EXPECT_EQ(a(1) + a(20), 12);
  EXPECT_RT_ERROR(a(0), 9);
  EXPECT_RT_ERROR(a(21), 9);
  EXPECT_RT_ERROR(a.ubound(2), 9);

  Array1<std::string> zero_based(10);  // DIM A(10): 0 TO 10
  EXPECT_EQ(zero_based.lbound(), 0);
  EXPECT_EQ(zero_based.elements().size(), 11u);

  Array3<short> cube({1, 8}, {1, 20}, {1, 3});
  cube(8, 20, 3) = -1;
  EXPECT_EQ(cube.ubound(2), 20);
  EXPECT_EQ(cube.lbound(3), 1);
  EXPECT_EQ(cube.elements().back(), -1);
  EXPECT_RT_ERROR(cube(8, 21, 1), 9);
  EXPECT_RT_ERROR(cube(0, 1, 1), 9);

  Array2<int> negative({-5, -1}, {0, 0});
  negative(-5, 0) = 3;
  EXPECT_EQ(negative(-5, 0), 3);
}

TEST(BoundedArrayTest, BadBoundsAndReleasedArrays) {
  EXPECT_RT_ERROR(Array1<int>({5, 4}), 9);
  EXPECT_RT_ERROR(Array2<int>({0, 100000}, {0, 100000}), 7);
  // The count INT64_MAX - INT64_MIN + 1 is 2^64, which wraps to 0 in 64 bits, so the size check
  // must not rely on the plain sum.
  EXPECT_RT_ERROR(Array1<int>({INT64_MIN, INT64_MAX}), 7);
  Array1<int> released;
  EXPECT_FALSE(released.allocated());
  EXPECT_RT_ERROR(released(0), 9);
  EXPECT_RT_ERROR(released.ubound(), 9);
  released.redim({0, 20});
  EXPECT_EQ(released(20), 0);
  released.erase();
  EXPECT_RT_ERROR(released(20), 9);
}

TEST(BoundedArrayTest, RedimClearsAndPreserveKeeps) {
  Array2<int> t({1, 3}, {1, 3});
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) t(i, j) = 10 * i + j;

  Array2<int> kept = t;
  // Elements keep their subscripts, not their storage places: (2, 3) still reads 10 * 2 + 3 = 23,
  // the dropped row 3 raises 9, and the new columns 0 and 5 read 0.
  kept.redim_preserve(Bounds{1, 2}, Bounds{0, 5});
  EXPECT_EQ(kept(1, 1), 11);
  EXPECT_EQ(kept(2, 3), 23);
  EXPECT_EQ(kept(1, 0), 0);
  EXPECT_EQ(kept(2, 5), 0);
  EXPECT_RT_ERROR(kept(3, 1), 9);

  t.redim(Bounds{1, 3}, Bounds{1, 3});
  EXPECT_EQ(t(2, 2), 0);

  Array1<std::string> grow({1, 2});
  grow(2) = std::string("B");
  grow.redim_preserve(Bounds{1, 4});
  EXPECT_EQ(grow(2), "B");
  EXPECT_EQ(grow(4), "");
  Array1<int> fresh;
  fresh.redim_preserve(Bounds{0, 1});  // a released array just gets its bounds
  EXPECT_EQ(fresh.ubound(), 1);
}

}  // namespace
}  // namespace ts
