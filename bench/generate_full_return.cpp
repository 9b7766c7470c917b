#include <string>
#include <vector>

#include "bench/generators.h"
#include "bench/list_files.h"

namespace bench {

namespace {

// The depreciation definition of Form 1120 (CDINP95.DAT): four groups over fields 0 to 187, the
// fields of nonzero width below, each record one line (field 187 holds the line end).
const std::map<int, int> kDepreciationWidths = {
    {0, 1},  {2, 7},  {5, 6},   {8, 6},   {9, 6},   {10, 6},  {11, 6},  {13, 6}, {17, 6},
    {22, 6}, {80, 6}, {128, 6}, {134, 6}, {184, 7}, {185, 7}, {186, 6}, {187, 2}};
constexpr int kLastField = 187;

// One asset: its cost and this year's depreciation in fields 17 and 22, the numbers of 128.
std::string asset_record(int a) {
  const std::map<int, std::string> values = {
      {2, std::to_string(1000 + a % 500)}, {17, "100"}, {22, "50"}, {80, "10"}, {128, "5"}};
  std::string out;
  for (const auto& [f, w] : kDepreciationWidths) {
    if (f == kLastField) {
      out += "\r\n";
      continue;
    }
    const auto it = values.find(f);
    std::string text = it == values.end() ? "" : it->second;
    out += std::string(static_cast<std::size_t>(w) - std::min(text.size(), std::size_t(w)), ' ') +
           text.substr(0, static_cast<std::size_t>(w));
  }
  return out;
}

}  // namespace

void generate_full_return(const Workload& w, int scale) {
  const std::filesystem::path c = w.drive();
  const int assets = 1000 * scale / 100;
  const int entries = 200 * scale / 100;
  const int copies = 500 * scale / 100;

  write_file(c / "CDINP95.DAT",
             depreciation_definition(
                 {"96", "4", "GENERAL,1,50", "AMT,51,100", "S179,101,150", "TAIL,151,187", "2",
                  "Description", "Cost", std::to_string(kLastField)},
                 kLastField, kDepreciationWidths, false));
  std::string dep;
  for (int a = 1; a <= assets; ++a) dep += asset_record(a);
  write_file(c / "AB12345C.DEP", dep);

  // Ten lists of deductions; lists 2 and 3 get the calculation's automatic entries after them.
  ListFiles lists;
  std::string overflow;
  for (int list = 1; list <= 10; ++list)
    overflow += lists.add(list, entries, "DEDUCTION " + std::to_string(list));
  write_file(c / "AB12345C.OVF", overflow);
  write_file(c / "AB12345C.LST", lists.table_file());

  // The copies of the multi-copy form of slot 3 (a flag in TVA(58), a name in TVH(50)).
  const std::vector<std::pair<char, int>> layout = {{'A', 58}, {'H', 50}, {'D', 120}};
  write_file(c / "TDF.LAY", layout_file(layout));
  std::string data;
  for (int k = 1; k <= copies; ++k) {
    data += k % 2 == 0 ? '3' : '1';
    data += field("COPY " + std::to_string(k), 73);
    data += field(std::to_string(k), 15);
  }
  write_file(c / "TDF.DAT", data);

  w.state(R"({"TAXYEAR": "95", "RETTYPE": "C", "CLIENTBASE": "C:\\AB12345C",
 "DEPRFILE": "C:\\AB12345C.DEP", "FILECOUNT": 3,
 "FILETAB": {"3": {"FTLAYOUT": "TDF.LAY", "FTDATA": "TDF.DAT"}},
 "LISTTAB": )" +
          lists.state_members() +
          R"(,
 "TVA": {"41": "1", "99": "Y"},
 "TVC": {"1": "010195", "2": "123195", "5": "041495", "6": "061595", "7": "091595",
         "8": "010596", "27": "1000"},
 "TVD": {"3": "500000", "10": "200000", "360": "10000", "11": "50000", "12": "10000",
         "13": "20000", "15": "8200", "17": "25000", "25": "6401", "577": "30000",
         "578": "10000", "579": "20000", "29": "2000", "30": "2000", "31": "2000", "32": "2000",
         "187": "8000"}}
)");
}

}  // namespace bench
