#include <array>
#include <cstdint>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "loaders1041/page_values/page_values.h"
#include "loaders1041/schedule_e/schedule_e.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

constexpr int kPart2Lines = 5;
constexpr int kPart3Lines = 2;

// A K-1's net income or loss into the passive or nonpassive column of its kind, a loss as a
// positive number.
void split_net(Amount net, bool passive, Amount& passive_loss, Amount& passive_income, Amount& loss,
               Amount& income) {
  if (net < Amount())
    (passive ? passive_loss : loss) = -net;
  else
    (passive ? passive_income : income) = net;
}

struct Counts {
  std::int32_t records = 0;
  std::int16_t part2 = 0;
  std::int16_t part3 = 0;
};

// Reads every record of slot 7 in file order, gives it to `each` and puts FILESLOT (and a caller's
// own slot-7 record) back afterwards. Nothing happens without a slot-7 data file.
template <typename Each>
std::int32_t each_received(Each each) {
  StateBlock& s = state();
  if (!slot_file_exists(7)) return 0;
  const std::int16_t caller_slot = s.FILESLOT;
  SlotRecords records(7);
  const std::int32_t count = records.count();
  for (std::int32_t r = 1; r <= count; ++r) {
    records.read(r);
    each(r, k1_received());
  }
  records.close();
  if (caller_slot == 7) reread_caller_record(7);
  return count;
}

// The Part II line of record r at line k (from 0).
void part2_line(int k, std::int32_t r, const K1Received& k1) {
  StateBlock& s = state();
  const int f = 3 + 6 * k;
  s.FLDVAL(f) = TRIM(k1.name);
  put_field(f + 1, k1.type == 'P' ? "P" : "S");
  put_field(f + 2, k1.foreign ? "X" : "");
  s.FLDVAL(f + 3) = INDASH(k1.ein, "E");
  mark_field(k1.at_risk_blank ? f + 4 : f + 5);

  // Passive loss allowed, passive income, nonpassive loss, section 179, nonpassive income.
  std::array<Amount, 5> a{};
  split_net(s.AMOUNTS(3000 + r), k1.passive, a[0], a[1], a[2], a[4]);
  a[3] = s.AMOUNTS(3700 + r);
  const Amount second = s.AMOUNTS(3300 + r);
  if (second < Amount() || k1.loss_column)
    a[2] += magnitude(second);
  else
    a[4] += second;
  if (k1.type == 'P') {
    const Amount more = val_amount(k1.additional);
    if (more < Amount())
      a[2] += -more;
    else
      a[4] += more;
  }
  for (int c = 0; c < 5; ++c) s.FLDVAL(33 + 5 * k + c) = amount_value(a[c]);
}

// The Part III line of record r at line k (from 0).
void part3_line(int k, std::int32_t r, const K1Received& k1) {
  StateBlock& s = state();
  s.FLDVAL(66 + 2 * k) = TRIM(k1.name);
  s.FLDVAL(67 + 2 * k) = INDASH(k1.ein, "E");
  // Passive deduction or loss, passive income, deduction or loss, other income.
  std::array<Amount, 4> a{};
  split_net(s.AMOUNTS(3000 + r), k1.passive, a[0], a[1], a[2], a[3]);
  for (int c = 0; c < 4; ++c) s.FLDVAL(70 + 4 * k + c) = amount_value(a[c]);
}

struct KOneList {
  std::string_view screen;
  std::int16_t first;
  std::int16_t last;
  std::int16_t selector;
};

constexpr KOneList kK1Lists[] = {
    {"K1P2", 1, 15, 4}, {"K1P3", 2, 10, 4},  {"K1P4", 0, 0, 4}, {"K1P3", 11, 13, 4},
    {"K1P5", 0, 0, 4},  {"K1P2", 16, 16, 4}, {"K1P1", 0, 0, 4}, {"K1S2", 1, 14, 4},
    {"K1S3", 0, 0, 4},  {"K1S4", 0, 0, 4},   {"K1S5", 0, 0, 4}, {"K1S2", 15, 15, 4},
    {"K1S1", 0, 0, 4},  {"K1E2", 0, 0, 4},   {"K1E3", 1, 3, 3}, {"K1E5", 0, 0, 4},
    {"K1E3", 4, 13, 4}, {"K1E4", 0, 0, 4},   {"K1E1", 0, 0, 4},
};

}  // namespace

void schedule_e_page2() {
  StateBlock& s = state();
  Counts counts;
  counts.records = each_received([&counts](std::int32_t, const K1Received& k1) {
    if (k1.type == 'E')
      ++counts.part3;
    else
      ++counts.part2;
  });
  const bool part2_out = counts.part2 > kPart2Lines;
  const bool part3_out = counts.part3 > kPart3Lines;
  if (part2_out) {
    FIDSUP2(20, counts.part2, 0);
    FIDSUP2(21, counts.part2, 0);
    s.FLDVAL(3) = s.STMTREF.str();
    s.FLDVAL(33) = s.STMTREF.str();
  }
  if (part3_out) {
    FIDSUP2(22, counts.part3, 0);
    FIDSUP2(23, counts.part3, 0);
    s.FLDVAL(66) = s.STMTREF.str();
    s.FLDVAL(70) = s.STMTREF.str();
  }
  if (!part2_out || !part3_out) {
    int line2 = 0, line3 = 0;
    each_received([&](std::int32_t r, const K1Received& k1) {
      if (k1.type == 'E') {
        if (!part3_out && line3 < kPart3Lines) part3_line(line3++, r, k1);
      } else if (!part2_out && line2 < kPart2Lines) {
        part2_line(line2++, r, k1);
      }
    });
  }

  const std::int16_t copy = s.COPYNO;
  for (std::int32_t c = 1; c <= counts.records; ++c) {
    s.COPYNO = static_cast<std::int16_t>(c);
    for (const KOneList& l : kK1Lists) SUPPLIST(l.screen, l.first, l.last, l.selector);
  }
  s.COPYNO = copy;
  SUPPLIST("SCHEMISC", 0, 0, 0);
}

}  // namespace ts
