// SALES6252: every installment sale of the return, accumulated by its code.
#include "common/dates.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "loaders1041/installment_sales/installment_sales.h"

namespace ts {

namespace {

// The accumulator cells of a sale by its code (offsets from b; -1 none): blank by the holding
// period, codes 3 and 4 also the cell of their excluded parts.
struct Targets {
  int cell = -1;
  int second = -1;
};

Targets targets_of(std::string_view code, std::int32_t days) {
  if (code == " ") return {days > 365 ? 22 : 21};
  if (code == "1") return {21};
  if (code == "2") return {22};
  if (code == "3") return {24, 26};
  if (code == "4") return {23, 26};
  return {};
}

}  // namespace

void SALES6252() {
  const std::optional<InstallmentBases> bases = installment_bases();
  if (!bases) return;
  StateBlock& s = state();
  const InstallmentBases& k = *bases;
  for (int i = k.b; i <= k.last; ++i) s.AMOUNTS(i) = Amount();
  s.AMOUNTS(k.cell_x) = Amount();
  if (k.type != 'F') s.AMOUNTS(k.cell_y) = Amount();
  if (!slot_file_exists(k.slot)) return;

  const auto cell = [&s, &k](int i) -> Amount& { return s.AMOUNTS(k.b + i); };
  SlotRecords sales(k.slot);
  const std::int32_t count = sales.count();
  for (std::int32_t r = 1; r <= count; ++r) {
    sales.read(r);
    SALE6252();
    const std::int32_t days = DAYSBETWEEN(s.TVC(k.c), s.TVC(k.c + 1));
    const Targets target = targets_of(s.TVA(k.a + 1), days);
    if (std::string_view(s.TVA(k.a + 2)) == "Y")
      s.AMOUNTS(k.cell_y) = s.AMOUNTS(k.cell_y) - cell(20) - cell(14) + cell(6);
    if (target.cell >= 0) cell(target.cell) += cell(14) + cell(20);
    if (target.second >= 0) cell(target.second) += cell(13);
    for (int i = 0; i <= 20; ++i) cell(i) = Amount();
  }
  sales.close();
}

}  // namespace ts
