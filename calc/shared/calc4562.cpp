#include <optional>

#include "calc/depreciation_input/depreciation_input.h"
#include "calc/form1120/form1120.h"
#include "calc/form990/form990.h"
#include "calc/list_maintenance/list_maintenance.h"
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kLastFieldNeeded = 186;
const Amount kMaximum(17500);
const Amount kPropertyThreshold(200000);

// The cells of one return type: the block from b, the two depreciation sums, the extra totals of
// types S and P (0: none) and the first entered Section 179 line (0: computed only).
struct Block {
  char type;
  int b;
  int e1;
  int e2;
  int x1;
  int x2;
  int entered;
};

std::optional<Block> block_of(std::string_view rettype) {
  switch (rettype.empty() ? ' ' : rettype.front()) {
    case 'C':
      return Block{'C', 796, 880, 881, 0, 0, 0};
    case 'S':
      return Block{'S', 660, 951, 952, 680, 682, 456};
    case 'P':
      return Block{'P', 342, 522, 523, 549, 389, 451};
    case 'N':
      return Block{'N', 286, 0, 0, 0, 0, 0};
    default:
      return std::nullopt;
  }
}

// The block and every cell the totals add into, so that a second run gives the same cells.
void clear_block(const Block& k) {
  switch (k.type) {
    case 'C':
      clear_amounts(796, 816);
      amt(917) = Amount();
      break;
    case 'S':
      clear_amounts(660, 680);
      break;
    case 'P':
      clear_amounts(342, 361);
      break;
    default:
      clear_amounts(286, 306);
      break;
  }
  amt(k.e1) = Amount();
  amt(k.e2) = Amount();
  if (k.x1 != 0) amt(k.x1) = Amount();
  if (k.x2 != 0) amt(k.x2) = Amount();
}

// The business taxable-income limit b + 19 for the current record (none without a file), capped
// at 17500 and not below 0.
Amount income_limit(const Block& k, const DepreciationRecords* record) {
  Amount limit;
  switch (k.type) {
    case 'C':
      CVORN06();
      amt(917) = record != nullptr ? record->amount(10) : Amount();
      limit = amt(17) + amt(12);
      break;
    case 'S':
      limit = field_empty('D', 460) ? amt(13) + amt(596) + amt(400) + entered_difference(76, 77) +
                                          tvd(8) + entered_difference(7, 205) + tvd(79)
                                    : tvd(460);
      break;
    case 'P':
      limit = field_empty('D', 455)
                  ? amt(12) + amt(339) + tvd(35) + tvd(12) + entered_difference(32, 33)
                  : tvd(455);
      break;
    default:
      // NVORN08 reads this year's deduction b + 10 (AMOUNTS(296)) into its income, but the block
      // was cleared above and b + 10 is formed only once every record is read: the limit is
      // taken without this year's deduction, and never from an earlier run's.
      NVORN08();
      limit = amt(187) + amt(181);
      if (record != nullptr && !BLANKTEST(record->text(10))) limit = record->amount(10);
      break;
  }
  if (limit > kMaximum) limit = kMaximum;
  if (limit < Amount()) limit = Amount();
  return limit;
}

void add_record(const Block& k, const DepreciationRecords& r) {
  const int b = k.b;
  amt(b + 15) += r.amount(2);
  amt(b + 16) += r.amount(5) + r.amount(8);
  if (k.x1 != 0) {
    amt(k.x1) += r.amount(11);
    if (r.text(0).starts_with('A')) amt(k.x2) += r.amount(5) + r.amount(8) + r.amount(9);
  }
  amt(b + 17) += r.amount(80) + r.amount(89) + r.amount(98);
  amt(b + 18) += r.amount(9);
}

void add_depreciation(const Block& k, const DepreciationRecords& r) {
  for (int j :
       {17, 22, 27, 32, 37, 42, 45, 48, 51, 55, 59, 62, 65, 66, 67, 68, 79, 88, 97, 106, 114, 122})
    amt(k.e1) += r.amount(j);
  amt(k.e2) += Amount::from_double(r.number(128) + r.number(134) + r.number(135));
}

void record_totals(const Block& k) {
  if (!depreciation_file_exists()) {
    amt(k.b + 19) = income_limit(k, nullptr);
    return;
  }
  const DepreciationDefinition def = load_depreciation_definition(kLastFieldNeeded);
  if (def.group_count < 4) raise_error(9, "fewer than four depreciation groups");
  DepreciationRecords records(def, def.groups(1).first - 1, def.groups(4).second);
  // The income pass of the limit runs for every record and makes the same automatic list
  // entries each time: only the first making of each reads its list.
  const RepeatedListEntries repeated;
  for (std::int32_t n = 1; n <= records.count(); ++n) {
    records.read(n);
    add_record(k, records);
    amt(k.b + 19) = income_limit(k, &records);
    add_depreciation(k, records);
  }
}

void section179_lines(const Block& k) {
  const int b = k.b;
  const auto line = [&](int offset, Amount computed) {
    return k.entered != 0 ? VALORDEF(field('D', k.entered + offset), computed) : computed;
  };
  amt(b) = kMaximum;
  amt(b + 1) = line(0, amt(b + 15));
  amt(b + 2) = POSDIFF(amt(b + 1), kPropertyThreshold);
  amt(b + 3) = POSDIFF(amt(b), amt(b + 2));
  amt(b + 4) = line(1, amt(b + 16));
  amt(b + 5) = line(2, amt(b + 17));
  amt(b + 6) = amt(b + 4) + amt(b + 5);
  amt(b + 7) = POSMIN(amt(b + 3), amt(b + 6));
  amt(b + 8) = line(3, amt(b + 18));
  amt(b + 9) = k.entered != 0 ? line(4, amt(b + 19)) : POSMIN(amt(b + 3), amt(b + 19));
  if (amt(b + 9) > amt(b + 3)) amt(b + 9) = amt(b + 3);

  const Amount elected = amt(b + 7) + amt(b + 8);
  if (k.type == 'C') {
    if (amt(917).is_zero()) amt(917) = amt(b + 9);
    amt(b + 10) = POSMIN(elected, amt(917));
  } else {
    amt(b + 10) = POSMIN(elected, amt(b + 9));
  }
  amt(b + 11) = POSDIFF(elected, amt(b + 10));
}

}  // namespace

void CALC4562() {
  const std::optional<Block> block = block_of(state().RETTYPE);
  if (!block) return;
  clear_block(*block);
  record_totals(*block);
  section179_lines(*block);
}

}  // namespace ts
