// Whole runs of the command line in a temporary folder: a test writes the state file and the
// client files, registers its programs and runs one through `taxsuite run` with the folder as
// drive C: (or a folder of the test's choosing, further drives by option); the exit status is
// returned, the standard output and error are kept.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "programs/cli/taxsuite_cli.h"
#include "tests/support/test_files.h"

namespace ts::testing {

// A fresh process-wide world and a fresh folder for each test; afterwards both are cleared again.
class FreshFolderTest : public ::testing::Test {
 protected:
  // `prefix` starts the name of the test's folder.
  explicit FreshFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override;
  void TearDown() override;

  std::string prefix_;
  std::filesystem::path dir_;
};

class TaxsuiteRunTest : public FreshFolderTest {
 protected:
  // `prefix` starts the name of the test's folder; `state_name` names the state file in it.
  explicit TaxsuiteRunTest(std::string prefix, std::string state_name = "S.json")
      : FreshFolderTest(std::move(prefix)), state_name_(std::move(state_name)) {}

  // The state file of the runs, in the folder.
  std::filesystem::path state_path() const { return dir_ / state_name_; }

  // Writes the state file, then runs `program` on it.
  int run_program(const std::string& program, const std::string& state,
                  const std::vector<std::string>& options = {},
                  const std::filesystem::path& drive_c = {});
  // Runs `program` on the state file as the last run left it: drive C: on `drive_c` (the folder
  // when empty), then the further options.
  int rerun_program(const std::string& program, const std::vector<std::string>& options = {},
                    const std::filesystem::path& drive_c = {});
  // Runs the command line `args` as given (the program name `invoked_as`).
  int run_args(const std::vector<std::string>& args, std::string_view invoked_as = "taxsuite");

  // The options that send printer `port` to the file lptN.out of the folder, and that file.
  std::filesystem::path lpt_path(int port = 1) const {
    return dir_ / ("lpt" + std::to_string(port) + ".out");
  }
  std::vector<std::string> lpt_option(int port = 1) const {
    return {"--lpt", std::to_string(port) + "=" + lpt_path(port).string()};
  }
  // The options that dump every screen into the folder's "dumps", their number and row r (from
  // 1) of dump n (from 1).
  std::filesystem::path dumps_dir() const { return dir_ / "dumps"; }
  std::vector<std::string> screens_option() const { return {"--screens", dumps_dir().string()}; }
  int dumps() const { return testing_files::screen_dump_count(dumps_dir()); }
  std::string dump_row(int n, int r) const {
    return testing_files::screen_dump_row(dumps_dir(), n, r);
  }

  // A cell of the state file as the run left it: the member, its entry and the record's field,
  // as the text of the JSON value; "-" when the file does not hold it.
  std::string saved(std::string_view member, std::string_view entry = {},
                    std::string_view field = {}) const;

  std::string state_name_;
  ProgramRegistry registry_;
  std::ostringstream out_;
  std::ostringstream err_;
};

}  // namespace ts::testing
