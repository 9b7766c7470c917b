// SVETKA2: the check kinds of the Form 1120S diagnostics, by DiagCode.
#include "common/state_block.h"
#include "diagnostics/program/program.h"
#include "diagnostics/rules/rules.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

using namespace rule_terms;

// Kind 9: the dates it compares with, held as numbers.
constexpr double kYearStart = 10194;
// Both bounds are month, day and two-digit year run together, with a leading zero lost: "010194"
// reads as 10194.
constexpr double kYearEnd = 123194;
// Kind 37: the date after which an election without an amount is late.
constexpr std::string_view kElectionDate = "031595";

// Kinds 23 and 25: the number of slot 2's records and S1 as the last record leaves it.
struct Slot2Count {
  std::int32_t records = 0;
  std::string s1;
};
// Nothing needs doing per record, so the callback is empty. S1 is fetched only after the walk,
// because operands read the typed values as they stand, and those then hold the last record. A
// missing file gives no count, and kinds 23 and 25 then pass.
std::optional<Slot2Count> slot2_count(const Check& c) {
  const auto records = each_slot2_record([] {});
  if (!records) return std::nullopt;
  return Slot2Count{*records, c.s(1)};
}

// S1 is fetched inside the callback, so it is each record's own value. Shares of 60 and 40 pass,
// 60 and 39 fail; a file with no records sums to 0 and fails, but a missing file passes.
bool shares_not_100(const Check& c) {
  Amount sum;
  const auto records = each_slot2_record([&] { sum = sum + amount(c.s(1)); });
  return records.has_value() && sum != Amount(100);
}

// Kind 37: amount(S1) written as a number (31595) and read as a date (031595).
bool late_election(const Check& c) {
  if (c.a1() != Amount()) return false;
  return date(TRIM(STR(amount(c.s(1))))) > date(kElectionDate);
}

// Kind 52: the first filled value of S4's type from S4's index to Ctr asks for S1 to S3.
bool first_entry_incomplete(const Check& c) {
  // S4 is zero-based element 3. Ctr is the last index here, not a count or a step: index 10 with
  // Ctr 13 looks at 10 to 13. Filled values after the first are ignored, and a range with none
  // passes.
  const DiagOperand& s4 = c.r.S[3];
  for (std::int64_t j = s4.index; j <= c.r.Ctr; ++j)
    if (filled(typed(s4.type, j))) return blank(c.s(1)) || blank(c.s(2)) || blank(c.s(3));
  return false;
}

// Kind 56: the field the rule's number names; an unknown rule number counts as empty.
bool numbered_field_empty(const Check& c) {
  // The choice goes by rule number, not by DiagCode, because this one kind serves more than one
  // rule. A value of " X" is not empty here, though blank() would call it blank.
  switch (c.r.number) {
    case 56:
      return RTRIM(typed('D', 210)).empty();
    case 58:
      return RTRIM(typed('H', 20)).empty();
    case 59:
      return RTRIM(typed('H', 21)).empty();
    default:
      return true;
  }
}

// Kind 119: the due date is the 15th of the ninth month after S2's month.
bool filed_late(const Check& c) {
  if (blank(c.s(1))) return false;
  const std::string from = TRIM(c.s(2));
  // From "033194", 3 + 9 = 12 stays in year 94; from "123194", 12 + 9 = 21 becomes month 9 of year
  // 95. S2 needs a two-digit month, as the year is taken from characters 5 and 6.
  std::int64_t month = static_cast<std::int64_t>(VAL(MIDTEXT(from, 1, 2))) + 9;
  std::int64_t year = static_cast<std::int64_t>(VAL(MIDTEXT(from, 5, 2)));
  if (month > 12) {
    month -= 12;
    ++year;
  }
  return date(c.s(1)) > date(NUMSTR(month) + "15" + NUMSTR(year));
}

// Built once, on the first call. The lambdas capture nothing, so they convert to the plain
// function pointers of Kind. std::map keeps the first of two equal keys, so a repeated number
// would be dropped without notice.
const KindTable& kinds() {
  static const KindTable table = {
      {1, [](const Check& c) { return blank(c.s(1)); }},
      {3, [](const Check& c) { return blank(c.s(1)) || blank(c.s(2)) || blank(c.s(3)); }},
      {4,
       [](const Check& c) {
         // Lengths 5 and 9 upward pass; 0 to 4 and 6 to 8 fail.
         const std::int64_t n = length(c.s(1));
         return n < 5 || n == 6 || n == 7 || n == 8;
       }},
      {5, [](const Check& c) { return date(c.s(1)) < date(c.s(2)); }},
      {9,
       [](const Check& c) {
         return value(TRIM(c.s(1))) > kYearStart && value(TRIM(c.s(2))) < kYearEnd &&
                value(MIDTEXT(LTRIM(c.s(1)), 1, 2)) < 10;
       }},
      {10, [](const Check& c) { return yes(c.s(1)); }},
      {12, [](const Check& c) { return filled(c.s(1)) && blank(c.s(2)); }},
      {14, [](const Check& c) { return blank(c.s(1)); }},
      {15, [](const Check&) { return blank(state().SETUP(69)) && blank(state().SETUP(70)); }},
      {16, [](const Check&) { return preparer_unknown(state().TVB(4)); }},
      {17, [](const Check& c) { return length(c.s(1)) < 4; }},
      {23,
       [](const Check& c) {
         // More than five records without a "Y" fails here, and fewer than five with a "Y" fails
         // in kind 25, so exactly five passes both.
         const auto n = slot2_count(c);
         return n && !yes(n->s1) && n->records > 5;
       }},
      {24, [](const Check& c) { return yes(c.s(1)); }},
      {25,
       [](const Check& c) {
         const auto n = slot2_count(c);
         return n && yes(n->s1) && n->records < 5;
       }},
      {26, [](const Check& c) { return yes(c.s(1)); }},
      {27, [](const Check& c) { return filled(c.s(1)); }},
      {28, [](const Check& c) { return c.a1() > Amount(35); }},
      {29, [](const Check& c) { return filled(c.s(1)) && c.a1() != amount(c.s(1)); }},
      {31, [](const Check& c) { return c.a1() != Amount(); }},
      {37, late_election},
      {39, officer_incomplete},
      {40, [](const Check& c) { return c.a1() == Amount(); }},
      {42, [](const Check& c) { return c.a2() > c.a1(); }},
      {43,
       [](const Check& c) {
         // S2 lends only its index, as the end of the range; the values scanned are of S1's type.
         return any_blank(c.r.S[0].type, c.r.S[0].index, c.r.S[1].index) || blank(c.s(3));
       }},
      {44,
       [](const Check&) {
         return filled(typed('D', 411)) && !any_filled('D', 412, 423) &&
                value(typed('D', 462)) <= 0;
       }},
      {45,
       [](const Check& c) {
         return (blank(c.s(1)) && c.a1() != Amount()) ||
                (!any_filled('C', 229, 259) && value(typed('C', 110)) <= 0);
       }},
      {46, [](const Check& c) { return filled(c.s(1)) && blank(c.s(2)); }},
      {48, [](const Check& c) { return filled(c.s(1)); }},
      {52, first_entry_incomplete},
      {53, [](const Check& c) { return value(c.s(1)) != 0 && value(c.s(1)) > value(c.s(2)); }},
      {54,
       [](const Check& c) {
         return yes(typed('A', 51)) && (c.a1() != c.a2() || cell(655) != c.a3());
       }},
      {55, shares_not_100},
      {56, numbered_field_empty},
      {60, [](const Check&) { return amount(typed('B', 39)) > cell(797); }},
      {62, [](const Check& c) { return yes(c.s(1)); }},
      {71, [](const Check& c) { return sched_d_incomplete(c, true); }},
      {72, sched_d_dates_reversed},
      {73, [](const Check& c) { return date(c.sched_d_part(42, 47)) > date(typed('C', 2)); }},
      {74,
       [](const Check& c) {
         // An empty second date counts as 0, so a described entry without one fails as too early
         // once C(1) has a positive serial.
         const std::int32_t sold = date(c.sched_d_part(48, 53));
         return sched_d_described(c) && (sold < date(typed('C', 1)) || sold > date(typed('C', 2)));
       }},
      {75,
       [](const Check&) {
         for (int k = 0; k <= 1; ++k)
           if (value(typed('D', 266 + 4 * k)) > 0 && blank(typed('D', 265 + 4 * k))) return true;
         return false;
       }},
      {81,
       [](const Check& c) {
         // A plain limit: 10 itself passes, and early_entry is not used for this table's kind 81.
         return value(c.s(1)) > 10 || value(c.s(2)) > 10 || value(c.s(3)) > 10 ||
                value(c.s(4)) > 10;
       }},
      {83, [](const Check& c) { return named_entry_blank(c, 22); }},
      {90, [](const Check& c) { return filled(c.s(1)); }},
      {93, [](const Check&) { return whole_sum_over(667, 668, 669); }},
      {94,
       [](const Check& c) {
         return cell(666) != Amount() && c.a1() != Amount() && c.a2() < Amount(17500);
       }},
      {104, [](const Check&) { return item_without('C', 37, 1); }},
      {105, [](const Check&) { return blank(typed('C', 36)); }},
      {106, [](const Check&) { return item_without('D', 284, 4); }},
      {107, [](const Check&) { return item_without('D', 286, 4) || item_without('D', 287, 4); }},
      {108, [](const Check&) { return item_without('A', 104, 1); }},
      {110,
       [](const Check&) {
         // Item k pairs F(18 + k) with C(37 + k), and each date is compared with the single one in
         // C(36). An empty C(37 + k) counts as 0 and is left to kind 104.
         return filled_item_fails(
             18, [](int k) { return date(typed('C', 37 + k)) > date(typed('C', 36)); });
       }},
      {112, f4797_dates_reversed},
      {113, f4797_sold_outside},
      {114, [](const Check& c) { return f4797_incomplete(c, true); }},
      {115, [](const Check& c) { return blank(c.s(1)); }},
      {118, [](const Check& c) { return yes(c.s(1)); }},
      {119, filed_late},
      {120,
       [](const Check& c) {
         return yes(c.s(1)) && !any_filled('H', 39, 46) && !any_filled('D', 403, 410) &&
                !any_filled('C', 132, 139);
       }},
      {122, [](const Check& c) { return c.a1() == Amount(); }},
      {126, [](const Check&) { return owner_pair_incomplete(567, 107, false); }},
      {127, [](const Check&) { return owner_pair_incomplete(567, 107, true); }},
      {128, [](const Check&) { return yes(typed('A', 77)); }},
      {129, [](const Check&) { return any_cell_nonzero(1450, 1499); }},
      {130, [](const Check&) { return yes(typed('A', 77)) && value(typed('B', 39)) == 0; }},
      {777, [](const Check&) { return nothing_reported(); }},
  };
  return table;
}

}  // namespace

// Check holds const references, so the rule and both buffers come back unchanged. Kinds 23, 25 and
// 55 can leave slot 2's last record in the typed values, which later reads will then see.
void SVETKA2(std::int16_t& flag, DFORMREC& rule, std::string& schedule_d, std::string& form4797) {
  rule_terms::apply_kind(kinds(), flag, rule, schedule_d, form4797);
}

}  // namespace ts
