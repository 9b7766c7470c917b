/*
 * Prints one of four Schedule E page 2 tables by walking the whole slot-7 file and listing the
 * records that belong to the table's part. Each record is read, turned into a K1Received,
 * numbered, filtered, laid out as names or amounts, and sent through schedule_line. Amount tables
 * also gather column totals, which close the table. The channel must already be open, and the
 * title block is kept at hand because each new page repeats it.
 */
#include <array>
#include <string>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "common/typed_vars.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "loaders1041/page_values/page_values.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// The title and the two headings become elements 2, 4 and 5 of the ScheduleTitle; the rule of
// hyphens between them is the same for the four tables.
struct Table {
  std::string_view title;
  std::string_view heading1;
  std::string_view heading2;
};

// Kinds 1 to 4: Part II names and amounts, Part III names and amounts.
constexpr Table kTables[] = {
    {"Part II, Partnerships / S-Corporation Information (Line A)",
     "|   |                               |(P)'ship  |For.|(d)Employer| At Risk?",
     "|27 |    (a) Name                   |(S) Corp  |Part|   ID #    | All|None"},
    {"Part II, Passive & Nonpassive Activities (Line A)",
     "|   |    PASSIVE ACTIVITIES       |         NONPASSIVE ACTIVITIES",
     "|   |(g)P'Loss (8582) |(h)P'Income|(i) NP'Loss|(j) Sec. 179 |(k) NP'Income"},
    {"Part III, Estate & Trust Data (Line A)",
     "|32 |  (a) Name                                       | (b) Empl. ID#", ""},
    {"Part III, Passive & Nonpassive Data (Line A)",
     "|   |  PASSIVE ACTIVITIES                 |   NONPASSIVE ACTIVITIES",
     "|   | (c)P'Ded/loss(8582)|(d) P'K-1 Income|(e)K-1 Ded/loss|(f)K-1 Oth.Inc."},
};

// An amount in a column of `width` characters, ending at its right end.
std::string column(Amount amount, std::int16_t width) {
  return AMTATCOL("", decimal_text(amount), width);
}

// Builds `groups` runs of ten characters set `gap` blanks apart. rules(10, 5, 3, '-') ends at
// column 10 + 5 * 10 + 4 * 3 = 72, the right edge of the kind 2 amounts.
std::string rules(std::size_t lead, int groups, std::size_t gap, char c) {
  std::string out(lead, ' ');
  for (int g = 0; g < groups; ++g) {
    if (g > 0) out.append(gap, ' ');
    out.append(10, c);
  }
  return out;
}

const std::string kContinued = std::string(23, ' ') + "* Continued on Next Page *";

}  // namespace

void schedule_e_tables(std::int16_t number, std::int16_t lines) {
  StateBlock& s = state();
  // Numbers 20 to 23 become kinds 1 to 4: even kinds print amounts, and the first two belong to
  // Part II.
  const int kind = number - 19;
  const bool amounts = kind == 2 || kind == 4;
  const bool part2 = kind <= 2;

  int need = lines + 6 + (amounts ? 3 : 0) + (s.LINECOUNT(s.CHANNEL) > 6 ? 1 : 0);
  if (s.LINECOUNT(s.CHANNEL) + need > kStatementPageLines) break_statement_page();
  const Table& table = kTables[kind - 1];
  const ScheduleTitle title = {"Schedule E page 2", std::string(table.title), std::string(74, '-'),
                               std::string(table.heading1), std::string(table.heading2)};
  STMTTITLE(title);
  if (!slot_file_exists(7)) return;

  // Taken before SlotRecords is set up for slot 7, since the test at the end needs the slot the
  // caller was using.
  const std::int16_t caller_slot = s.FILESLOT;
  {
    SlotRecords records(7);
    const std::int32_t count = records.count();
    std::int32_t first = 0, second = 0;  // P and S records; all others
    std::vector<Amount> totals(kind == 2 ? 5 : 4);
    for (std::int32_t r = 1; r <= count; ++r) {
      records.read(r);
      const K1Received k1 = k1_received();
      const char t = k1.entered_type;
      // The counters advance before the filter, so a record carries the same number in the names
      // table and in the amounts table. Records P, E, S are numbered 1, 1, 2.
      const std::int32_t n = t == 'P' || t == 'S' ? ++first : ++second;
      if ((k1.type != 'E') != part2) continue;

      std::string line = PADLEFT(decimal_text(n), " ", 3) + ". ";
      std::vector<Amount> row;
      if (kind == 1 || kind == 3) {
        line += PADRIGHT(k1.name, " ", kind == 1 ? 33 : 52);
        if (kind == 1) {
          line += concat({"   ", k1.type == 'P' ? "P" : "S", std::string(7, ' '),
                          k1.foreign ? "X   " : "    "});
        }
        line += PADLEFT(INDASH(k1.ein, "E"), " ", 11);
        // A blank at-risk field is all investment at risk, as on the form itself.
        if (kind == 1) line += k1.at_risk_blank ? "   X     " : "        X";
      } else {
        // The record's net amount: a loss or an income, passive or not.
        const Amount v = s.AMOUNTS(3000 + r);
        // The references choose the passive or nonpassive pair, and a loss is kept as a positive
        // figure: a passive -500 gives loss_p 500 and leaves the other three at zero.
        Amount loss_p, income_p, loss_np, income_np;
        Amount& loss = k1.passive ? loss_p : loss_np;
        Amount& income = k1.passive ? income_p : income_np;
        if (v < Amount())
          loss = -v;
        else
          income = v;
        if (kind == 2) {
          // The second amount goes to the nonpassive columns even for a passive record, and is not
          // netted: a nonpassive -500 with 200 here shows a loss of 500 and an income of 200,
          // while -200 makes the loss 700.
          const Amount w = s.AMOUNTS(3300 + r);
          if (w >= Amount())
            income_np += w;
          else
            loss_np += -w;
          row = {loss_p, income_p, loss_np, s.AMOUNTS(3700 + r), income_np};
          line += column(row[0], 15);
          for (std::size_t c = 1; c < 5; ++c) line += column(row[c], 13);
        } else {
          row = {loss_p, income_p, loss_np, income_np};
          line += column(row[0], 18);
          for (std::size_t c = 1; c < 4; ++c) line += column(row[c], 17);
        }
        for (std::size_t c = 0; c < row.size(); ++c) totals[c] += row[c];
      }
      schedule_line(line, title);

      const std::int16_t on_page = s.LINECOUNT(s.CHANNEL);
      if (!amounts) {
        if (on_page == 56) {
          schedule_line(kContinued, title);
          STMTTITLE(title);
        }
      } else if (on_page == 56 || (n >= lines - 1 && on_page - n + lines >= 56)) {
        schedule_line(kContinued, title);
        break_statement_page();
        STMTTITLE(title);
      }
    }
    // The totals end in the same columns as the entries: 7 + 5 * 13 = 72 matches 5 + 15 + 4 * 13
    // for kind 2, and 6 + 4 * 17 = 74 matches 5 + 18 + 3 * 17 for kind 4. A change to one width
    // needs the others changed too.
    if (kind == 2) {
      schedule_line(rules(10, 5, 3, '-'), title);
      std::string line(7, ' ');
      for (Amount t : totals) line += column(t, 13);
      schedule_line(line, title);
      schedule_line(rules(10, 5, 3, '='), title);
    } else if (kind == 4) {
      schedule_line(rules(13, 4, 7, '-'), title);
      std::string line(6, ' ');
      for (Amount t : totals) line += column(t, 17);
      schedule_line(line, title);
      schedule_line(rules(13, 4, 7, '='), title);
    }
    records.close();
  }
  // Done after the block above has ended the life of `records`, so the caller's record is the last
  // one unpacked.
  if (caller_slot == 7) reread_caller_record(7);
}

}  // namespace ts
