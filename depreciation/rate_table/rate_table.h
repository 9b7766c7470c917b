// The real-property rate table DEPRTBL: the percentages of "DEPR.TBL", rows 0 to 74 (recovery
// year counted from a base: 0 for 15-year property, 16 and 35 for the two 18-year tables, 54 for
// 19-year property) by columns 0 to 12 (months of the first recovery year), single precision.
// Row 0 and column 0 stay 0.
//
// The file is a sequential text of 888 numbers separated by commas, blanks or line ends, column
// 12 first, each column's rows 1 to 74 in order; values after the 888th are ignored. It is opened
// by its bare name, in the current directory of the current drive.
#pragma once

#include <array>
#include <cstdint>

namespace ts {

class DeprTable {
 public:
  static constexpr int kRows = 75;
  static constexpr int kColumns = 13;
  static constexpr int kValues = 888;

  // A table of zeros read from no file (a run whose assets never read it prints as before).
  DeprTable() = default;

  // The percentage at a row and column, 0 outside the table. A table whose file was missing
  // stops the run at its first look-up with error 53, so that no schedule is printed with the
  // real-property rates silently 0.
  float rate(int row, int column) const;

  bool missing() const { return missing_; }
  // The stored value, without the missing-file stop (row 0 and column 0 included).
  float value(int row, int column) const { return values_[row][column]; }

  friend DeprTable DEPRTBL();

 private:
  std::array<std::array<float, kColumns>, kRows> values_{};
  bool missing_ = false;
};

// DEPRTBL: loads "DEPR.TBL". A missing file gives a table of zeros marked missing; fewer than
// 888 numbers is error 62 (input past end) and an item that is not a number error 13.
DeprTable DEPRTBL();

}  // namespace ts
