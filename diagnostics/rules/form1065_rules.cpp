// PVETKA2: the check kinds of the Form 1065 diagnostics, by DiagCode.
#include "common/state_block.h"
#include "diagnostics/program/program.h"
#include "diagnostics/rules/rules.h"
#include "platform/strings.h"

namespace ts {

namespace {

using namespace rule_terms;

constexpr char kPresentMark = static_cast<char>(251);

// Kind 25: the partners' shares of a line, chosen by the rule's number, add up to 100 or to 0.
bool shares_not_whole(const Check& c) {
  // True when the sum is neither 100 nor 0: shares of 60 and 30 give true, 50 and 50 give false,
  // and so does a line left empty for all partners.
  int field = 0;
  switch (c.r.number) {
    case 25:
      field = 355;
      break;
    case 26:
      field = 356;
      break;
    case 27:
      field = 358;
      break;
    case 28:
      field = 359;
      break;
    case 29:
      field = 361;
      break;
    default:
      break;
  }
  Amount sum;
  // The field is read inside the callback, once per record, because the callback gets no argument
  // and must look the value up while that record is the current one.
  const auto records = each_slot2_record([&] { sum = sum + amount(typed('D', field)); });
  // Without a result from the pass there is nothing to judge, and the check stays false.
  return records.has_value() && sum != Amount(100) && sum != Amount();
}

// Kind 31: S1 holds the number of partners, which must be slot 2's number of records.
bool partner_count_differs(const Check& c) {
  // The callback does nothing here; the pass is made just for the number of records it returns.
  const auto records = each_slot2_record([] {});
  if (!records) return false;
  const std::string s1 = c.s(1);
  // A blank S1 is not compared, so a missing number of partners is not reported as a wrong one.
  return filled(s1) && Amount(*records) != amount(s1);
}

// Kind 60: some record of slot 2 has S1 beginning with "1".
bool no_general_partner(const Check& c) {
  // The result is the opposite of the search: true when the pass was made and no record had the
  // "1". The callback cannot stop the pass, so found is only ever set, never cleared by a later
  // record.
  bool found = false;
  const auto records = each_slot2_record([&] {
    if (c.s(1).starts_with('1')) found = true;
  });
  return records.has_value() && !found;
}

// Kind 44: rule 44 and rule 45 check different lines; other rules pass.
bool liabilities_check(const Check& c) {
  // The two rules look for opposite things: 44 is true when its one line is zero, 45 when at least
  // one of its lines is not zero.
  if (c.r.number == 44) return value(typed('D', 427)) == 0;
  if (c.r.number != 45) return false;
  for (int k = 428; k <= 439; ++k)
    if (value(typed('D', k)) != 0) return true;
  // This line lies outside the run 428 to 439 and is therefore tested on its own.
  return value(typed('D', 466)) != 0;
}

// The form-list kinds: the test runs once per present entry of FORMSLTAB whose form code
// (characters 5 to 11 of the name, trimmed) is `code`; the same fields each time, so one present
// entry is enough.
bool on_present_form(std::string_view code, const Check& c, Kind test) {
  const auto& forms = state().FORMSLTAB;
  for (std::int64_t j = 1; j <= forms.ubound(); ++j) {
    const FORMSL& form = forms(j);
    // Seven characters from position 5 are compared after trimming, so a code padded with blanks
    // still matches, while a longer code that merely begins with the same letters does not.
    if (TRIM(MIDTEXT(form.FSTITLE.str(), 5, 7)) != code) continue;
    // An entry without the mark is passed over rather than ending the search, since a later entry
    // may have the same code and be marked.
    if (form.FSMARK.str() != std::string(1, kPresentMark)) continue;
    // The first marked entry decides, even when its test gives false.
    return test(c);
  }
  return false;
}

const KindTable& kinds() {
  // Built once, at the first call; the tests read the state and the fields when they are run, so
  // no values are frozen in the table. The numbers belong to this form alone: kind 31 counts
  // partners here but tests a yes answer in the Form 1120 table. Kinds 7, 50 and 65 have the same
  // test, so a change to one does not reach the others.
  static const KindTable table = {
      {1, [](const Check& c) { return blank(c.s(1)); }},
      {3, [](const Check& c) { return blank(c.s(1)) || blank(c.s(2)) || blank(c.s(3)); }},
      {4,
       [](const Check& c) {
         // Lengths 5 and 9 or more give false; 0 to 4 and 6 to 8 give true.
         const std::int64_t n = length(c.s(1));
         return n < 5 || n == 6 || n == 7 || n == 8;
       }},
      {5, [](const Check& c) { return filled(c.s(1)); }},
      {6, [](const Check& c) { return c.a1() != Amount() && blank(c.s(1)); }},
      {7, [](const Check& c) { return filled(c.s(1)) && blank(c.s(2)); }},
      {10, [](const Check& c) { return yes(c.s(1)); }},
      {15, [](const Check&) { return blank(state().SETUP(69)) && blank(state().SETUP(70)); }},
      {16, [](const Check&) { return preparer_unknown(state().TVB(3)); }},
      {17, [](const Check& c) { return length(c.s(1)) < 4; }},
      {25, shares_not_whole},
      {31, partner_count_differs},
      {32, [](const Check& c) { return yes(c.s(1)) && blank(c.s(2)); }},
      {34, [](const Check&) { return value(typed('D', 277)) < 0; }},
      {39, officer_incomplete},
      {40, [](const Check& c) { return c.a1() == Amount(); }},
      {42, [](const Check& c) { return c.a1() > c.a2(); }},
      {44, liabilities_check},
      {48, [](const Check& c) { return amount(c.s(1)) > Amount(); }},
      {50, [](const Check& c) { return filled(c.s(1)) && blank(c.s(2)); }},
      {53, [](const Check&) { return empty_trimmed(typed('D', 351)); }},
      {54,
       [](const Check&) {
         // Without a yes in A 56 the amounts are not compared at all.
         if (!yes(typed('A', 56))) return false;
         // The two sides step differently: D 138 is compared with cell 70, then D 145 with cell
         // 73.
         for (int k = 0; k <= 1; ++k)
           if (amount(typed('D', 138 + 7 * k)) != cell(70 + 3 * k)) return true;
         return false;
       }},
      {60, no_general_partner},
      {65, [](const Check& c) { return filled(c.s(1)) && blank(c.s(2)); }},
      {66, [](const Check&) { return any_blank('A', 17, 27); }},
      {69,
       [](const Check& c) {
         // c goes along as an argument because the inner test captures nothing; f is the same
         // check.
         return on_present_form("F-1", c, [](const Check& f) {
           return f.a1() != Amount() && (blank(f.s(2)) || blank(f.s(3)));
         });
       }},
      {70,
       [](const Check& c) {
         // As kind 69, but S3 may be blank.
         return on_present_form("F-1", c,
                                [](const Check& f) { return f.a1() != Amount() && blank(f.s(2)); });
       }},
      {71, [](const Check& c) { return sched_d_incomplete(c, true); }},
      {72, sched_d_dates_reversed},
      {75,
       [](const Check& c) {
         return on_present_form("F-1", c, [](const Check&) {
           // One filled field from 166 to 180 is enough to give false; true needs all fifteen
           // empty.
           for (int k = 166; k <= 180; ++k)
             if (!empty_trimmed(typed('D', k))) return false;
           return true;
         });
       }},
      {76,
       [](const Check& c) {
         return on_present_form("F-2", c, [](const Check&) {
           // A negative D 223 counts like a zero one: only an amount above zero, or a filled field
           // from 184 to 208, clears the check.
           return !any_filled('D', 184, 208) && value(typed('D', 223)) <= 0;
         });
       }},
      {77,
       [](const Check& c) {
         // Index 21 is character 22, where the text tested by kind 78 begins. A NUL there ends the
         // check before the dates are compared; the size test keeps the index inside the string.
         if (c.sched_d.size() >= 22 && c.sched_d[21] == '\0') return false;
         return date(c.sched_d_part(42, 47)) > date(c.s(1));
       }},
      {78,
       [](const Check& c) {
         if (empty_trimmed(c.sched_d_part(22, 41))) return false;
         // Takes characters 5 and 6 of the trimmed date: "123194" gives "94", which is compared as
         // text with TAXYEAR.
         return MIDTEXT(TRIM(c.sched_d_part(48, 53)), 5, 2) != state().TAXYEAR;
       }},
      {81, [](const Check&) { return early_entry(18, 76); }},
      {83, [](const Check& c) { return named_entry_blank(c, 18); }},
      {93, [](const Check&) { return whole_sum_over(349, 350, 351); }},
      {94, [](const Check& c) { return c.a1() != Amount() && c.a2() < Amount(17500); }},
      {104, [](const Check&) { return item_without('C', 16, 1); }},
      {105, [](const Check&) { return empty_trimmed(typed('C', 15)); }},
      {106, [](const Check&) { return item_without('D', 228, 4); }},
      {107, [](const Check&) { return item_without('D', 230, 4) || item_without('D', 231, 4); }},
      {108, [](const Check&) { return item_without('A', 112, 1); }},
      {110,
       [](const Check&) {
         return filled_item_fails(
             18, [](int k) { return date(typed('C', 16 + k)) > date(typed('C', 15)); });
       }},
      {112, f4797_dates_reversed},
      {113, f4797_sold_outside},
      {114, [](const Check& c) { return f4797_incomplete(c, true); }},
      {115, [](const Check& c) { return blank(c.s(1)); }},
      {122, [](const Check& c) { return c.a1() == Amount(); }},
      {127, [](const Check&) { return amount(typed('C', 28)) > cell(1101); }},
      {128, [](const Check&) { return owner_pair_incomplete(580, 100, false); }},
      {129, [](const Check&) { return owner_pair_incomplete(580, 100, true); }},
      {130, [](const Check&) { return yes(typed('A', 92)); }},
      {131, [](const Check&) { return any_cell_nonzero(850, 899); }},
      {132, [](const Check&) { return empty_trimmed(typed('D', 364)); }},
      {133, [](const Check&) { return yes(typed('A', 92)) && value(typed('C', 28)) == 0; }},
      {134, [](const Check&) { return empty_trimmed(typed('D', 2)); }},
      {135, [](const Check&) { return any_cell_nonzero(1110, 1113); }},
      {777, [](const Check&) { return nothing_reported(); }},
  };
  return table;
}

}  // namespace

// Only the table is this form's own. apply_kind is shared with CVETKA2, so a change there affects
// both forms.
void PVETKA2(std::int16_t& flag, DFORMREC& rule, std::string& schedule_d, std::string& form4797) {
  rule_terms::apply_kind(kinds(), flag, rule, schedule_d, form4797);
}

}  // namespace ts
