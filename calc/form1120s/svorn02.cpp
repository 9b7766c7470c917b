/*
 * Clears its cells, fills both balance sheet columns through one helper, then chooses between
 * their asset totals.
 */
#include "calc/form1120s/form1120s.h"

#include <array>

#include "calc/first_pass/first_pass.h"
#include "calc/shared/return_cells.h"

namespace ts {

namespace {

constexpr std::array kFirstAssets = {124, 125, 126, 127, 128, 129, 130, 121, 135, 138};
// Runs parallel to the first list, each number 18 higher: 124 pairs with 142.
constexpr std::array kSecondAssets = {142, 143, 144, 145, 146, 147, 148, 139, 153, 156};

}  // namespace

void SVORN02() {
  clear_amounts(50, 62);
  compute_balance_column({50, {122, 131, 133, 136}, kFirstAssets, 157, 165, 166});
  compute_balance_column({56, {140, 149, 151, 154}, kSecondAssets, 167, 175, 176});
  choose_asset_total(62, 54, 60);
}

}  // namespace ts
