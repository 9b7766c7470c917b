// The terms the check rules of the three return types share: blank, filled and "Y" typed values,
// their numeric value (double) and amount, trimmed length, dates, amount cells, the list-entry
// fields, the preparer file, the reader of slot 2's records, and the table of check kinds a rule
// procedure runs a rule through.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "diagnostics/program/program.h"
#include "platform/amount.h"

namespace ts::rule_terms {

std::string operand(const DiagOperand& s);  // GETVAR of the reference, full width
std::string typed(char type, std::int64_t index);

bool blank(std::string_view value);  // the first character is a space (or there is none)
inline bool filled(std::string_view value) {
  return !blank(value);
}
bool yes(std::string_view value);            // the first character is "Y"
bool empty_trimmed(std::string_view value);  // nothing but blanks
double value(std::string_view text);
Amount amount(std::string_view text);
std::int64_t length(std::string_view text);  // of the blank-trimmed text
std::int32_t date(std::string_view text);    // day serial of the trimmed text; 0 when malformed
Amount cell(std::int64_t n);                 // AMOUNTS(n)

// Whether some typed value of `type` at an index from..to is blank, or is filled; whether some
// amount cell from..to is not 0.
bool any_blank(char type, int from, int to);
bool any_filled(char type, int from, int to);
bool any_cell_nonzero(int from, int to);

// One check: the rule and the two list-entry buffers.
struct Check {
  const DFORMREC& r;
  const std::string& sched_d;
  const std::string& f4797;

  std::string s(int k) const { return operand(r.S[static_cast<std::size_t>(k - 1)]); }
  Amount a1() const { return cell(r.N1); }
  Amount a2() const { return cell(r.N2); }
  Amount a3() const { return cell(r.N3); }
  // Characters from..to (1-based) of an entry buffer, a view into it.
  std::string_view sched_d_part(std::size_t from, std::size_t to) const;
  std::string_view f4797_part(std::size_t from, std::size_t to) const;
};

// A check kind: true when the check fails.
using Kind = bool (*)(const Check&);
using KindTable = std::map<std::int16_t, Kind>;

// The rule procedure over a table: the flag becomes -1 when the rule's kind fails, 0 when it
// passes; a kind the table lacks leaves the flag alone.
void apply_kind(const KindTable& table, std::int16_t& flag, DFORMREC& rule, std::string& schedule_d,
                std::string& form4797);

// Schedule D entry: 22-41 description, 42-47 first date, 48-53 second date, 54-60 and 61-67.
bool sched_d_described(const Check& c);  // the description is filled
// The first date, the second date, the field at 54 or at 61 (and, when asked, the description)
// is blank.
bool sched_d_incomplete(const Check& c, bool description_too);
bool sched_d_dates_reversed(const Check& c);  // date(first date) later than date(second date)
// Form 4797 entry: 22-34 description, 35-40 first date, 41-46 second date, 47-53, 54-60,
// 61-67, 68-69 and 70.
bool f4797_described(const Check& c);
bool f4797_incomplete(const Check& c, bool description_too);
bool f4797_dates_reversed(const Check& c);
bool f4797_sold_outside(const Check& c);  // date(second date) before date(S1) or after date(S2)

// The preparer code `field` holds, trimmed, is not empty and no record of the preparer file has
// it (a missing file has none).
bool preparer_unknown(std::string_view field);

// Kind 93: the whole-number sum of A(first) and A(second), each addition rounded to a whole
// number, is more than A(limit). The sum is kept in 32 bits, so a large sum is compared rather
// than overflowing.
bool whole_sum_over(int first, int second, int limit);

// Kind 81: for k = 0 to 3, the name TVH(name + k) is not empty, TVC(code + 4k) is not 10 and the
// year (characters 5 and 6 of the trimmed TVC(code + 1 + 4k)) is below 87.
bool early_entry(int name, int code);
// Kind 83: for k = first to first + 3, with i from S1's index in steps of Ctr: TVH(k) is filled
// and the value of S1's type at index i is blank.
bool named_entry_blank(const Check& c, int first);

// Kind 39 of Forms 1120S and 1065: once the name TVH(4) is filled in, rule 39 wants S1 and S2,
// every other rule S1.
bool officer_incomplete(const Check& c);

// For the first k from 0 to 12 whose item TVF(first + k) is filled and for which `test(k)` holds;
// false when there is none.
bool filled_item_fails(int first, const std::function<bool(int)>& test);
// The same with the test "the value of `type` at index + step * k is blank", for the items
// TVF(18 + k) of Forms 1120S and 1065.
bool item_without(char type, int index, int step);

// For k = 0 to 9, the amounts TVD(amounts + 4k) and TVD(amounts + 1 + 4k) and the name
// TVH(name + k): with `named` false, an amount is filled and the name blank; with `named` true,
// the name is filled and an amount blank.
bool owner_pair_incomplete(int amounts, int name, bool named);

// Kind 777: the report file does not exist, so no earlier rule of this walk has failed.
bool nothing_reported();

// Records 1 to n of slot 2's data file (n = its length / record length, rounded), each unpacked
// into the typed values before `each` runs; FILESLOT is put back. The typed values keep the last
// record's fields. n, or std::nullopt when the file is missing.
std::optional<std::int32_t> each_slot2_record(const std::function<void()>& each);

}  // namespace ts::rule_terms
