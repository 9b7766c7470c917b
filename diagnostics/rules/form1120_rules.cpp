// CVETKA2: the check kinds of the Form 1120 diagnostics, by DiagCode.
#include "common/state_block.h"
#include "diagnostics/program/program.h"
#include "diagnostics/rules/rules.h"
#include "platform/integers.h"
#include "platform/strings.h"

namespace ts {

namespace {

using namespace rule_terms;

// Summed as doubles, not as Amount; kind 51 turns the sum into an Amount before comparing, kind 17
// compares it as it is.
double s123(const Check& c) {
  return value(c.s(1)) + value(c.s(2)) + value(c.s(3));
}
// S1 = 100000, S2 = 50000, S3 = 300000 and S4 = 60000 give 360000 - 150000 = 210000, which meets
// kind 19 but not 18. Exactly 250000 meets neither, as both compare strictly.
double spread(const Check& c) {
  return (value(c.s(3)) + value(c.s(4))) - (value(c.s(1)) + value(c.s(2)));
}

// Kind 49 (and 50): the whole-number values of S1's type from S1's index in steps of Ctr, summed
// over the entries 2 to 6 whose TVF is filled.
bool percentages_over_100(const Check& c) {
  std::int64_t total = 0;
  std::int64_t i = c.r.S[0].index;
  for (int k = 2; k <= 6; ++k) {
    // Each value is made whole before it is added, so fractions do not build up in the total.
    if (filled(typed('F', k))) total += CLNG(value(typed(c.r.S[0].type, i)));
    // The index moves on for unfilled entries too, or later values would be taken for the wrong
    // entry. From index 20 with Ctr 3, entries 2 to 6 read 20, 23, 26, 29 and 32.
    i += c.r.Ctr;
  }
  // Exactly 100 is accepted, and so is less.
  return total > 100;
}

// Stricter than kind 25 of Form 1065: a sum of 0 is also true here, so shares left empty are
// reported. Only a pass without a result gives false.
bool shares_not_100(const Check& c) {
  Amount sum;
  const auto records = each_slot2_record([&] { sum = sum + amount(c.s(1)); });
  return records.has_value() && sum != Amount(100);
}

// The latest date kind 119 accepts.
constexpr std::string_view kLatestDate = "091595";

const KindTable& kinds() {
  // Built once and read by kind number; a number may stand for another test in the Form 1065
  // table. Kinds 54, 55 and 56 are one test with the limits 50000, 25000 and 11750, so a value of
  // 60000 meets all three and the rule's own kind decides which limit counts. Kind 119 accepts the
  // latest date itself and is true only after it.
  static const KindTable table = {
      {1, [](const Check& c) { return blank(c.s(1)); }},
      {3, [](const Check& c) { return blank(c.s(1)) || blank(c.s(2)) || blank(c.s(3)); }},
      {4,
       [](const Check& c) {
         // True unless the length is 5 or at least 9.
         const std::int64_t n = length(c.s(1));
         return n < 5 || n == 6 || n == 7 || n == 8;
       }},
      {6, [](const Check& c) { return c.a1() != Amount() && blank(c.s(1)); }},
      {7, [](const Check& c) { return filled(c.s(1)) && blank(c.s(2)); }},
      {10, [](const Check& c) { return yes(c.s(1)); }},
      {15, [](const Check&) { return blank(state().SETUP(69)) && blank(state().SETUP(70)); }},
      {16, [](const Check&) { return preparer_unknown(state().TVB(2)); }},
      {17, [](const Check& c) { return s123(c) > c.a1().to_double() * 0.6; }},
      {18, [](const Check& c) { return spread(c) > 250000; }},
      {19, [](const Check& c) { return spread(c) > 150000 && spread(c) < 250000; }},
      {21, [](const Check&) { return cell(12) > cell(911); }},
      {23,
       [](const Check&) {
         Amount t;
         for (int k = 138; k <= 143; ++k) t = t + amount(typed('D', k));
         // r is what cell 83 holds beyond the six amounts.
         const Amount r = cell(83) - t;
         // The zero test must come first, as it guards the division. With 90000 in cell 83,
         // amounts of 65000 leave 25000 and a ratio of 2.6, which is true; 60000 leave 30000 and
         // exactly 2, which is false. When the amounts exceed the cell, r is negative and a
         // positive t gives false.
         return r != Amount() && t.to_double() / r.to_double() > 2;
       }},
      {24, [](const Check& c) { return c.a1() < Amount(); }},
      {25, shares_not_100},
      {29, [](const Check& c) { return c.a1() > Amount() && amount(c.s(1)) == Amount(); }},
      {30, [](const Check&) { return yes(typed('A', 63)) || yes(typed('A', 43)); }},
      {31, [](const Check&) { return yes(typed('A', 44)); }},
      {32, [](const Check& c) { return yes(c.s(1)) && yes(c.s(2)); }},
      {33,
       [](const Check&) {
         // Either yes answer, the same two that kind 30 looks at, makes all four fields from D 188
         // to 191 required.
         return (yes(typed('A', 43)) || yes(typed('A', 63))) && any_blank('D', 188, 191);
       }},
      {34, [](const Check&) { return yes(typed('A', 44)) && any_blank('D', 188, 191); }},
      {35, [](const Check& c) { return amount(c.s(1)) != Amount(); }},
      {36,
       [](const Check& c) {
         // The other direction from kinds 33 and 34: here a single filled field of the four makes
         // S1 and S2 required.
         return any_filled('D', 188, 191) && (blank(c.s(1)) || blank(c.s(2)));
       }},
      {38, [](const Check& c) { return c.a1() != Amount() && amount(c.s(1)) != Amount(); }},
      {39, [](const Check&) { return any_blank('D', 29, 32); }},
      {40, [](const Check& c) { return c.a1() == Amount(); }},
      {42, [](const Check& c) { return c.a1() > c.a2(); }},
      {44, [](const Check& c) { return c.a1() != Amount() && c.a2() == Amount(); }},
      {47,
       [](const Check&) {
         // True only when every one of these groups is empty and neither amount is above zero; one
         // filled field anywhere ends it with false.
         return !any_filled('F', 2, 6) && !any_filled('B', 3, 7) && !any_filled('C', 10, 19) &&
                !any_filled('D', 61, 70) && value(typed('D', 9)) <= 0 && value(typed('D', 71)) <= 0;
       }},
      {48, [](const Check& c) { return amount(c.s(1)) > c.a1(); }},
      {49, percentages_over_100},
      {50, percentages_over_100},
      {51,
       [](const Check& c) {
         // Both sides become Amount first, so the comparison is between amounts and not between
         // raw doubles. With A1 = 1000000 the limit is 10000: a sum of 9000 is below it, and the
         // check is then true if A2 is more than half of A3.
         return Amount::from_double(s123(c)) < Amount::from_double(c.a1().to_double() * 0.01) &&
                c.a2() > Amount::from_double(c.a3().to_double() * 0.5);
       }},
      {53, [](const Check& c) { return yes(c.s(1)) && any_blank('D', 79, 83); }},
      {54, [](const Check& c) { return filled(c.s(1)) && value(c.s(2)) > 50000; }},
      {55, [](const Check& c) { return filled(c.s(1)) && value(c.s(2)) > 25000; }},
      {56, [](const Check& c) { return filled(c.s(1)) && value(c.s(2)) > 11750; }},
      {57, [](const Check& c) { return yes(c.s(1)) && yes(c.s(2)); }},
      {61, [](const Check& c) { return c.a1() != Amount(); }},
      {64, [](const Check& c) { return length(c.s(1)) < 4; }},
      {65, [](const Check& c) { return filled(c.s(1)) && blank(c.s(2)); }},
      {66, [](const Check&) { return any_blank('A', 18, 27); }},
      {67, [](const Check& c) { return yes(c.s(1)) && blank(c.s(2)) && blank(c.s(3)); }},
      {69, [](const Check& c) { return yes(c.s(1)) && blank(c.s(2)); }},
      {70, [](const Check& c) { return yes(typed('A', 34)) && amount(c.s(1)) != c.a1(); }},
      {71, [](const Check& c) { return sched_d_described(c) && sched_d_incomplete(c, false); }},
      {72, [](const Check& c) { return sched_d_described(c) && sched_d_dates_reversed(c); }},
      {75, [](const Check& c) { return filled(c.s(1)); }},
      {77,
       [](const Check& c) {
         // An entry that is not described is left out before its dates are looked at, as in kinds
         // 71 and 72.
         return sched_d_described(c) && date(c.sched_d_part(42, 47)) > date(c.s(1));
       }},
      {78,
       [](const Check& c) {
         // The string is indexed from 0, so this looks at character 22; a NUL there means the date
         // is not tested.
         if (c.sched_d.size() >= 22 && c.sched_d[21] == '\0') return false;
         const std::int32_t sold = date(c.sched_d_part(48, 53));
         // Both ends belong to the period: a date equal to C 1 or C 2 gives false.
         return sold < date(typed('C', 1)) || sold > date(typed('C', 2));
       }},
      {81, [](const Check&) { return early_entry(5, 64); }},
      {83, [](const Check& c) { return named_entry_blank(c, 5); }},
      {93, [](const Check&) { return whole_sum_over(803, 804, 805); }},
      {94, [](const Check& c) { return c.a1() != Amount() && c.a2() < Amount(17500); }},
      {97, [](const Check& c) { return c.a1() <= Amount(); }},
      {99, [](const Check& c) { return CLNG(value(c.s(1))) != 0 && amount(c.s(2)) != Amount(); }},
      {101, [](const Check& c) { return c.a1() > Amount(); }},
      {103,
       [](const Check&) {
         // One zero amount is enough; both must be non-zero to clear the check.
         return yes(typed('A', 17)) && (value(typed('D', 293)) == 0 || value(typed('D', 294)) == 0);
       }},
      {104,
       [](const Check&) {
         // Thirteen items, F 17 to 29, each paired with the date at the same distance from C 51,
         // so F 20 goes with C 54. Items without a text in F are skipped, and the first one
         // lacking its date settles the result.
         for (int k = 0; k <= 12; ++k)
           if (!empty_trimmed(typed('F', 17 + k)) && empty_trimmed(typed('C', 51 + k))) return true;
         return false;
       }},
      {105, [](const Check&) { return empty_trimmed(typed('C', 50)); }},
      {106,
       [](const Check&) {
         // Each item has four places in D: the first item's field is 436, the second's 440, the
         // last one's 484.
         for (int k = 0; k <= 12; ++k)
           if (!empty_trimmed(typed('F', 17 + k)) && empty_trimmed(typed('D', 436 + 4 * k)))
             return true;
         return false;
       }},
      {107,
       [](const Check&) {
         // The third and fourth places of the same groups of four, 438 and 439 for the first item;
         // either one empty gives true.
         for (int k = 0; k <= 12; ++k)
           if (!empty_trimmed(typed('F', 17 + k)) &&
               (empty_trimmed(typed('D', 438 + 4 * k)) || empty_trimmed(typed('D', 439 + 4 * k))))
             return true;
         return false;
       }},
      {110,
       [](const Check&) {
         // Item dates are held against the one in C 50. An item dated the same day passes, and
         // items without a text are not compared.
         for (int k = 0; k <= 12; ++k)
           if (!empty_trimmed(typed('F', 17 + k)) &&
               date(typed('C', 51 + k)) > date(typed('C', 50)))
             return true;
         return false;
       }},
      {112, [](const Check& c) { return f4797_described(c) && f4797_dates_reversed(c); }},
      {113, [](const Check& c) { return f4797_described(c) && f4797_sold_outside(c); }},
      {114, [](const Check& c) { return f4797_described(c) && f4797_incomplete(c, false); }},
      {115, [](const Check& c) { return any_filled('H', 9, 18) && blank(c.s(2)); }},
      {117, [](const Check& c) { return any_filled('H', 9, 18) && blank(c.s(1)); }},
      {119, [](const Check& c) { return date(c.s(1)) > date(kLatestDate); }},
      {120,
       [](const Check& c) {
         // The yes in A 100 makes all three fields required, so a single blank one is enough.
         return yes(typed('A', 100)) && (blank(typed('H', 22)) || blank(c.s(1)) || blank(c.s(2)));
       }},
      {121,
       [](const Check& c) { return any_filled('C', 182, 189) && date(c.s(2)) != date(c.s(1)); }},
      {122, [](const Check& c) { return c.a1() == Amount(); }},
      {126, [](const Check&) { return yes(typed('A', 54)); }},
      {127,
       [](const Check&) {
         // Only the even fields are tested, each on its own and not as a sum; exactly 1000000 is
         // still accepted.
         for (const int k : {62, 64, 66, 68, 70})
           if (amount(typed('D', k)) > Amount(1000000)) return true;
         return false;
       }},
      {777, [](const Check&) { return nothing_reported(); }},
  };
  return table;
}

}  // namespace

// Differs from PVETKA2 only in the table it passes on; both need the same order of arguments for
// apply_kind.
void CVETKA2(std::int16_t& flag, DFORMREC& rule, std::string& schedule_d, std::string& form4797) {
  rule_terms::apply_kind(kinds(), flag, rule, schedule_d, form4797);
}

}  // namespace ts
