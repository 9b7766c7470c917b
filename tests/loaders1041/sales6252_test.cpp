// SALES6252, which no program calls, run as a program of the test's own over the installment
// sales of slot 2 of a Form 1041 return.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/state_block.h"
#include "loaders1041/installment_sales/installment_sales.h"
#include "platform/strings.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

// The sale's values by typed value ("A220", "D1139", ...), one text line of the slot's layout.
std::string sale(const std::map<std::string, std::string>& values) {
  std::string line;
  const auto put = [&](const std::string& key, std::size_t width) {
    const auto it = values.find(key);
    std::string text = it == values.end() ? "" : it->second;
    text.resize(width, ' ');
    line += text;
  };
  for (int i = 219; i <= 224; ++i) put(concat({"A", std::to_string(i)}), 1);
  for (int i = 76; i <= 78; ++i) put(concat({"C", std::to_string(i)}), 7);
  for (int i = 1139; i <= 1149; ++i) put(concat({"D", std::to_string(i)}), 15);
  put("D1299", 15);
  put("D1300", 15);
  return line + "\r\n";
}

std::string layout() {
  std::string text = "224\r\n23\r\n";
  const auto field = [&text](std::string_view type, int first, int last) {
    for (int i = first; i <= last; ++i) text += concat({type, ",", std::to_string(i), "\r\n"});
  };
  field("A", 219, 224);
  field("C", 76, 78);
  field("D", 1139, 1149);
  field("D", 1299, 1300);
  text += "X,2\r\n";
  return text;
}

class Sales6252Test : public StatementRunTest {};

TEST_F(Sales6252Test, AccumulatesEachSaleByItsCode) {
  // Code "1": 10000 for a basis of 4000, 2000 received (60 percent), counted in cell Y. Code
  // "3": 20000 for 5000, 5000 received (75 percent), 400 taken off. Then half a record.
  const std::string first = sale({{"A220", "1"},
                                  {"A221", "Y"},
                                  {"C76", "010190"},
                                  {"C77", "061595"},
                                  {"D1139", "10000"},
                                  {"D1141", "4000"},
                                  {"D1145", "2000"},
                                  {"D1147", "300"}});
  const std::string second = sale({{"A220", "3"},
                                   {"C76", "010190"},
                                   {"C77", "061595"},
                                   {"D1139", "20000"},
                                   {"D1141", "5000"},
                                   {"D1145", "5000"},
                                   {"D1147", "400"}});
  write_file(dir_ / "SALES.LAY", layout());
  write_file(dir_ / "SALES.DAT", first + second + second.substr(0, 100));
  registry_.add("S6252", [] { SALES6252(); });
  ASSERT_EQ(run("S6252", R"({"RETTYPE": "F", "TAXYEAR": "95", "FILECOUNT": 2, "FILESLOT": 1,
      "FILETAB": {"2": {"FTLAYOUT": "SALES.LAY", "FTDATA": "SALES.DAT"}},
      "AMOUNTS": {"661": "5", "682": "50", "687": "9", "630": "99", "1505": "1000"}})"),
            0)
      << err_.str();
  EXPECT_EQ(saved("AMOUNTS", "682"), "1200");  // b + 21: code "1"
  EXPECT_EQ(saved("AMOUNTS", "683"), "-");
  EXPECT_EQ(saved("AMOUNTS", "685"), "3350");  // b + 24: code "3"
  EXPECT_EQ(saved("AMOUNTS", "687"), "400");   // b + 26: its part taken off
  EXPECT_EQ(saved("AMOUNTS", "661"), "-");     // the sale's cells cleared after each
  EXPECT_EQ(saved("AMOUNTS", "675"), "-");
  EXPECT_EQ(saved("AMOUNTS", "630"), "-");      // cell X
  EXPECT_EQ(saved("AMOUNTS", "1505"), "5800");  // cell Y kept for type "F": + 6000 - 1200
  EXPECT_EQ(saved("FILESLOT"), "1");
}

TEST_F(Sales6252Test, ClearsTheCellsWithoutASalesFile) {
  registry_.add("S6252", [] { SALES6252(); });
  ASSERT_EQ(run("S6252", R"({"RETTYPE": "S", "FILECOUNT": 3, "FILESLOT": 1,
      "FILETAB": {"3": {"FTLAYOUT": "SALES.LAY", "FTDATA": "SALES.DAT"}},
      "AMOUNTS": {"536": "5", "562": "7", "563": "8", "496": "9", "649": "10"}})"),
            0)
      << err_.str();
  for (const char* cell : {"536", "562", "496", "649"}) EXPECT_EQ(saved("AMOUNTS", cell), "-");
  EXPECT_EQ(saved("AMOUNTS", "563"), "8");
  EXPECT_FALSE(fs::exists(dir_ / "SALES.DAT"));
}

}  // namespace
}  // namespace ts::testing
