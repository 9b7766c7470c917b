// LISTSTMT and LISTSTMT2: statements of numbered lists, in one layout of 74 columns.
#include <optional>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/strings.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// Column plan of a statement. Either form fills 74 columns: 30 + 11 + 13 + 7 + 13 with two
// amounts, 30 + 31 + 13 with one.
struct Layout {
  bool two_amounts = true;
  std::size_t run = 11;  // blanks between the 30-character description and the first amount
  std::optional<std::string> heading;
};

// Picks columns and heading by type code. The blanks inside a heading place its words over the
// amounts, so they have to change together with run.
Layout layout_of(std::string_view type) {
  auto heading = [](std::size_t blanks, std::string_view text) {
    return "Description" + std::string(blanks, ' ') + std::string(text);
  };
  if (type == "R") return {false, 31, heading(56, "Amount")};
  if (type == "B") return {true, 11, heading(34, "Beginning" + std::string(14, ' ') + "Ending")};
  if (type == "A") return {true, 11, heading(34, "   State" + std::string(10, ' ') + "Everywhere")};
  if (type == "M") return {true, 11, heading(34, " Regular" + std::string(10, ' ') + "Alt. Min.")};
  if (type == "O") return {true, 11, heading(32, "Everywhere" + std::string(15, ' ') + "State")};
  if (type == "G&A") return {true, 11, heading(37, "GNA" + std::string(15, ' ') + "Expenses")};
  // Another type gets two amounts and no heading, and title_block then leaves the heading line
  // out.
  return {};
}

// The item line: the description (30 columns), the first amount, and for a two-amount layout the
// second one when `second_shown`.
std::string item_line(std::string_view description, Amount a1, bool second_shown, Amount a2,
                      const Layout& layout) {
  // The description must arrive 30 columns wide; it is not padded here, and a shorter one would
  // pull the amounts to the left.
  std::string line =
      std::string(description) + std::string(layout.run, ' ') + list_amount_column(a1);
  if (layout.two_amounts && second_shown) line += std::string(7, ' ') + list_amount_column(a2);
  return line;
}

void title_block(std::string_view title1, std::string_view title2, const Layout& layout) {
  STMTLINE(title1);
  STMTLINE(title2);
  STMTLINE("");
  if (layout.heading) STMTLINE(*layout.heading);
  STMTLINE(std::string(74, '-'));
  STMTLINE("");
}

// Writes the three total lines. A total of 0 leaves its column blank; when the first is 0 the word
// TOTAL goes too, and the second still keeps its place.
void totals(Amount total1, Amount total2, const Layout& layout) {
  // The first amount starts after d columns and e is the gap behind it. Two amounts give 41 and 7,
  // so the second starts after 41 + 13 + 7 = 61; one amount gives 61 and 0.
  const std::size_t d = 30 + layout.run;
  const std::size_t e = layout.two_amounts ? 7 : 0;
  const bool second = layout.two_amounts && total2 != Amount();
  auto rule = [&](char c) {
    std::string line = total1 != Amount()
                           ? std::string(d, ' ') + std::string(13, c) + std::string(e, ' ')
                           : std::string(d + e + 13, ' ');
    if (second) line += std::string(13, c);
    return line;
  };
  STMTLINE(rule('-'));
  std::string line = total1 != Amount() ? "TOTAL" + std::string(d - 5, ' ') +
                                              list_amount_column(total1) + std::string(e, ' ')
                                        : std::string(d + e + 13, ' ');
  if (second) line += list_amount_column(total2);
  STMTLINE(line);
  STMTLINE(rule('='));
  const StateBlock& s = state();
  if (s.LINECOUNT(s.CHANNEL) < kStatementPageLines) STMTLINE("");
}

void header_on_empty_page() {
  const StateBlock& s = state();
  if (s.LINECOUNT(s.CHANNEL) <= 1) STMTHDR();
}

}  // namespace

// Prints one list in two passes: the first counts the filled records, so a list without them
// returns before a line is written or counter and type change. After printing, counter holds the
// number of records, blank ones included.
void LISTSTMT(std::int16_t n, std::string_view title1, std::string_view title2, std::string& type,
              std::int16_t& counter) {
  const std::vector<OVFREC> records = list_records(n, list_file_name());
  if (records.empty()) return;
  unlimited_statement_lines();
  std::int64_t filled_count = 0;
  for (const OVFREC& r : records)
    if (has_list_values(r)) ++filled_count;
  if (filled_count == 0) return;

  Amount total1, total2;
  counter = 0;
  const Layout layout = layout_of(type);
  const StateBlock& s = state();
  for (const OVFREC& r : records) {
    ++counter;
    header_on_empty_page();
    if (counter == 1) {
      if (s.LINECOUNT(s.CHANNEL) + 9 > kStatementPageLines) break_statement_page();
      if (s.LINECOUNT(s.CHANNEL) > 6) STMTLINE("");
      title_block(title1, title2, layout);
      // The layout was chosen before the loop, so this statement keeps its GNA heading, while a
      // later call with the same variable gets the Beginning and Ending one.
      if (type == "G&A") type = "B";
    }
    const Amount a1 = round_whole(r.first_amount());
    const Amount a2 = round_whole(r.second_amount());
    if (a1 == Amount() && a2 == Amount() && BLANKTEST(r.description())) continue;
    STMTLINE(item_line(r.description(), a1, r.second_amount() != Amount(), a2, layout));
    if (filled_count - counter == 1 && s.LINECOUNT(s.CHANNEL) + 4 > kStatementPageLines)
      break_statement_page();
    // The rounded amounts are summed so that the total agrees with the printed lines: two items of
    // 10.40 print as 10 each and total 20, not 21.
    total1 += a1;
    total2 += a2;
  }
  totals(total1, total2, layout);
}

// Prints the direct items, if flag starts with Y after leading blanks, then the lists marked Y,
// under one title with common totals. amounts and seconds are read over the bounds of
// descriptions, and list_flags over those of list_numbers, so they must cover these ranges.
void LISTSTMT2(std::string_view flag, Array1<std::string>& descriptions, Array1<Amount>& amounts,
               Array1<Amount>& seconds, Array1<std::string>& list_flags,
               Array1<std::int16_t>& list_numbers, std::string_view title1, std::string_view title2,
               std::string_view type, std::int16_t& counter) {
  const bool direct = LTRIM(flag).starts_with('Y');
  std::int64_t items = 0;
  if (direct)
    for (std::int64_t i = descriptions.lbound(); i <= descriptions.ubound(); ++i)
      if (!BLANKTEST(descriptions(i)) || amounts(i) != Amount() || seconds(i) != Amount()) ++items;
  // The lists stay in memory because the items are counted before the title is written; the print
  // pass then takes them in the order of list_numbers.
  std::vector<std::vector<OVFREC>> lists;
  for (std::int64_t i = list_numbers.lbound(); i <= list_numbers.ubound(); ++i) {
    const std::int16_t n = list_numbers(i);
    if (!list_flags(i).starts_with('Y') || LISTCOUNT(n) <= 0 || state().LISTTAB(n).LEFIRST == 0)
      continue;
    lists.push_back(list_records(n, list_file_name()));
    for (const OVFREC& r : lists.back())
      if (!BLANKTEST(r.field(21, 120))) ++items;
  }
  // With nothing to print, counter and the five arrays stay as they were; they are erased only
  // after a statement has been written.
  if (items == 0) return;
  unlimited_statement_lines();

  const Layout layout = layout_of(type);
  Amount total1, total2;
  counter = 0;
  // Runs for skipped entries as well, so counter includes them and the title block comes exactly
  // once, ahead of the first entry.
  auto before_item = [&] {
    ++counter;
    header_on_empty_page();
    if (counter == 1) title_block(title1, title2, layout);
  };
  if (direct)
    for (std::int64_t i = descriptions.lbound(); i <= descriptions.ubound(); ++i) {
      before_item();
      const Amount a1 = amounts(i), a2 = seconds(i);
      if (a1 == Amount() && a2 == Amount()) continue;
      STMTLINE(item_line(PADRIGHT(descriptions(i), " ", 30), a1, a2 != Amount(), a2, layout));
      total1 += a1;
      total2 += a2;
    }
  for (const std::vector<OVFREC>& records : lists)
    for (const OVFREC& r : records) {
      before_item();
      const Amount a1 = round_whole(r.first_amount());
      const Amount a2 = round_whole(r.second_amount());
      if (a1 == Amount() && a2 == Amount() && BLANKTEST(r.description())) continue;
      STMTLINE(item_line(r.description(), a1, r.second_amount() != Amount(), a2, layout));
      total1 += a1;
      total2 += a2;
    }
  totals(total1, total2, layout);
  descriptions.erase();
  amounts.erase();
  seconds.erase();
  list_flags.erase();
  list_numbers.erase();
}

}  // namespace ts
