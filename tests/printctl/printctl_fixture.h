// Runs of small test-only programs through the command line, on a work folder made per test:
// the form-list and selection routines of the print front-ends, and the files they read.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/strings.h"
#include "printctl/front_end/front_end.h"
#include "printctl/selection/selection.h"
#include "tests/support/slb_writer.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts::printctl_test {

namespace fs = std::filesystem;

// One form of a form list, in file order; the integers the tests do not vary are 0.
struct Row {
  std::string code;
  int optidx = 1;
  std::string title;
  std::string desc;
  int slot = 0;
  int kind = 0;
  int count = 0;
  std::string insttitle;
  int loader = 0;
  int word72 = 0;
};

// A form list text: one header line, then n and the rows.
inline std::string form_list_text(const std::vector<Row>& rows) {
  std::ostringstream s;
  s << "1\r\nheader\r\n" << rows.size() << "\r\n";
  for (const Row& r : rows)
    s << "0,\"" << r.code << "\"," << r.optidx << ",\"" << r.title << "\",\"" << r.desc << "\","
      << r.loader << ",0," << r.word72 << ",\"P" << r.code << "\"," << r.slot << "," << r.kind
      << "," << r.count << ",\"" << r.insttitle << "\"\r\n";
  return s.str();
}

inline const char* build_letter(PrintBuild b) {
  switch (b) {
    case PrintBuild::fkem:
      return "F";
    case PrintBuild::bkem:
      return "B";
    case PrintBuild::nkem:
      return "N";
  }
  return "F";
}

// A screen library of the print screens "PRINT2" to "PRINT5" (or those named): each an 80 x 25
// screen whose first row names it ("screen PRINT3") and whose row 17 is filled with dots.
inline std::string print_library(const std::vector<std::string>& names = {"PRINT2", "PRINT3",
                                                                          "PRINT4", "PRINT5"}) {
  std::vector<test::SlbScreenSpec> screens;
  for (const std::string& name : names) {
    test::SlbScreenSpec spec;
    spec.name = name;
    spec.width = 80;
    spec.height = 25;
    spec.chars.assign(80 * 25, ' ');
    spec.attrs.assign(80 * 25, 0x07);
    for (std::size_t i = 16 * 80; i < 17 * 80; ++i) spec.chars[i] = '.';
    const std::string title = "screen " + name;
    for (std::size_t i = 0; i < title.size(); ++i)
      spec.chars[i] = static_cast<std::uint8_t>(title[i]);
    screens.push_back(spec);
  }
  const test::SlbFile built = test::slb_build(screens);
  return std::string(built.bytes.begin(), built.bytes.end());
}

// A screen dump of --screens read back as 25 rows of 80 code page 437 bytes.
class Dump {
 public:
  explicit Dump(const std::string& utf8) {
    std::istringstream in(utf8);
    for (std::string line; std::getline(in, line);)
      rows_.push_back(utf8_to_cp437(line).value_or(""));
  }
  bool valid() const { return rows_.size() == 25; }
  // n characters of a row from a column (1-based).
  std::string at(int row, int col, std::size_t n) const {
    if (row < 1 || row > static_cast<int>(rows_.size())) return {};
    return rows_[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(col - 1), n);
  }
  const std::string& row(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }

 private:
  std::vector<std::string> rows_;
};

class PrintctlTest : public testing::TaxsuiteRunTest {
 protected:
  PrintctlTest() : TaxsuiteRunTest("taxsuite_printctl_") {}

  void file(const std::string& name, const std::string& bytes) {
    testing_files::write_file(dir_ / name, bytes);
  }
  std::string read(const std::string& name) { return testing_files::read_file(dir_ / name); }
  // Screen dump k of the screens option.
  Dump dump(int k) {
    char name[32];
    std::snprintf(name, sizeof name, "dumps/screen-%04d.txt", k);
    return Dump(read(name));
  }
  bool has_dump(int k) {
    char name[32];
    std::snprintf(name, sizeof name, "dumps/screen-%04d.txt", k);
    return fs::exists(dir_ / name);
  }
  void form_list(PrintBuild b, const std::vector<Row>& rows) {
    file(std::string(build_letter(b)) + "00prtS.dat", form_list_text(rows));
  }

  // Registers `body` as program TEST and runs it on the state `json` (RETTYPE is added when the
  // text does not set it); the block as the program left it is kept in `after_`.
  int run(const std::string& json, const std::function<void()>& body,
          const std::vector<std::string>& extra = {}) {
    registry_.add("TEST", [this, body] {
      body();
      after_ = state();
    });
    return run_program("TEST", json, extra);
  }

  // FORMLIST of a build; the selection list it built is kept in `selection_`.
  int run_formlist(PrintBuild b, const std::string& json,
                   const std::vector<std::string>& extra = {}) {
    return run(
        json, [this, b] { FORMLIST(b, selection_); }, extra);
  }

  StateBlock after_;
  SelectionList selection_;
};

}  // namespace ts::printctl_test
