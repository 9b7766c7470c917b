/*
 * Makes chosen operations fail on demand. Rules stay in the order they were added; add stores
 * targets upper-cased with backslashes, so check can compare them as plain text with the
 * upper-cased full name. parse_fault_rule only turns text into a rule and does not register it.
 */
#include "platform/fault_injection.h"

#include <charconv>

#include "platform/dos_path.h"
#include "platform/rt_error.h"

namespace ts {

namespace {
std::string normal_target(std::string_view target) {
  std::string t = dos_upper(clean_dos_name(target));
  for (char& c : t)
    if (c == '/') c = '\\';
  if (t == "PRN" || t == "PRN:") return "LPT1";
  if (t.size() > 4 && t.starts_with("LPT") && t[4] == ':') t.resize(4);
  return t;
}

bool matches(std::string_view target, std::string_view full) {
  if (target == "*") return true;
  if (target == full) return true;
  // The backslash test keeps to whole names: X.DAT matches C:\DATA\X.DAT but not C:\DATA\MAX.DAT.
  // The size test comes first so that the index cannot wrap.
  return full.size() > target.size() && full.ends_with(target) &&
         full[full.size() - target.size() - 1] == '\\';
}

std::optional<int> to_int(std::string_view s) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}
}  // namespace

void FaultInjector::add(std::string_view target, int count, int error) {
  if (count > 0) rules_.push_back({normal_target(target), count, error});
}

void FaultInjector::check(std::string_view full_name) {
  if (rules_.empty()) return;  // a run without faults: every read and write comes here
  const std::string full = dos_upper(full_name);
  for (auto& rule : rules_) {
    if (rule.count > 0 && matches(rule.target, full)) {
      // Counted down first, because raise_error leaves by an exception. A rule at 0 stays in the
      // list and is passed over.
      --rule.count;
      raise_error(rule.error, "injected fault");
    }
  }
}

std::optional<FaultRule> parse_fault_rule(std::string_view text) {
  // Splits from the right, so C:\X.DAT:2:61 gives target C:\X.DAT, count 2 and error 61.
  const auto second = text.rfind(':');
  if (second == std::string_view::npos || second == 0) return std::nullopt;
  const auto first = text.rfind(':', second - 1);
  if (first == std::string_view::npos || first == 0) return std::nullopt;
  const auto count = to_int(text.substr(first + 1, second - first - 1));
  const auto error = to_int(text.substr(second + 1));
  if (!count || !error || *count < 0 || *error <= 0) return std::nullopt;
  return FaultRule{std::string(text.substr(0, first)), *count, *error};
}

}  // namespace ts
