#include "calc/dispatcher/dispatcher.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kGroups = 8;
constexpr int kForms = 20;
constexpr int kLastEntry = 12;
constexpr std::int16_t kFlagged = -1;
constexpr int kFirstDependent = 4;

struct FormRef {
  int group;
  int form;
};

// A dependent-form code read as the dispatcher reads it: its decimal text, the group its first
// character, the form its last two characters.
std::optional<FormRef> form_of_code(std::int16_t code) {
  const std::string text = NUMSTR(code);
  const int group = TEXTTOINT(LEFT(text, 1));
  const int form = TEXTTOINT(RIGHT(text, 2));
  if (group < 1 || group > kGroups || form < 1 || form > kForms) return std::nullopt;
  return FormRef{group, form};
}

void flag_entry(StateBlock& s, std::int16_t entry) {
  if (entry >= 0 && entry <= kLastEntry) s.FORMSTAT2(entry) = kFlagged;
}

// One pass over the forms, groups from 8 down to 1; true when it flagged a form.
bool propagation_pass(StateBlock& s) {
  auto& f = s.FORMSTAT;
  const std::int64_t last_item = f.ubound(3);
  bool changed = false;
  for (int i = kGroups; i >= 1; --i) {
    for (int j = 1; j <= kForms; ++j) {
      if (f(i, j, 1) != kFlagged) continue;
      flag_entry(s, f(i, j, 2));
      const std::int64_t count = f(i, j, 3);
      for (std::int64_t m = kFirstDependent; m < kFirstDependent + count && m <= last_item; ++m) {
        const std::optional<FormRef> dep = form_of_code(f(i, j, m));
        if (!dep || f(dep->group, dep->form, 1) == kFlagged) continue;
        f(dep->group, dep->form, 1) = kFlagged;
        flag_entry(s, f(dep->group, dep->form, 2));
        changed = true;
      }
    }
  }
  return changed;
}

void set_all(StateBlock& s, std::int16_t value) {
  for (int e = 0; e <= kLastEntry; ++e) s.FORMSTAT2(e) = value;
  for (int i = 1; i <= kGroups; ++i)
    for (int j = 1; j <= kForms; ++j) s.FORMSTAT(i, j, 1) = value;
}

}  // namespace

void propagate_form_flags(StateBlock& s) {
  if (s.FORMSTAT(8, 1, 1) != 0) {
    set_all(s, kFlagged);
    return;
  }
  while (propagation_pass(s)) {
  }
}

void clear_form_flags(StateBlock& s) {
  set_all(s, 0);
}

}  // namespace ts
