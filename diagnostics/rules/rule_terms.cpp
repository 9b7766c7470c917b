/*
 * Evaluates the tests that the rule tables are built from. A rule procedure hands its table to
 * apply_kind, which looks up DiagCode and runs the kind it finds on a Check. The kind reads its
 * operands through GETVAR and its amounts through cell, while the entry buffers are cut at fixed
 * character positions. Typed values are read as they stand at that moment, and each_slot2_record
 * replaces them as it walks its file.
 */
#include "diagnostics/rules/rules.h"

#include <array>
#include <span>
#include <utility>

#include "common/dates.h"
#include "common/preparer.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts::rule_terms {

namespace {

// Characters from..to (1-based, from <= to) of b, as far as b reaches.
std::string_view part(std::string_view b, std::size_t from, std::size_t to) {
  // Positions past the end give a shorter or empty view, not an error: in a 60-character buffer,
  // 61 to 67 is empty, and blank() then counts the field as missing. The view points into the
  // buffer behind b, which must outlive it.
  if (from > b.size()) return {};
  return b.substr(from - 1, to - from + 1);
}

using Span = std::pair<std::size_t, std::size_t>;

bool any_part_blank(const std::string& b, std::span<const Span> parts) {
  for (const auto& [from, to] : parts)
    if (blank(part(b, from, to))) return true;
  return false;
}

}  // namespace

std::string operand(const DiagOperand& s) {
  return GETVAR(std::string(1, s.type), s.index);
}

std::string typed(char type, std::int64_t index) {
  return GETVAR(std::string(1, type), static_cast<std::int16_t>(index));
}

bool blank(std::string_view value) {
  return value.empty() || value.front() == ' ';
}

bool yes(std::string_view value) {
  return !value.empty() && value.front() == 'Y';
}

// Unlike blank(), this looks past leading spaces: " X" is blank there but not empty here.
bool empty_trimmed(std::string_view value) {
  return TRIM(value).empty();
}

double value(std::string_view text) {
  return VAL(text);
}

Amount amount(std::string_view text) {
  return Amount::from_double(VAL(text));
}

std::int64_t length(std::string_view text) {
  return TEXTLEN(TRIM(text));
}

std::int32_t date(std::string_view text) {
  std::string trimmed = TRIM(text);
  if (trimmed.empty()) return 0;
  return DAYSERIAL(trimmed);
}

Amount cell(std::int64_t n) {
  return state().AMOUNTS(n);
}

bool any_blank(char type, int from, int to) {
  for (int k = from; k <= to; ++k)
    if (blank(typed(type, k))) return true;
  return false;
}

bool any_filled(char type, int from, int to) {
  for (int k = from; k <= to; ++k)
    if (filled(typed(type, k))) return true;
  return false;
}

bool any_cell_nonzero(int from, int to) {
  for (int k = from; k <= to; ++k)
    if (cell(k) != Amount()) return true;
  return false;
}

std::string_view Check::sched_d_part(std::size_t from, std::size_t to) const {
  return part(sched_d, from, to);
}

std::string_view Check::f4797_part(std::size_t from, std::size_t to) const {
  return part(f4797, from, to);
}

void apply_kind(const KindTable& table, std::int16_t& flag, DFORMREC& rule, std::string& schedule_d,
                std::string& form4797) {
  const auto kind = table.find(rule.DiagCode);
  if (kind == table.end()) return;  // a kind the table lacks leaves the flag alone
  flag = kind->second(Check{rule, schedule_d, form4797}) ? -1 : 0;
}

bool sched_d_described(const Check& c) {
  return filled(c.sched_d_part(22, 41));
}

bool sched_d_incomplete(const Check& c, bool description_too) {
  static constexpr std::array<Span, 4> kFields = {{{42, 47}, {48, 53}, {54, 60}, {61, 67}}};
  return (description_too && !sched_d_described(c)) || any_part_blank(c.sched_d, kFields);
}

bool sched_d_dates_reversed(const Check& c) {
  // With only the second date empty, its 0 makes a first date with a positive serial count as
  // later, so the entry fails.
  return date(c.sched_d_part(42, 47)) > date(c.sched_d_part(48, 53));
}

bool f4797_described(const Check& c) {
  return filled(c.f4797_part(22, 34));
}

bool f4797_incomplete(const Check& c, bool description_too) {
  static constexpr std::array<Span, 7> kFields = {
      {{35, 40}, {41, 46}, {47, 53}, {54, 60}, {61, 67}, {68, 69}, {70, 70}}};
  return (description_too && !f4797_described(c)) || any_part_blank(c.f4797, kFields);
}

bool f4797_dates_reversed(const Check& c) {
  return date(c.f4797_part(35, 40)) > date(c.f4797_part(41, 46));
}

bool f4797_sold_outside(const Check& c) {
  const std::int32_t sold = date(c.f4797_part(41, 46));
  return sold < date(c.s(1)) || sold > date(c.s(2));
}

bool preparer_unknown(std::string_view field) {
  const std::string code = TRIM(field);
  // No code entered is no error, and the preparer file is not searched.
  if (code.empty()) return false;
  return !find_preparer(code).has_value();
}

bool whole_sum_over(int first, int second, int limit) {
  std::int32_t sum = CLNG(cell(first));
  // With 10.4 and 20.4 the sum goes 10, 30.4, 30, so a limit of 30 is not exceeded although the
  // exact sum is 30.8.
  sum = CLNG(Amount(sum) + cell(second));
  return Amount(sum) > cell(limit);
}

bool early_entry(int name, int code) {
  for (int k = 0; k <= 3; ++k) {
    // Names step by 1 while the C values step by 4: k = 2 pairs H(name + 2) with C(code + 8) and
    // C(code + 9).
    if (empty_trimmed(typed('H', name + k))) continue;
    if (value(typed('C', code + 4 * k)) == 10) continue;
    if (value(MIDTEXT(TRIM(typed('C', code + 1 + 4 * k)), 5, 2)) < 87) return true;
  }
  return false;
}

bool named_entry_blank(const Check& c, int first) {
  std::int64_t i = c.r.S[0].index;
  for (int k = first; k <= first + 3; ++k) {
    if (filled(typed('H', k)) && blank(typed(c.r.S[0].type, i))) return true;
    // Ctr is a step here: index 5 and Ctr 4 with first 22 pair H(22) to H(25) with indexes 5, 9,
    // 13 and 17.
    i += c.r.Ctr;
  }
  return false;
}

bool officer_incomplete(const Check& c) {
  if (empty_trimmed(typed('H', 4))) return false;
  if (c.r.number == 39) return blank(c.s(1)) || blank(c.s(2));
  return blank(c.s(1));
}

bool filled_item_fails(int first, const std::function<bool(int)>& test) {
  for (int k = 0; k <= 12; ++k)
    if (filled(typed('F', first + k)) && test(k)) return true;
  return false;
}

bool item_without(char type, int index, int step) {
  // With type D, index 284 and step 4, k = 3 pairs F(21) with D(296).
  return filled_item_fails(18, [&](int k) { return blank(typed(type, index + step * k)); });
}

bool owner_pair_incomplete(int amounts, int name, bool named) {
  for (int k = 0; k <= 9; ++k) {
    const bool amount_filled =
        filled(typed('D', amounts + 4 * k)) || filled(typed('D', amounts + 1 + 4 * k));
    // Not the opposite of amount_filled: with one amount filled and the other blank both are true,
    // so each form of the check objects to a half-filled pair.
    const bool amount_blank =
        blank(typed('D', amounts + 4 * k)) || blank(typed('D', amounts + 1 + 4 * k));
    const bool has_name = filled(typed('H', name + k));
    if (named ? has_name && amount_blank : amount_filled && !has_name) return true;
  }
  return false;
}

bool nothing_reported() {
  return !file_exists(state().DIAGFILE);
}

std::optional<std::int32_t> each_slot2_record(const std::function<void()>& each) {
  StateBlock& s = state();
  const std::int16_t kept = s.FILESLOT;
  // The layout, open and unpack calls below take no slot number, so the current slot is set before
  // them; both returns put the caller's slot back.
  s.FILESLOT = 2;
  if (!file_exists(s.FILETAB(2).FTDATA)) {
    s.FILESLOT = kept;
    return std::nullopt;
  }
  LOADLAYOUT();
  OPENTVDATA();
  const FILEREC& slot = s.FILETAB(2);
  // Counted after the open, since the length is asked of the channel. A length of 1000 with
  // records of 256 gives 3.9, so 4 records; a record length of 0 gives none instead of a division
  // by zero.
  const std::int32_t records =
      slot.FTRECLEN > 0 ? CLNG(static_cast<double>(dos().lof(slot.FTCHAN)) / slot.FTRECLEN) : 0;
  for (std::int32_t r = 1; r <= records; ++r) {
    dos().get(s.FILETAB(2).FTCHAN, r);
    UNPACKTV();
    each();
  }
  CLOSETVDATA(2);
  s.FILESLOT = kept;
  return records;
}

}  // namespace ts::rule_terms
