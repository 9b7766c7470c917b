/*
 * Writes a return in which some records break the diagnostic rules. sales builds two chained lists
 * into one overflow text, with ListFiles giving out the record numbers, and the table file is
 * written only after both chains are entered. The officers' data, the rule tables and the message
 * library follow, and the state text names the files to use.
 */
#include <string>
#include <vector>

#include "bench/generators.h"
#include "bench/list_files.h"
#include "tests/support/help_library_writer.h"

namespace bench {

namespace {

constexpr int kScheduleD = 53;
constexpr int kForm4797 = 54;
// The message library's size: a message for every rule number up to this one.
constexpr int kMessages = 300;

// Entry `e` of a list of sales: every tenth one lacks its amounts (an incomplete entry), every
// fifteenth has its dates reversed.
std::string sale_body(int list, int e) {
  // Both conditions meet at multiples of 30. Entry 7 is complete, with price 1007 and cost 507;
  // entry 10 has blank amounts; entry 15 is bought 063094 and sold 010294.
  const bool incomplete = e % 10 == 0;
  const std::string bought = e % 15 == 0 ? "063094" : "010290";
  const std::string sold = e % 15 == 0 ? "010294" : "063094";
  const std::string price = incomplete ? "" : std::to_string(1000 + e % 900);
  const std::string cost = incomplete ? "" : std::to_string(500 + e % 400);
  // Schedule D: description at 22 (20), bought, sold, price (7), cost (7). Form 4797:
  // description at 22 (13), acquired, sold, then five amounts and codes.
  if (list == kScheduleD)
    return field("STOCK LOT " + std::to_string(e), 20) + bought + sold + field(price, 7) +
           field(cost, 7);
  return field("MACHINE " + std::to_string(e), 13) + bought + sold + field(price, 7) +
         field(cost, 7) + field(incomplete ? "" : "100", 7) + (incomplete ? "  " : "01") +
         (incomplete ? " " : "Y");
}

std::string sales(ListFiles& lists, int list, int entries) {
  std::string out;
  const int first = lists.append();
  for (int e = 1; e <= entries; ++e) {
    const int r = e == 1 ? first : lists.append();
    // Numbers rise by one without a gap inside the loop, so the neighbours are r + 1 and r - 1,
    // and 0 ends the chain on either side.
    std::string rec = list_record(e < entries ? r + 1 : 0, e > 1 ? r - 1 : 0, list, "", "", "");
    const std::string body = sale_body(list, e);
    // The body overlays the blank description and amount columns. Its 46 or 49 characters from
    // offset 21 stay inside the 150 bytes, so later records keep their place.
    rec.replace(21, body.size(), body);
    out += rec;
  }
  // The total is entered as 0, not as the sum of the amounts.
  lists.chain(list, first, 0);
  return out;
}

std::string message_library() {
  std::vector<ts::testing::HelpEntry> entries;
  for (int rule = 1; rule <= kMessages; ++rule) {
    const std::string number = zero_padded(rule, 3);
    entries.push_back(
        {number + "VETKA",
         ts::testing::help_text(
             {"Rule " + number + " of the return fails:", "check the entry against the workpapers",
              "and correct the form before filing.", "DIAGNOSTIC " + number})});
  }
  return ts::testing::write_plain_library(entries, 97);
}

}  // namespace

void generate_diagnostics(const Workload& w, int scale) {
  const std::filesystem::path c = w.drive();
  const int entries = 8000 * scale / 100;
  const int copies = 500 * scale / 100;

  ListFiles lists;
  std::string overflow = sales(lists, kScheduleD, entries);
  // Numbering goes on from the first list, so the texts must be joined in the order of the calls:
  // at scale 100 list 54 begins at record 8001.
  overflow += sales(lists, kForm4797, entries);
  write_file(c / "AB00001C.OVF", overflow);
  write_file(c / "AB00001C.LST", lists.table_file());

  // Slot 1: the officers, every tenth without a name (rule 1 fails on it).
  write_file(c / "OFF.LAY", layout_file({{'H', 50}, {'D', 120}}));
  std::string officers;
  for (int k = 1; k <= copies; ++k)
    officers += field(k % 10 == 0 ? "" : "OFFICER " + std::to_string(k), 73) +
                field(std::to_string(k * 100), 15);
  // Each record is 73 plus 15 characters without a line end, the 88 that OFF.LAY gives.
  write_file(c / "OFF.DAT", officers);

  write_file(c / "c00dmult.dat",
             dos_lines({"groups", "3", "name, source, rules, first", "OFFICERS,1,1,1",
                        "SCHEDULE D,53,2,71", "FORM 4797,54,2,112"}));
  write_file(c / "cvetka94.dat",
             dos_lines({"5", "rule, kind, S1 to S4, Ctr, N1 to N3, what it checks",
                        "1,1,H,50,A,0,A,0,A,0,0,0,0,0,officer without a name",
                        "71,71,A,0,A,0,A,0,A,0,0,0,0,0,Schedule D entry incomplete",
                        "72,72,A,0,A,0,A,0,A,0,0,0,0,0,Schedule D dates reversed",
                        "112,112,A,0,A,0,A,0,A,0,0,0,0,0,Form 4797 dates reversed",
                        "114,114,A,0,A,0,A,0,A,0,0,0,0,0,Form 4797 entry incomplete"}));
  write_file(c / "CDIAG.HLP", message_library());
  // CLIENTBASE is the stem of the overflow and table files and FILETAB names the officers' files,
  // so renaming one means changing it here too.
  w.state(R"({"RETTYPE": "C", "TAXYEAR": "94", "NEXTACT": 8, "DIAGFILE": "C:\\AB00001C.DIA",
 "CLIENTBASE": "C:\\AB00001C", "DATAPATH": "C:\\", "FRAMEATTR": 31, "REVATTR": 112,
 "TVC": {"1": "010194", "2": "123194"}, "TVH": {"1": "Acme Widgets"}, "FILECOUNT": 1,
 "FILETAB": {"1": {"FTLAYOUT": "OFF.LAY", "FTDATA": "OFF.DAT"}}}
)");
  w.keys("{Esc}");
}

}  // namespace bench
