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

class TaxsuiteRunTest : public ::testing::Test {
 protected:
  // `prefix` starts the name of the test's folder.
  explicit TaxsuiteRunTest(std::string prefix) : prefix_(std::move(prefix)) {}

  // A fresh process-wide world and a fresh folder; afterwards both are cleared again.
  void SetUp() override;
  void TearDown() override;

  // The state file of the runs, in the folder.
  std::filesystem::path state_path() const { return dir_ / "S.json"; }

  // Writes the state file, then runs `program` on it.
  int run_program(const std::string& program, const std::string& state,
                  const std::vector<std::string>& options = {},
                  const std::filesystem::path& drive_c = {});
  // Runs `program` on the state file as the last run left it: drive C: on `drive_c` (the folder
  // when empty), then the further options.
  int rerun_program(const std::string& program, const std::vector<std::string>& options = {},
                    const std::filesystem::path& drive_c = {});

  // A cell of the state file as the run left it: the member, its entry and the record's field,
  // as the text of the JSON value; "-" when the file does not hold it.
  std::string saved(std::string_view member, std::string_view entry = {},
                    std::string_view field = {}) const;

  std::string prefix_;
  std::filesystem::path dir_;
  ProgramRegistry registry_;
  std::ostringstream out_;
  std::ostringstream err_;
};

}  // namespace ts::testing
