#include <array>
#include <span>

#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/state_block.h"
#include "platform/number_text.h"

namespace ts {

namespace {

// One tax year's rates: the two amounts per unit counted and the per-gallon rates of each line.
// A quantity is an offset from the first quantity field V; a line either sums its quantities
// before the one rate, or adds the product of each quantity with its own rate.
struct Quantity {
  int offset;
  double rate;
};

struct FuelLine {
  bool summed;  // quantities added as amounts, then times the rate of the first
  std::span<const Quantity> quantities;
};

constexpr Quantity kLine3[] = {{2, 0.184}, {3, 0.184}, {4, 0.184}};
constexpr Quantity kLine4[] = {{5, 0.13}, {6, 0.1424}, {7, 0.1532}};
constexpr Quantity kLine5[] = {{8, 0.244}, {9, 0.244}, {10, 0.244}, {11, 0.244}};
constexpr Quantity kLine6[] = {{12, 0.184}, {13, 0.183}, {14, 0.109}, {15, 0.4854}};
constexpr Quantity kLine7[] = {{16, 0.184}, {17, 0.183}, {66, 0.14}};
constexpr Quantity kLine8[] = {{18, 0.219}, {19, 0.218}, {67, 0.175}};
constexpr Quantity kLine9[] = {{20, 0.0396}, {21, 0.0298}, {22, 0.0216}};
constexpr Quantity kLine10[] = {{23, 0.175}, {68, 0.1875}, {24, 0.17}};

struct FuelRates {
  std::array<double, 2> per_unit;  // of the counts in V and V + 1
  std::array<FuelLine, 8> lines;   // cells A + 3 to A + 10
};

constexpr FuelRates kRates = {
    {102, 198},
    {{{true, kLine3},
      {false, kLine4},
      {true, kLine5},
      {false, kLine6},
      {false, kLine7},
      {false, kLine8},
      {false, kLine9},
      {false, kLine10}}},
};

struct FuelBases {
  char type;
  int v;  // TVC: the first quantity
  int a;  // AMOUNTS(a) .. AMOUNTS(a + 12)
};

constexpr FuelBases kBases[] = {{'C', 25, 471}, {'S', 11, 371}, {'P', 37, 108}};

double quantity(int index) {
  return VAL(field('C', index));
}

Amount line_amount(const FuelLine& line, int v) {
  if (line.summed) {
    Amount total;
    for (const Quantity& q : line.quantities) total += val_amount(field('C', v + q.offset));
    return round_whole(total * Amount::from_double(line.quantities.front().rate));
  }
  double total = 0;
  for (const Quantity& q : line.quantities) total += quantity(v + q.offset) * q.rate;
  return round_whole(Amount::from_double(total));
}

}  // namespace

void CALC4136() {
  const FuelBases* found = row_for_return_type(kBases);
  if (found == nullptr) return;
  const FuelBases& b = *found;
  const int a = b.a;
  clear_amounts(a, a + 12);
  if (b.type == 'P' && !tva_yes(107)) return;
  amt(a) = Amount::from_double(quantity(b.v) * kRates.per_unit[0]);
  amt(a + 1) = Amount::from_double(quantity(b.v + 1) * kRates.per_unit[1]);
  amt(a + 2) = amt(a) + amt(a + 1);
  int cell = a + 3;
  for (const FuelLine& line : kRates.lines) {
    amt(cell) = line_amount(line, b.v);
    amt(a + 11) += amt(cell);
    ++cell;
  }
  amt(a + 12) = amt(a + 2) + amt(a + 11);
}

}  // namespace ts
