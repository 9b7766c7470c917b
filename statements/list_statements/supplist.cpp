#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/overflow_file.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rt_error.h"
#include "platform/strings.h"
#include "statements/list_statements/list_statements.h"
#include "statements/state_list_table/state_list_table.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// What a statement shows of an input-screen item.
struct ScreenItem {
  std::string title1, title2, description, amount;
  bool stop = false;
};

constexpr std::string_view kPicture = "#########,.";

void opening_block(const ScreenItem& item, bool federal) {
  StateBlock& s = state();
  s.CHANNEL = federal ? 1 : 8;
  const std::int16_t width = s.CHANNELS(s.CHANNEL).CHWIDTH;
  STMTOPEN();
  if (s.LINECOUNT(s.CHANNEL) <= 0) {
    STMTHDR();
  } else {
    if (s.LINECOUNT(s.CHANNEL) + 10 > kStatementPageLines) break_statement_page();
    STMTLINE("");
  }
  STMTLINE(BLANKTEST(item.title1) ? "Itemized List" : item.title1);
  STMTLINE(BLANKTEST(item.title2) ? "" : item.title2);
  STMTLINE("");
  STMTLINE("Description" + std::string(56, ' ') + "Amount");
  STMTLINE(std::string(static_cast<std::size_t>(std::max<int>(width, 0)), '-'));
  STMTLINE("");
}

KeptScreenItems* innermost = nullptr;

// Whether the text of a number field is out of range for VAL (error 6), asked without offering
// the error to the program's handler.
bool out_of_range(std::string_view field) {
  try {
    const QuietErrors quiet;
    VAL(field);
    return false;
  } catch (const RuntimeError&) {
    return true;
  }
}

// What the statements read of a list-table entry's chain, to a negative next number (which ends
// it quietly), into `read` unless the innermost KeptScreenItems holds it; a sound chain is kept
// there for the next statement. With a copy asked for, the records of other copies are left
// out, but for those whose screen line is out of range: as their screen's items are read, the
// line's error still stops the statement.
const ScreenChain& screen_chain(const std::string& list_file, int entry, std::int32_t first_record,
                                std::optional<std::int16_t> copy, ScreenChain& read) {
  if (innermost != nullptr && innermost->holds(list_file, entry, first_record, copy))
    return innermost->chain();
  OverflowFile file(list_file);
  const ChainWalk walk = file.walk(entry, first_record, [&](std::int32_t, OVFREC& r) {
    // Input-screen item view, offsets from 0: copy 21-24, screen line 29-33, screen code 34-41.
    const std::string_view image = r.bytes();
    read.codes.insert(TRIM(image.substr(34, 8)));
    if (!copy || VAL(image.substr(21, 4)) == *copy || out_of_range(image.substr(29, 5)))
      read.images += image;
    return std::nearbyint(r.next_value()) >= 0;
  });
  if (innermost == nullptr || walk.end == ChainEnd::broken) return read;
  innermost->keep(list_file, entry, first_record, copy, std::move(read));
  return innermost->chain();
}

void closing_block(Amount total) {
  STMTLINE(std::string(61, ' ') + std::string(13, '-'));
  STMTLINE("TOTAL" + std::string(58, ' ') + format_using(kPicture, total));
  STMTLINE(std::string(61, ' ') + std::string(13, '='));
  const StateBlock& s = state();
  if (s.LINECOUNT(s.CHANNEL) < kStatementPageLines) STMTLINE("");
}

}  // namespace

KeptScreenItems::KeptScreenItems() : outer_(innermost) {
  innermost = this;
}

KeptScreenItems::~KeptScreenItems() {
  innermost = outer_;
}

bool KeptScreenItems::holds(std::string_view list_file, int entry, std::int32_t first_record,
                            std::optional<std::int16_t> copy) const {
  return kept_ && file_ == list_file && entry_ == entry && first_ == first_record && copy_ == copy;
}

void KeptScreenItems::keep(std::string_view list_file, int entry, std::int32_t first_record,
                           std::optional<std::int16_t> copy, ScreenChain chain) {
  kept_ = true;
  file_ = list_file;
  entry_ = entry;
  first_ = first_record;
  copy_ = copy;
  chain_ = std::move(chain);
}

void SUPPLIST(std::string_view screen, std::int16_t first, std::int16_t last,
              std::int16_t selector) {
  StateBlock& s = state();
  const bool federal = TRIM(s.STATECODE).empty();
  const std::string list_file = list_file_name();
  if (!file_exists(list_file)) return;
  if (federal)
    POPINP3();
  else
    STLISTIDX();
  const int entry = 150 - selector;
  const std::int32_t first_record = s.LISTTAB(entry).LEFIRST;
  if (first_record == 0) return;

  // The screen's items by screen line, in chain order; an item of another copy is left out.
  const std::string code = TRIM(screen);
  ScreenChain read;
  const ScreenChain& chain =
      screen_chain(list_file, entry, first_record,
                   selector > 0 ? std::optional<std::int16_t>(s.COPYNO) : std::nullopt, read);
  std::map<std::int64_t, std::vector<ScreenItem>> lines;
  const std::string& images = chain.images;
  for (std::size_t at = 0; at + kOvfRecordLength <= images.size(); at += kOvfRecordLength) {
    // Input-screen item view, offsets from 0: copy 21-24, screen line 29-33, screen code 34-41,
    // titles 42-66 and 67-91, stop flag 92, description 93-122, amount 123-132.
    const std::string_view r(images.data() + at, kOvfRecordLength);
    if (TRIM(r.substr(34, 8)) != code) continue;
    const double line = VAL(r.substr(29, 5));
    const bool this_copy = selector <= 0 || VAL(r.substr(21, 4)) == s.COPYNO;
    if (this_copy && line == std::nearbyint(line) && std::abs(line) < 1e9)
      lines[static_cast<std::int64_t>(line)].push_back(
          {std::string(r.substr(42, 25)), std::string(r.substr(67, 25)),
           std::string(r.substr(93, 30)), std::string(r.substr(123, 10)), r[92] == 'N'});
  }
  if (!chain.codes.contains(code)) return;

  std::int64_t screen_first = 0, screen_last = 0;
  for (std::int64_t i = 1; i <= s.SCRTAB.ubound(); ++i)
    if (TRIM(s.SCRTAB(i).SRCODE) == code) {
      screen_first = s.SCRTAB(i).SRFIRST;
      screen_last = s.SCRTAB(i).SRLAST;
      break;
    }
  const std::int64_t from = first == 0 ? screen_first : first + screen_first - 1;
  const std::int64_t to = last == 0 ? screen_last : std::min(last + screen_first - 1, screen_last);

  bool opened = false;
  for (auto it = lines.lower_bound(from); it != lines.end() && it->first <= to; ++it) {
    Amount total;
    bool written = false;
    for (const ScreenItem& item : it->second) {
      if (item.stop) break;
      if (!written) {
        opening_block(item, federal);
        opened = written = true;
      }
      if (s.LINECOUNT(s.CHANNEL) + 4 > kStatementPageLines) break_statement_page();
      const Amount amount = val_amount(item.amount);
      STMTLINE(PADRIGHT(TRIM(item.description), " ", 63) + format_using(kPicture, amount));
      total += amount;
    }
    if (written) closing_block(total);
  }
  if (opened) STMTCLOSE();
}

}  // namespace ts
