#include <array>
#include <string>

#include "bench/generators.h"

namespace bench {

namespace {

// A return type of last year's office: its letter, the fields of its data file, the length of
// its overflow records and the size of its K-1 party records (0: none).
struct ReturnType {
  char type;
  int fields;
  std::size_t overflow_record;
  std::size_t party_record;
};

constexpr std::array<ReturnType, 6> kTypes = {{{'C', 643, 150, 0},
                                               {'S', 573, 490, 1450},
                                               {'P', 567, 490, 1450},
                                               {'F', 560, 790, 1500},
                                               {'N', 0, 150, 0},
                                               {'B', 977, 390, 0}}};

constexpr int kLists = 3;
constexpr int kEntriesPerList = 10;
constexpr int kAssets = 20;
constexpr int kParties = 10;

// The current year's definitions of a type: a file table, a form list, an input definition
// sizing the typed arrays, and a map of last year's name into H 1 and ending date into C 2.
void type_definitions(const std::filesystem::path& c, char type) {
  const std::string t(1, type);
  write_file(c / (t + "00datfl.dat"), dos_lines({"FILE TABLE", "1,2,3,4,5,6", "0", "0", "0"}));
  write_file(c / (t + "00FRMSL.dat"), dos_lines({"FORM LIST", "40", "x"}));
  write_file(c / (t + "00inp.dat"),
             dos_lines({"INPUT DEFINITION", "2", "3", "0", "counts", "0", "py1", "0", "py2", "0",
                        "bounds", "0", "arrays", "3,5,5,5,5,5,95,5"}));
  write_file(c / ("QRXPY" + t + "94.DAT"), type == 'N'
                                               ? dos_lines({"1", "2,H,1,0,0,1"})
                                               : dos_lines({"2", "2,H,1,0,0,1", "3,C,2,0,0,1"}));
}

std::string overflow_record(std::size_t length, int next, int previous, int list,
                            const std::string& description, const std::string& amount) {
  std::string r = record(length, {{0, std::to_string(next)},
                                  {10, std::to_string(previous)},
                                  {21, field(description, 30) + field(amount, 10)}});
  r[20] = static_cast<char>(list);
  // Text files of last year: each record ends in CR LF.
  r.replace(length - 2, 2, "\r\n");
  return r;
}

// Lists 1 to kLists, kEntriesPerList entries each, chained in record order.
std::string overflow_file(std::size_t length) {
  std::string out;
  for (int list = 1; list <= kLists; ++list) {
    const int first = (list - 1) * kEntriesPerList + 1;
    for (int e = 0; e < kEntriesPerList; ++e) {
      const int r = first + e;
      const int next = e + 1 < kEntriesPerList ? r + 1 : 0;
      const int previous = e > 0 ? r - 1 : 0;
      out += overflow_record(length, next, previous, list, "ITEM " + std::to_string(r),
                             std::to_string(100 * r) + ".5");
    }
  }
  return out;
}

std::string list_table() {
  std::string out;
  for (int list = 1; list <= kLists; ++list) {
    const int first = (list - 1) * kEntriesPerList + 1;
    long long total = 0;
    for (int e = 0; e < kEntriesPerList; ++e) total += 100 * (first + e);
    out += std::to_string(first) + "," + std::to_string(total) + ",0\r\n";
  }
  return out;
}

// Last year's sequential data file: the name, fields 2 (the name again) and 3 (the ending
// date), the item not read, then the list table.
std::string data_file(const ReturnType& t, const std::string& name) {
  std::string out = name + "\r\n" + name + "," + "123193";
  for (int k = 4; k <= t.fields; ++k) out += ',';
  return out + "\r\n0\r\n" + list_table();
}

// Last year's Form 990 random file of 60-byte records: the name in records 1 and 2.
std::string form990_file(const std::string& name) {
  return field(name, 60) + field(name, 60) + field("P", 60);
}

std::string asset_file(int client) {
  std::string out;
  for (int a = 1; a <= kAssets; ++a) {
    out += record(187, {{0, "000"},
                        {3, field("ASSET " + std::to_string(a), 12)},
                        {15, "A"},
                        {32, "50"},
                        {45, std::to_string(1000 + client % 100)},
                        {52, "25"},
                        {63, "S"},
                        {72, "300"},
                        {105, "12000"},
                        {112, "9000"},
                        {119, "100"},
                        {144, "100"},
                        {152, "20"},
                        {173, "7"},
                        {181, "-9"}});
  }
  return out;
}

std::string party_file(const ReturnType& t) {
  std::string out;
  const std::size_t number_at = t.type == 'F' ? 1 : 0;
  const std::size_t name_at = t.type == 'F' ? 12 : 11;
  for (int p = 1; p <= kParties; ++p)
    out += record(t.party_record, {{number_at, "123-45-" + zero_padded(p, 4)},
                                   {name_at, "PARTY " + std::to_string(p)},
                                   {51, std::to_string(p) + " MAIN ST"},
                                   {91, "TOWN"},
                                   {131, "10.00000"}});
  return out;
}

// The K-1 party layouts of the new year: number, name, two address lines.
void party_layouts(const std::filesystem::path& c) {
  std::vector<std::pair<char, int>> fields;
  for (int k = 1; k <= 15; ++k) fields.emplace_back('X', 1);
  fields[10] = {'H', 1};
  fields[11] = {'D', 1};
  fields[12] = {'H', 2};
  fields[13] = {'H', 3};
  for (const char* name : {"S00K14.DAT", "P00K14.DAT", "F00K14.DAT"})
    write_file(c / name, layout_file(fields));
}

}  // namespace

void generate_office(const Workload& w, int clients) {
  const std::filesystem::path c = w.drive();
  for (const ReturnType& t : kTypes) type_definitions(c, t.type);
  party_layouts(c);
  const std::filesystem::path last_year = c / "QRX93";
  for (int n = 1; n <= clients; ++n) {
    const ReturnType& t = kTypes[static_cast<std::size_t>(n - 1) % kTypes.size()];
    const std::string base = (last_year / ("93" + zero_padded(n, 5) + t.type)).string();
    const std::string name = "CLIENT " + std::to_string(n) + " OF THE OFFICE";
    if (t.type == 'N') {
      write_file(base + ".QRX", form990_file(name));
      write_file(base + ".LST", list_table());
    } else {
      write_file(base + ".QRX", data_file(t, name));
    }
    write_file(base + ".OVF", overflow_file(t.overflow_record));
    if (t.type != 'N' && t.type != 'B') write_file(base + ".DP1", asset_file(n));
    if (t.party_record > 0) write_file(base + ".K1", party_file(t));
    write_file(base + ".NOT", dos_lines({"Notes of " + name, "Called in March."}));
  }
  write_file(c / "TAX94" / "README.TXT", "this year's clients\r\n");
  w.state(R"({"SYSFLAG": -1, "TAXYEAR": "94", "FRAMEATTR": 31, "REVATTR": 112, "NEXTACT": 7,
 "DATAPATH": "C:\\", "WORKPATH": "C:\\TAX94", "DESTDIR": "C:\\TAX94", "RUNDATE": "01-15-1995",
 "RETHDR": "QRX RETURN 1994", "SETUP": {"4": "LPT2"}}
)");
  // Marks every client, takes the destination C:\TAX94, confirms the check, answers no to the
  // printout and leaves.
  std::string keys = "{Enter}";
  for (int n = 0; n < clients; ++n) keys += "{Enter}";
  w.keys(keys + "{F10}{Enter}{Esc}{Enter}{F10}{Wait 86400}n{Esc}{Esc}");
}

}  // namespace bench
