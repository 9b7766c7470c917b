// The itemised lists of a current-year return: overflow records of 150 bytes (next and previous
// record, the list's character, a 30-character description and two 10-character amounts), the
// list table file (one line per list 1 to 150) and the LISTTAB member of the state block.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace bench {

inline constexpr std::size_t kListRecord = 150;
inline constexpr int kListTable = 150;

// A number as the run time prints it: a blank before a number that is not negative.
std::string basic_number(long long n);

std::string list_record(int next, int previous, int list, std::string_view description,
                        std::string_view amount, std::string_view second);

// Lists built one after another into one overflow file.
class ListFiles {
 public:
  // Appends `entries` records of `list` (descriptions `prefix` 1, 2, ...) chained in order and
  // returns their bytes.
  std::string add(int list, int entries, const std::string& prefix);
  // Appends a record built by the caller and returns its number.
  int append() { return ++records_; }
  // Enters a list built by the caller into the table.
  void chain(int list, int first, long long total) { chains_[list] = {first, total}; }
  std::string table_file() const;
  // LISTTAB as a JSON object keyed by list.
  std::string state_members() const;

 private:
  struct Chain {
    int first = 0;
    long long total = 0;
  };
  std::map<int, Chain> chains_;
  int records_ = 0;
};

}  // namespace bench
