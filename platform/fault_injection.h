// Fault injection for tests: the next n operations on a file or device fail with a given
// run-time error number. A target is "*" (every file and device), a device name ("LPT1" to
// "LPT3", "PRN" for LPT1), a file name ("X.DAT") or the tail of a full DOS path
// ("DATA\X.DAT", "C:\DATA\X.DAT"); letters match in either case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

struct FaultRule {
  std::string target;
  int count = 0;  // operations left to fail
  int error = 0;  // run-time error number raised
};

class FaultInjector {
 public:
  void add(std::string_view target, int count, int error);
  void clear() { rules_.clear(); }
  const std::vector<FaultRule>& rules() const { return rules_; }

  // Called by every operation on `full_name` ("C:\DATA\X.DAT" or "LPT1"); raises the error of
  // the first rule that matches and still has operations left, and counts it down.
  void check(std::string_view full_name);

 private:
  std::vector<FaultRule> rules_;
};

// Parses "TARGET:COUNT:ERROR" (the target may itself hold colons: "C:\X.DAT:2:61").
std::optional<FaultRule> parse_fault_rule(std::string_view text);

}  // namespace ts
