/*
 * Lays out the records of linked lists and remembers where each list starts. add and append share
 * the counter records_, so the record texts must be joined in the order of the calls for numbers
 * to match positions in the file. table_file and state_members both read chains_ and belong after
 * the last list is built.
 */
#include "bench/list_files.h"

#include "bench/bench_files.h"

namespace bench {

std::string basic_number(long long n) {
  std::string text = std::to_string(n);
  if (n >= 0) text.insert(text.begin(), ' ');
  return text;
}

std::string list_record(int next, int previous, int list, std::string_view description,
                        std::string_view amount, std::string_view second) {
  std::string r = record(kListRecord, {{0, std::to_string(next)},
                                       {10, std::to_string(previous)},
                                       {21, field(description, 30)},
                                       {51, field(amount, 10)},
                                       {61, field(second, 10)}});
  // One byte with the list's value, not its digits: list 53 is stored as byte 53.
  r[20] = static_cast<char>(list);
  return r;
}

std::string ListFiles::add(int list, int entries, const std::string& prefix) {
  Chain& c = chains_[list];
  std::string out;
  for (int e = 1; e <= entries; ++e) {
    const int r = ++records_;
    // List 2 with 3 entries gets 12, 22 and 32, a total of 66.
    const long long amount = 10 * e + list;
    if (c.first == 0) c.first = r;
    c.total += amount;
    const int next = e < entries ? r + 1 : 0;
    out += list_record(next, e > 1 ? r - 1 : 0, list, prefix + " " + std::to_string(e),
                       basic_number(amount), "");
  }
  return out;
}

std::string ListFiles::table_file() const {
  std::vector<std::string> lines;
  for (int list = 1; list <= kListTable; ++list) {
    const auto it = chains_.find(list);
    // A list that was not built prints zeros, which keeps line n for list n.
    const Chain c = it == chains_.end() ? Chain{} : it->second;
    lines.push_back(basic_number(c.first) + ", " + basic_number(c.total) + ",  0");
  }
  return dos_lines(lines);
}

std::string ListFiles::state_members() const {
  std::string out;
  for (const auto& [list, c] : chains_) {
    if (!out.empty()) out += ", ";
    out += '"';
    out += std::to_string(list);
    out += "\": {\"LEFIRST\": ";
    out += std::to_string(c.first);
    out += ", \"LETOTAL\": \"";
    out += std::to_string(c.total);
    out += "\"}";
  }
  return "{" + out + "}";
}

}  // namespace bench
