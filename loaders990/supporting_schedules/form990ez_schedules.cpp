// 990SUPP3: the supporting schedules of Form 990EZ, the new substantial contributors of Form
// 990-PF and the explanations and large gifts of Schedule A, by number.
#include <array>
#include <string>
#include <vector>

#include "common/name_format.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// Prints the supporting schedules of Form 990EZ, together with one for Form 990-PF and several
// explanations and lists for Schedule A. SUPP990_3 passes the number and a list built on first use
// to print_schedule; a schedule in that list carries its count, its titles and its body. Two
// schedules add hooks: the contributors test the room left on the page, and the officers can go
// straight into page fields instead of a listing. The bodies read the shared StateBlock by index,
// so a count and its body must agree on the slots they cover.
constexpr std::string_view kForm990EZ = "Form 990-EZ - Exempt Organization Tax Return";
constexpr std::string_view kScheduleA = "Form 990 - Schedule A - Supplementary Information";

std::string date_of(std::string_view value) {
  return INDASH(value, "D");
}

// Schedule 23: the Form 990EZ contributors 0 to 6 with an amount.
void contributors(ScheduleRun& run) {
  const StateBlock& s = state();
  std::array<Amount, 1> totals{};
  for (int j = 0; j <= 6; ++j) {
    // Slots 0 to 6 read TVD(2024) to TVD(2030), the range schedule 23 gives to filled_amounts.
    const std::string_view amount = s.TVD(2024 + j);
    if (!is_filled(amount)) continue;
    run.next_entry();
    const std::string start =
        first_chars(s.TVH(189 + 2 * j), 35) + std::string(16, ' ') + date_of(s.TVC(315 + j));
    STMTLINE(AMTATCOL(start, amount, 74));
    if (is_filled(s.TVH(190 + 2 * j))) STMTLINE(TRIM(first_chars(s.TVH(190 + 2 * j), 35)));
    totals[0] += amount_of(amount);
    run.entry_done();
  }
  static constexpr int kGaps[] = {0};
  run.totals({62, "##########,.", kGaps}, totals);
}

// Schedule 23 keeps all its entries on one page: when they would not fit, the page is ended
// without a continuation footer.
void contributors_room(std::int16_t count) {
  StateBlock& s = state();
  // Reserves three lines per contributor and seven more: four contributors need 12 + 7 = 19 lines.
  // A page that would be filled exactly is ended too, because the test is >=.
  if (s.LINECOUNT(s.CHANNEL) + 3 * count + 7 >= kStatementPageLines) {
    // The line count is cleared before STMTNEWPG, and the header comes last so that it lands on
    // the new page. Keep the three steps in this order.
    s.LINECOUNT(s.CHANNEL) = 0;
    STMTNEWPG();
    STMTHDR();
  }
}

// Schedule 25: officers 0 to 9: name TVF(274 + 2j), address TVF(275 + 2j), title TVD(1977 + 2j),
// compensation TVD(1978 + 2j), hours TVB(177 + j), contributions TVC(280 + 2j), expense account
// TVC(281 + 2j).
struct Officer {
  // These are views, not copies, so an Officer must not be kept after the state fields it was read
  // from change.
  std::string_view name, address, title, compensation, hours, contributions, expenses;
};

Officer officer(int j) {
  const StateBlock& s = state();
  // Name and address alternate, as do title and compensation, and contributions and expense
  // account, hence the factor 2; hours stand alone. Slot 9 reads TVF(292), TVF(293), TVD(1995),
  // TVD(1996), TVB(186), TVC(298) and TVC(299).
  return {s.TVF(274 + 2 * j), s.TVF(275 + 2 * j), s.TVD(1977 + 2 * j), s.TVD(1978 + 2 * j),
          s.TVB(177 + j),     s.TVC(280 + 2 * j), s.TVC(281 + 2 * j)};
}

// A slot counts when its name is filled, and blank slots may lie between filled ones.
// officers_on_page and officers skip by the same test, so the three agree on who is listed.
std::int16_t officer_count() {
  std::int16_t count = 0;
  for (int j = 0; j <= 9; ++j)
    if (is_filled(officer(j).name)) ++count;
  return count;
}

// One to four officers go into fields 22 to 49 of the page, seven fields each.
bool officers_on_page() {
  const std::int16_t count = officer_count();
  // Returning false leaves the page fields untouched. Four officers of seven fields make 28, which
  // exactly fills 22 to 49; a fifth would run past the block.
  if (count < 1 || count > 4) return false;
  int n = 22;
  for (int j = 0; j <= 9; ++j) {
    const Officer o = officer(j);
    if (!is_filled(o.name)) continue;
    // This order is the order of the page fields, and the ZEROSHOW below depends on the place of
    // compensation in it.
    const std::string_view values[] = {o.name,         o.title,         o.address, o.hours,
                                       o.compensation, o.contributions, o.expenses};
    for (const std::string_view value : values) put_field(n++, value);
    // n has already moved past the officer's seven fields, so n - 3 is the fifth of them, the
    // compensation. For the first officer n is 29 and the field is 26.
    if (answer_of(o.compensation) == '0') ZEROSHOW(static_cast<std::int16_t>(n - 3));
  }
  return true;
}

void officers(ScheduleRun& run) {
  for (int j = 0; j <= 9; ++j) {
    const Officer o = officer(j);
    if (!is_filled(o.name)) continue;
    run.next_entry();
    // Name and title take 25 + 13 = 38 columns, so a zero in the three-character hours picture
    // ends at 41, the column AMTATCOL uses for other hours.
    std::string line = PADRIGHT(LTRIM(o.name), " ", 25) + PADRIGHT(LTRIM(o.title), " ", 13);
    // An amount beginning with "0" is appended with its picture instead of placed at its column.
    if (answer_of(o.hours) == '0')
      line += format_using("###", VAL(o.hours));
    else
      line = AMTATCOL(line, o.hours, 41);
    // The zero form is 1 + 12 + 2 = 15 characters, which takes the line from 41 to 56, the same
    // column as in the other branch; the amounts that follow rely on this.
    if (answer_of(o.compensation) == '0')
      line += concat({" ", format_using("##########,.", VAL(o.compensation)), "  "});
    else
      line = AMTATCOL(line, o.compensation, 56);
    STMTLINE(AMTATCOL(AMTATCOL(line, o.contributions, 65), o.expenses, run.width()));
    if (is_filled(o.address)) STMTLINE(first_chars(o.address, 22));
    run.entry_done();
  }
}

Schedule officer_schedule() {
  Schedule k{25,
             3,
             1,
             true,
             officer_count,
             [] {
               return ScheduleTitle{
                   std::string(kForm990EZ),
                   "Part IV - List of Officers, Directors, Trustees & Key Employees",
                   line_of({{"#", 40}, {"Amount of", 45}, {"Contrib", 58}, {"Expense", 67}}),
                   line_of({{"Name and Address", 4},
                            {"Title", 28},
                            {"Hrs", 39},
                            {"Compensation", 44},
                            {"to Plan", 58},
                            {"Account", 67}}),
                   ""};
             },
             officers};
  // Clears the whole block officers_on_page would fill, then puts the statement reference in its
  // first field. The other order would wipe out the reference.
  k.started = [] {
    clear_fields(22, 49);
    put_field(22, state().STMTREF);
  };
  // Offers the page fields as the alternative to the listing; the function's result tells whether
  // it placed the officers there.
  k.instead = officers_on_page;
  return k;
}

// Schedule 26: receivables 0 to 4 from officers; one whose balance and security are both blank
// is left out, and only its first line counts as an entry.
void receivables(ScheduleRun& run) {
  const StateBlock& s = state();
  for (int j = 0; j <= 4; ++j) {
    // A receivable has its original amount, balance and term in three neighbouring TVD fields,
    // with the balance in the middle: slot 4 uses TVD(2015), TVD(2016) and TVD(2017).
    const std::string_view balance = s.TVD(2004 + 3 * j);
    const std::string_view security = s.TVE(162 + 2 * j);
    if (!is_filled(balance) && !is_filled(security)) continue;
    if (is_filled(balance)) {
      run.next_entry();
      std::string line = AMTATCOL(first_chars(s.TVF(295 + 2 * j), 24), s.TVD(2003 + 3 * j), 35);
      line = AMTATCOL(line, balance, 46) + " ";
      // After the balance and a blank the line stands at 47; two dates of 9 and a term of 9
      // characters bring it to 74.
      line += PADRIGHT(RTRIM(date_of(s.TVC(300 + 3 * j))), " ", 9);
      line += PADRIGHT(RTRIM(date_of(s.TVC(301 + 3 * j))), " ", 9);
      STMTLINE(line + first_chars(s.TVD(2005 + 3 * j), 9));
    }
    if (is_filled(security)) {
      // The widths follow the bars in the heading: 6 + 1 = 7 for the percentage, 18 more to 25 for
      // the security and 22 more to 47 for the purpose, which leaves 27 for the description.
      std::string line = format_using("###.##", VAL(s.TVC(302 + 3 * j))) + " ";
      line += PADRIGHT(security, " ", 18) + PADRIGHT(s.TVE(163 + 2 * j), " ", 22);
      STMTLINE(line + first_chars(s.TVF(296 + 2 * j), 27));
    }
    run.entry_done();
  }
}

// Schedule 27: new substantial contributors 0 to 9 of Form 990-PF.
void substantial_contributors(ScheduleRun& run) {
  const StateBlock& s = state();
  for (int j = 0; j <= 9; ++j) {
    // Name, address and city sit in three consecutive TVF fields, and the name alone decides
    // whether the slot prints. Slot 9 starts at TVF(332), the last index counted for schedule 27.
    if (!is_filled(s.TVF(305 + 3 * j))) continue;
    run.next_entry();
    STMTLINE(PADRIGHT(LTRIM(s.TVF(305 + 3 * j)), " ", 25) +
             PADRIGHT(LTRIM(s.TVF(306 + 3 * j)), " ", 25) +
             PADRIGHT(LTRIM(s.TVF(307 + 3 * j)), " ", 24));
    run.entry_done();
  }
}

// Schedule 30: the items of list 12, each with AMOUNTS(123) (2% of line 24e) and the difference.
void large_gifts(ScheduleRun& run) {
  const StateBlock& s = state();
  const Amount base = s.AMOUNTS(123);
  std::array<Amount, 2> totals{};
  const std::int16_t items = LISTCOUNT(12);
  // List items are numbered from 1, so the loop includes items itself.
  for (std::int16_t k = 1; k <= items; ++k) {
    run.next_entry();
    const std::string amount = LISTITEM1(12, k, 2);
    // With a base of 5000, a gift of 12000 gives a difference of 7000. The base is the same for
    // the whole list, so it is printed on the line but not totalled.
    const Amount difference = amount_of(amount) - base;
    std::string line = AMTATCOL(PADRIGHT(LISTITEM1(12, k, 1), " ", 34), amount, 46);
    line = AMTATCOL(AMTATCOL(line, decimal_text(base), 60), decimal_text(difference), 74);
    STMTLINE(line);
    totals[0] += amount_of(amount);
    totals[1] += difference;
  }
  // The gap of 16 steps over the column of the base: 34 + 12 = 46 under the amounts, then 46 + 16
  // + 12 = 74 under the differences.
  static constexpr int kGaps[] = {0, 16};
  run.totals({34, "##########,.", kGaps}, totals);
}

// The explanation schedules 29, 31 and 32: the filled lines of TVH(first) to TVH(last), trimmed
// or as they stand.
void explanation(int first, int last, bool trimmed) {
  // Both ends are included, and blank lines are dropped, so the filled ones close up. The range
  // has to match the one given to filled_values for the same schedule.
  for (int k = first; k <= last; ++k) {
    const std::string_view text = state().TVH(k);
    if (is_filled(text)) STMTLINE(trimmed ? TRIM(text) : std::string(text));
  }
}

// Shared by schedules 31 and 32; schedule 29 builds its own title because it also uses the third
// line.
ScheduleTitle explanation_title(std::string_view title1, std::string_view title2) {
  return {std::string(title1), std::string(title2), "", line_of({{"Explanation", 4}}), ""};
}

const std::vector<Schedule>& schedules() {
  static const std::vector<Schedule> kSchedules = [] {
    std::vector<Schedule> all;
    Schedule contributors_schedule{
        23,
        0,
        1,
        true,
        [] { return filled_amounts(268, 2024, 2030, 1); },
        [] {
          return ScheduleTitle{
              "Form 990EZ - Exempt Organization Tax Return",
              "Line 1 - Contributors of $5,000 or More",
              line_of({{"Name and Address", 1}, {"Date", 54}, {"Contribution", 62}}), "", ""};
        },
        contributors};
    // The hook is set before push_back, which stores a copy; setting it afterwards would not reach
    // the list.
    contributors_schedule.room_test = contributors_room;
    all.push_back(contributors_schedule);
    // Reuses the event body of Form 990 on other fields: the gross receipts run from TVD(1943) to
    // 1943 + 3 * 5 = TVD(1958), and the descriptions start at TVG(233).
    all.push_back({24, 6, 1, true, [] { return filled_amounts(269, 1943, 1958, 3); },
                   [] {
                     return ScheduleTitle{std::string(kForm990EZ),
                                          "Line 6a - Special Fundraising Events and Activities", "",
                                          line_of({{"Description of Event", 1},
                                                   {"Gross Rec.", 35},
                                                   {"Contrib.", 51},
                                                   {"Exp.", 71}}),
                                          ""};
                   },
                   [](ScheduleRun& run) { fundraising_events(run, 1943, 233); }});
    all.push_back(officer_schedule());
    all.push_back({26, 3, 1, true, [] { return filled_amounts(283, 2004, 2016, 3); },
                   [] {
                     return ScheduleTitle{
                         "Form 990-EZ - Part V - Line 38 - Receivables Due From Officers",
                         line_of({{"Name & Title", 6},
                                  {"|Orig. Amt.| Bal. Due |", 25},
                                  {"Date", 50},
                                  {"|Maturity|", 56},
                                  {"Term", 68}}),
                         std::string(74, '-'),
                         line_of({{"%", 4},
                                  {"|", 7},
                                  {"Security", 11},
                                  {"|", 25},
                                  {"Purpose", 32},
                                  {"|Descr. & FMV/Consideration", 47}}),
                         ""};
                   },
                   receivables});
    // Step 3 makes the count look at the names and pass over the addresses and cities between
    // them.
    all.push_back({27, 3, 1, true,
                   [] {
                     std::int16_t step = 3;
                     return CNTFILLED(-1, state().TVA(219), "F", 305, 332, step);
                   },
                   [] {
                     return ScheduleTitle{
                         "Form 990-PF - Return of Private Foundation",
                         "Part VII-A - Line 10 - New Substantial Contributors", "",
                         line_of({{"Name", 4}, {"Address", 26}, {"City, State, Zip", 51}}), ""};
                   },
                   substantial_contributors});
    all.push_back(
        {29, 3, 1, false,
         [] {
           // The explanation counts when the answer in TVA(91) is N; with another answer the count
           // is zero even if the lines are filled.
           return answer_of(state().TVA(91)) == 'N' ? filled_values("H", 83, 84) : std::int16_t{0};
         },
         [] {
           return ScheduleTitle{std::string(kScheduleA), "Part V - Line 35",
                                "Taxpayer Compiled with Rev. Proc. 75-50, 1975-2 C.B. 587",
                                line_of({{"Explanation", 1}}), ""};
         },
         [](ScheduleRun&) { explanation(83, 84, true); }});
    all.push_back(
        {30, 5, 1, false,
         [] {
           // POPINP3 runs before list 12 is counted and whatever the answer in TVA(70) is.
           // large_gifts reads the same list without calling it, so the call belongs here, ahead
           // of LISTCOUNT.
           POPINP3();
           const std::int16_t items = LISTCOUNT(12);
           return answer_of(state().TVA(70)) == 'Y' ? items : std::int16_t{0};
         },
         [] {
           return ScheduleTitle{
               "Form 990 - Schedule A - Part IV - Line 26b",
               "People Whose Gifts Exceeded Amount on Line 26a", "",
               line_of({{"Name", 14}, {"Amount", 40}, {"2% of 24e", 51}, {"Difference", 64}}), ""};
         },
         large_gifts});
    all.push_back({31, 3, 1, false, [] { return filled_values("H", 81, 82); },
                   [] {
                     return explanation_title(
                         "Form 990 - Schedule A - Part V - Line 34",
                         "Explanation of Answering `Yes' to Line 34(a) or 34(b)");
                   },
                   [](ScheduleRun&) { explanation(81, 82, false); }});
    // The range 85 to 89 appears in the count and again in the body; change both together.
    all.push_back({32, 6, 1, false, [] { return filled_values("H", 85, 89); },
                   [] {
                     return explanation_title("Form 990 - Schedule A - Part VI-B",
                                              "Explanation of Answering `Yes' to Line(s) A-I");
                   },
                   [](ScheduleRun&) { explanation(85, 89, false); }});
    return all;
  }();
  return kSchedules;
}

}  // namespace

void SUPP990_3(std::int16_t schedule) {
  print_schedule(schedule, schedules());
}

}  // namespace ts
