// Whole runs of the command line with programs registered by the test, on a state file and
// client files the test writes, and builders of the statement lines they are compared with.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_files.h"
#include "common/reset_all.h"
#include "platform/dos.h"
#include "platform/json.h"
#include "platform/strings.h"
#include "programs/cli/taxsuite_cli.h"
#include "tests/support/list_writer.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts::testing {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

// A content line of the given width, with its line end.
inline std::string row(const std::string& text, std::size_t width = 80) {
  std::string line = text.substr(0, width);
  line.resize(width, ' ');
  return line + "\r\n";
}

// Text lines, each ended by CR LF.
inline std::string lines(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += t + "\r\n";
  return out;
}

inline std::string pad(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// The page header of a Form 1041 return "ESTATE OF J DOE", EIN 123456789, tax year 94.
inline std::string header(int page, std::size_t width = 80) {
  const std::string number = page < 10 ? "  " + std::to_string(page) : " " + std::to_string(page);
  return row("", width) + row("", width) +
         row(std::string(21, ' ') + "Supporting Schedules - 1994" + std::string(18, ' ') +
                 "Page:" + number,
             width) +
         row("Name: " + pad("ESTATE OF J DOE", width >= 79 ? 57 : width - 22) + " EIN: 12-3456789",
             width) +
         row(std::string(width, '*'), width) + row("", width);
}

inline std::string footer(int next_page, std::size_t width = 80) {
  const std::string message = "Continued on Page " + std::to_string(next_page);
  return row(std::string((width - message.size()) / 2, ' ') + message, width);
}

inline const std::string kFormFeed = "\f\r\n";

class StatementRunTest : public TaxsuiteRunTest {
 public:
  // A Form 1041 return whose channel 1 writes ST1.PRT, 80 columns, on page `page`; `channels`
  // adds further channels, `extra` further members.
  static std::string state_json(const std::string& extra = "", int page = 1, int channel = 1,
                                const std::string& channels = "") {
    return R"({"RETTYPE": "F", "TAXYEAR": "94", "CHANNEL": )" + std::to_string(channel) + R"(,
      "HEADSTR": {"1": "ESTATE OF J DOE", "6": "123456789"},
      "CHANNELS": {"1": {"CHFILE": "C:\\ST1.PRT", "CHWIDTH": 80, "CHPAGE": )" +
           std::to_string(page) + "}" + channels + "}" + extra + "}";
  }

 protected:
  StatementRunTest() : TaxsuiteRunTest("taxsuite_stmt_") {}

  // Runs `program` on the state file `state`, with further command-line options.
  int run(const std::string& program, const std::string& state,
          const std::vector<std::string>& options = {}) {
    return run_program(program, state, options);
  }
  // Runs on the state file as the last run left it.
  int run_again(const std::string& program, const std::vector<std::string>& options = {}) {
    return rerun_program(program, options);
  }
  std::string file(const std::string& name) const { return read_file(dir_ / name); }
};

}  // namespace ts::testing
