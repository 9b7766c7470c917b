// PRTLISTF: a K-1 recipient's share of the items of one numbered list, as a supplemental
// information statement on the open current channel.
#include <string>
#include <utility>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/strings.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

const std::string kIndent(10, ' ');        // title, heading and item lines
const std::string kBannerIndent(12, ' ');  // banner lines
const std::string kAddressIndent(26, ' ');

std::int16_t line_count() {
  const StateBlock& s = state();
  return s.LINECOUNT(s.CHANNEL);
}

void banner(std::string_view name, std::string_view address1, std::string_view address2,
            std::string_view number) {
  if (line_count() + 22 > kStatementPageLines) break_statement_page();
  const bool grantor = std::string_view(state().TVA(1)) == "G";
  STMTLINE(kBannerIndent + std::string(44, '*'));
  STMTLINE("");
  STMTLINE(kBannerIndent + (grantor ? "Supplemental Information For Grantor Letter"
                                    : "Supplemental Information For Schedule K-1"));
  STMTLINE("");
  STMTLINE(concat({kBannerIndent, "Prepared for: ", name}));
  STMTLINE(concat({kAddressIndent, address1}));
  STMTLINE(concat({kAddressIndent, address2}));
  STMTLINE(concat({kBannerIndent, "Identifying Number: ", INDASH(number, "S")}));
  STMTLINE("");
}

void title_block(std::string_view title1, std::string_view title2) {
  if (line_count() + 9 > kStatementPageLines) break_statement_page();
  if (line_count() > 6) STMTLINE("");
  STMTLINE(concat({kIndent, title1}));
  STMTLINE(concat({kIndent, title2}));
  STMTLINE(concat({kIndent, "Description", std::string(36, ' '), "Amount"}));
  STMTLINE(kIndent + std::string(53, '-'));
}

}  // namespace

void PRTLISTF(std::int16_t n, std::string_view title1, std::string_view title2,
              std::string_view address1, std::string_view address2, std::string_view type,
              std::int16_t& banner_state, std::int16_t& counter, std::string_view name,
              std::string_view number, Amount ratio, Amount share_total) {
  const std::vector<OVFREC> records = list_records(n, state().CLIENTBASE + ".OVF");
  if (records.empty()) return;
  unlimited_statement_lines();
  std::int64_t filled = 0;
  for (const OVFREC& r : records)
    if (has_list_values(r)) ++filled;
  if (filled == 0) return;

  Amount total1, total2;
  counter = 0;
  for (const OVFREC& r : records) {
    ++counter;
    if (line_count() <= 1) STMTHDR();
    if (banner_state <= 1) {
      banner(name, address1, address2, number);
      banner_state = static_cast<std::int16_t>(banner_state + 12);
    }
    if (counter == 1) {
      title_block(title1, title2);
      if (type != "R")
        STMTLINE(concat({std::string(49, ' '), "Beginning", std::string(8, ' '), "Ending"}));
    }
    const Amount a1 = round_whole(r.first_amount() * ratio);
    const Amount a2 = round_whole(r.second_amount() * ratio);
    if (a1.is_zero() && a2.is_zero() && BLANKTEST(r.description())) continue;
    std::string line = kIndent + r.description() + kIndent + list_amount_column(a1);
    if (!r.second_amount().is_zero()) line += "  " + list_amount_column(a2);
    STMTLINE(line);
    if (filled - counter == 1 && line_count() + 4 > kStatementPageLines) break_statement_page();
    total1 += a1;
    total2 += a2;
  }

  // The rounded items are brought to the share total by one line under them: "Add: rounding
  // adjustment" or "Less: rounding adjustment" in the description column and the difference
  // without its sign in the first amount column.
  if (share_total != total1) {
    const bool up = share_total > total1;
    const Amount difference = up ? share_total - total1 : total1 - share_total;
    STMTLINE(concat(
        {kIndent, PADRIGHT(up ? "Add: rounding adjustment" : "Less: rounding adjustment", " ", 30),
         kIndent, list_amount_column(difference)}));
    total1 = share_total;
  }

  // The total lines: the first total's columns (65 blanks when it is 0), then the second total's
  // when it is not 0.
  auto columns = [&](std::string first, const std::string& second) {
    std::string line = total1.is_zero() ? std::string(65, ' ') : std::move(first);
    if (!total2.is_zero()) line += second;
    return line;
  };
  const std::string dashes(13, '-'), equals(13, '=');
  STMTLINE(columns(std::string(50, ' ') + dashes + "  ", dashes));
  STMTLINE(
      columns(concat({kIndent, "TOTAL", std::string(35, ' '), list_amount_column(total1), "  "}),
              list_amount_column(total2)));
  STMTLINE(columns(std::string(50, ' ') + equals + "  ", equals));
  if (line_count() < kStatementPageLines) STMTLINE("");
}

}  // namespace ts
