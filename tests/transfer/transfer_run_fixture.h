// Whole runs of the command line with programs registered by the test, over drives mapped to
// folders the test makes: C: is the test's folder, D: a second one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/reset_all.h"
#include "platform/dos.h"
#include "programs/cli/taxsuite_cli.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts::testing {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

class TransferRunTest : public TaxsuiteRunTest {
 protected:
  TransferRunTest() : TaxsuiteRunTest("taxsuite_transfer_") {}

  void SetUp() override {
    TaxsuiteRunTest::SetUp();
    fs::create_directories(dir_ / "c");
    fs::create_directories(dir_ / "d");
  }

  fs::path c(const std::string& name = "") const {
    return name.empty() ? dir_ / "c" : dir_ / "c" / name;
  }
  fs::path d(const std::string& name = "") const {
    return name.empty() ? dir_ / "d" : dir_ / "d" / name;
  }

  // Runs `body` as the program T on the state file `state`, with further options; the run's exit
  // status.
  int run(std::function<void()> body, const std::string& state = "{}",
          const std::vector<std::string>& options = {}) {
    registry_ = ProgramRegistry();
    registry_.add("T", std::move(body));
    std::vector<std::string> all = {"--drive", "D=" + d().string()};
    all.insert(all.end(), options.begin(), options.end());
    return run_program("T", state, all, c());
  }
  // The run's exit status must be 0 ("start T", "end").
  void run_ok(std::function<void()> body, const std::string& state = "{}",
              const std::vector<std::string>& options = {}) {
    ASSERT_EQ(run(std::move(body), state, options), 0) << out_.str() << err_.str();
  }
};

}  // namespace ts::testing
