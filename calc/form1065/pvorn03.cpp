/*
 * Fills two parallel balance-sheet column sets through one helper, then picks one asset total from
 * them.
 */
#include "calc/form1065/form1065.h"

#include <array>

#include "calc/first_pass/first_pass.h"
#include "calc/shared/return_cells.h"

namespace ts {

namespace {

// Each number of the second set is the first set's number plus 17, in the same order.
constexpr std::array kFirstAssets = {101, 102, 103, 104, 105, 106, 98, 111, 114};
constexpr std::array kSecondAssets = {118, 119, 120, 121, 122, 123, 115, 128, 131};

}  // namespace

void PVORN03() {
  clear_amounts(48, 59);
  compute_balance_column({48, {99, 107, 109, 112}, kFirstAssets, 132, 138, 0});
  compute_balance_column({54, {116, 124, 126, 129}, kSecondAssets, 139, 145, 0});
  // Cells 52 and 58 are the fifth of the runs starting at 48 and 54, so both columns must be done
  // first.
  choose_asset_total(60, 52, 58);
}

}  // namespace ts
