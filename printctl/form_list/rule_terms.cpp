/*
 * Answers the yes-or-no and counting questions of the required-forms rules from shared state and
 * file sizes. common_rule applies the setup strings to the codes the builds share and reports
 * through the caller's count. Calling chain_length has a side effect, because it runs POPINP3 once
 * the overflow file is found.
 */
#include "printctl/form_list/rule_terms.h"

#include <string>

#include "common/overflow_file.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/strings.h"

namespace ts::rules {

// An amount of 0.40 rounds to 0 and fails here, although nonzero() accepts it.
bool rounds_nonzero(int i) {
  return CLNG(amount_cell(i)) != 0;
}

bool nonzero(int i) {
  return !amount_cell(i).is_zero();
}

bool slot_exists(int slot) {
  return file_exists(state().FILETAB(slot).FTDATA);
}

std::int32_t slot_records(int slot) {
  const FILEREC& rec = state().FILETAB(slot);
  const std::int64_t size = FILESIZE(rec.FTDATA);
  // A negative size stands for a missing file and must not reach the division.
  if (size < 0) return 0;
  return int_div(to_int32(size), static_cast<std::int32_t>(rec.FTRECLEN));
}

bool present_in_form_list(std::string_view code) {
  const auto& forms = state().FORMSLTAB;
  for (std::int64_t i = 1; i <= forms.ubound(); ++i) {
    const FORMSL& f = forms(i);
    if (TRIM(MIDTEXT(f.FSTITLE, 5, 7)) == code && begins_with(f.FSMARK, kDataMark)) return true;
  }
  return false;
}

std::int16_t depreciation_activity_count() {
  static constexpr std::pair<int, int> kRanges[] = {
      {890, 890}, {1000, 1098}, {1200, 1298}, {1400, 1498}, {3616, 3619}};
  std::int16_t n = 0;
  for (const auto& [first, last] : kRanges)
    for (int i = first; i <= last; ++i)
      if (nonzero(i)) ++n;
  return n;
}

// 7 by 3 gives 2 + 1 = 3, while 6 by 3 stays at 2.
std::int32_t ceiling_div(std::int32_t a, std::int32_t b) {
  return int_div(a, b) + (int_mod(a, b) != 0 ? 1 : 0);
}

std::int32_t chain_length(int list) {
  const std::string name = state().CLIENTBASE + ".OVF";
  if (!file_exists(name)) return 0;
  // Taken before POPINP3 reloads the list table; reading it afterwards could start the walk at
  // another record.
  const std::int32_t first = state().LISTTAB(list).LEFIRST;
  POPINP3();
  if (first <= 0) return 0;
  OverflowFile overflow(name);
  std::int32_t length = 0;
  overflow.walk(list, first, [&](std::int32_t, OVFREC&) {
    ++length;
    return true;
  });
  return length;
}

// The result only tells whether the code was recognised; count keeps its old value when the
// condition fails. For kinds C and S exactly one of Z1 and Z2 sets -1, because their remaining
// tests are opposites.
bool common_rule(std::string_view code, std::int16_t& count) {
  const auto& setup = state().SETUP;
  const auto corporate = [&] {
    const std::string kind = UCASE(RTRIM(setup(59)));
    return kind == "C" || kind == "S";
  };
  const auto any_title_line = [&] {
    for (int i = 111; i <= 114; ++i)
      if (!RTRIM(setup(i)).empty()) return true;
    return false;
  };
  const auto neither_blank_nor_n = [&](int i) {
    return is_filled(setup(i)) && !begins_with(setup(i), 'N');
  };

  if (code == "Z1") {
    if (corporate() && (!begins_with(setup(93), 'Y') || !any_title_line())) count = -1;
  } else if (code == "Z2") {
    if (corporate() && begins_with(setup(93), 'Y') && any_title_line()) count = -1;
  } else if (code == "BILLING") {
    if (neither_blank_nor_n(72)) count = -1;
  } else if (code == "TRANS") {
    if (neither_blank_nor_n(73)) count = -1;
  } else if (code == "NOTES") {
    if (file_exists(state().NOTESFILE)) count = -1;
  } else if (code == "SUPPLE") {
    count = -1;
  } else {
    return false;
  }
  return true;
}

}  // namespace ts::rules
