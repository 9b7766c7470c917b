/*
 * Builds a return whose beneficiaries share one chain of screen items, with the state set to page
 * 1 of a K-1. The overflow records are numbered by hand here, not by ListFiles: six fixed
 * statement records come first, the items follow, and the list table then points at the first
 * record of each chain. Adding or removing a fixed record therefore means changing the next
 * numbers, the item base and the table entries together.
 */
#include <string>
#include <vector>

#include "bench/generators.h"
#include "bench/list_files.h"

namespace bench {

namespace {

// A line of the list file: 148 characters and the line end.
std::string list_line(const std::map<std::size_t, std::string>& at) {
  std::string line = record(148, at);
  // The bar takes the last of the 148 characters, so texts must end before offset 147. With CR LF
  // the record is 150 bytes.
  line[147] = '|';
  return line + "\r\n";
}

// A beneficiary of slot 1: name, two address lines, number, shares, flags.
std::string beneficiary(int k) {
  // Only the name, street and number depend on k: beneficiary 1 gets 1 MAIN ST and 100000001.
  return field("BENEFICIARY " + std::to_string(k), 73) + field(std::to_string(k) + " MAIN ST", 73) +
         field("TOWN, ST  12345", 73) + field(zero_padded(100000000 + k, 9), 15) + field("50", 15) +
         field("25", 15) + field("60", 15) + field("30", 15) + field("5", 15) + field("7", 15) +
         "YYYYY" + "\r\n";
}

}  // namespace

void generate_k1(const Workload& w, int beneficiaries) {
  const std::filesystem::path c = w.drive();
  write_file(c / "BEN.LAY",
             dos_lines({"333",   "18",     "H,92",   "H,93",   "H,94",   "D,806", "D,808",
                        "D,813", "D,1166", "D,1167", "D,1169", "D,1180", "A,136", "A,149",
                        "A,138", "A,140",  "A,142",  "A,144",  "A,137",  "X,2"}));
  std::string ben;
  for (int k = 1; k <= beneficiaries; ++k) ben += beneficiary(k);
  write_file(c / "BEN.DAT", ben);

  // Lists 2, 3, 7 and 9 of the statements, then the screen items of list-table entry 149: two
  // "F12" lines and a "FK1" note for every beneficiary.
  std::string ovf = list_line({{0, "2"}, {21, "TAX A"}, {51, "101"}}) +
                    list_line({{0, "0"}, {21, "TAX B"}, {51, "20"}}) +
                    list_line({{0, "4"}, {21, "ACRS"}, {51, "100"}}) +
                    list_line({{0, "0"}, {21, "MACRS"}, {51, "20"}}) +
                    list_line({{0, "0"}, {21, "CASH"}, {51, "40"}}) +
                    list_line({{0, "0"}, {21, "OTHER"}, {51, "12"}});
  const int items = 3 * beneficiaries;
  for (int i = 0; i < items; ++i) {
    // Six records precede the items, so item 0 is record 7. With two beneficiaries, i = 4 is
    // record 11, its next is 12, and i / 3 + 1 gives copy 2.
    const int r = 7 + i;
    // The last item gets 0, which ends the chain: one beneficiary gives records 7, 8 and 9 with
    // nexts 8, 9 and 0.
    const std::string next = i + 1 < items ? std::to_string(r + 1) : "0";
    const std::string copy = std::to_string(i / 3 + 1);
    // The remainder picks the kind of item, so the three of one beneficiary stand together as
    // interest, fees and note.
    switch (i % 3) {
      case 0:
        ovf += list_line({{0, next},
                          {21, copy},
                          {29, "1"},
                          {34, "F12"},
                          {42, "Line 1"},
                          {67, "Interest Income"},
                          {93, "Interest"},
                          {123, "250"}});
        break;
      case 1:
        ovf +=
            list_line({{0, next}, {21, copy}, {29, "9"}, {34, "F12"}, {93, "Fees"}, {123, "75"}});
        break;
      default:
        ovf += list_line({{0, next},
                          {21, copy},
                          {29, "1"},
                          {34, "FK1"},
                          {42, "K-1 Note"},
                          {93, "Note"},
                          {123, "5"}});
        break;
    }
  }
  write_file(c / "CLI.OVF", ovf);
  // The filler line is what ListFiles::table_file prints for a list it does not hold.
  std::vector<std::string> table(kListTable, " 0,  0,  0");
  // The index is the list number minus one, so this is list 2, starting at record 1. Entry 149, at
  // index 148, starts at record 7, the first item.
  table[1] = " 1,  0,  0";
  table[2] = " 3,  0,  0";
  table[6] = " 5,  0,  0";
  table[8] = " 6,  0,  0";
  table[148] = " 7,  0,  0";
  write_file(c / "CLI.LST", dos_lines(table));
  write_file(c / "CLI.K1Z", dos_lines({"@nam", "Your Schedule K-1 is enclosed."}));
  write_file(c / "VIEWCODE.F", dos_lines({"Merge codes", "1", "0", "0", "Code  Description",
                                          "\"@nam\",\"Recipient\",0,0,0"}));
  write_file(c / "CLI.FDZ", dos_lines({"Federal letter"}));
  // Page 1 of the K-1 of the first beneficiary.
  w.state(R"({"FORMCODE": "41K1", "PAGENO": 1, "COPYNO": )" + std::string("1") +
          R"(, "FILECOUNT": 3, "FILESLOT": 3, "RETTYPE": "F",
 "TAXYEAR": "94", "CLIENTBASE": "C:\\CLI", "STMTREF": "See Stmt 1",
 "HEADSTR": {"1": "ESTATE OF J DOE", "6": "123456789"},
 "CHANNELS": {"1": {"CHFILE": "C:\\ST1.PRT", "CHWIDTH": 80, "CHPAGE": 1},
              "5": {"CHFILE": "C:\\K1.PRT", "CHWIDTH": 80, "CHPAGE": 4}},
 "LINECOUNT": {"5": 30},
 "SCRTAB": {"bounds": [0, 2], "1": {"SRCODE": "F12", "SRFIRST": 1, "SRLAST": 12},
            "2": {"SRCODE": "FK1", "SRFIRST": 1, "SRLAST": 5}},
 "FILETAB": {"1": {"FTLAYOUT": "BEN.LAY", "FTDATA": "BEN.DAT"}},
 "TVC": {"1": "010194", "2": "123194"},
 "TVH": {"1": "ESTATE OF J DOE", "3": "1 ELM ST", "4": "SUITE 2"},
 "TVD": {"1": "62701", "2": "123456789"}, "TVE": {"1": "SPRINGFIELD"}, "TVB": {"1": "IL"},
 "AMOUNTS": {"2234": "9"},
 "FLDVAL": {"bounds": [0, 60], "4": "a4", "6": "a6", "9": "a9", "51": "a51"}}
)");
}

}  // namespace bench
