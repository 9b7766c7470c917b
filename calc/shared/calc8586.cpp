#include <array>

#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/state_block.h"

namespace ts {

namespace {

// The fields and cells of the credit of types S and P, whose current amounts fall into four
// categories by their codes.
struct Categories {
  std::array<int, 4> carried;  // TVD: the carried amount of each category
  int amounts;                 // TVD(amounts) .. TVD(amounts + 9): the current amounts
  int codes;                   // TVA(codes) .. TVA(codes + 9): their category codes
  int b;  // AMOUNTS(b) base, b + 1 current, b + 2 credit, b + 3 .. b + 6 the categories
};

constexpr Categories kTypeS = {{334, 335, 545, 566}, 337, 136, 609};
constexpr Categories kTypeP = {{566, 567, 562, 579}, 569, 148, 635};

void corporation() {
  clear_amounts(209, 229);
  amt(209) = tvd(230);
  amt(210) = tvd(231);
  if (tva_yes(160))
    for (int k = 233; k <= 242; ++k) amt(210) += tvd(k);
  amt(211) = amt(209) + amt(210);
  amt(212) = entered_or(232, amt(211));
  // For the general business credit; outside the cells cleared above.
  amt(230) = amt(212);
  if (!amt(230).is_zero()) amt(229) = Amount(1);
}

void by_category(const Categories& t) {
  clear_amounts(t.b, t.b + 6);
  std::array<Amount, 4> carried;
  Amount base;
  for (std::size_t c = 0; c < 4; ++c) {
    carried[c] = tvd(t.carried[c]);
    base += carried[c];
  }
  // Codes "2" to "4" name their category; any other code, blank included, is category 1.
  std::array<Amount, 4> current;
  for (int k = 0; k < 10; ++k) {
    const char code = field('A', t.codes + k).front();
    const std::size_t c = (code >= '2' && code <= '4') ? static_cast<std::size_t>(code - '1') : 0;
    current[c] += tvd(t.amounts + k);
  }
  const Amount total = current[0] + current[1] + current[2] + current[3];
  amt(t.b) = base;
  amt(t.b + 1) = total;
  amt(t.b + 2) = base + total;
  for (std::size_t c = 0; c < 4; ++c) amt(t.b + 3 + static_cast<int>(c)) = carried[c] + current[c];
}

}  // namespace

void CALC8586() {
  const std::string& rettype = state().RETTYPE;
  if (rettype.starts_with('C')) {
    corporation();
  } else if (rettype.starts_with('S')) {
    by_category(kTypeS);
  } else if (rettype.starts_with('P')) {
    by_category(kTypeP);
  }
}

}  // namespace ts
