/*
 * Gives each test a reset process state and its own folder, and runs the command line inside the
 * test process. run_program writes the state file and passes on to rerun_program, which builds the
 * arguments for run_args; saved then reads the state file that the run left.
 */
#include "tests/support/taxsuite_run.h"

#include "common/reset_all.h"
#include "platform/json.h"

namespace ts::testing {

void FreshFolderTest::SetUp() {
  reset_all();
  dir_ = testing_files::fresh_test_dir(prefix_);
}

void FreshFolderTest::TearDown() {
  reset_all();
  std::filesystem::remove_all(dir_);
}

int TaxsuiteRunTest::run_program(const std::string& program, const std::string& state,
                                 const std::vector<std::string>& options,
                                 const std::filesystem::path& drive_c) {
  testing_files::write_file(state_path(), state);
  return rerun_program(program, options, drive_c);
}

int TaxsuiteRunTest::rerun_program(const std::string& program,
                                   const std::vector<std::string>& options,
                                   const std::filesystem::path& drive_c) {
  std::vector<std::string> args = {"run",     program,
                                   "--state", state_path().string(),
                                   "--drive", "C=" + (drive_c.empty() ? dir_ : drive_c).string()};
  args.insert(args.end(), options.begin(), options.end());
  return run_args(args);
}

int TaxsuiteRunTest::run_args(const std::vector<std::string>& args, std::string_view invoked_as) {
  // Cleared first, so that after several runs in one test the streams hold the last run's output
  // only.
  out_.str("");
  err_.str("");
  return run_taxsuite(invoked_as, args, registry_, out_, err_);
}

std::string TaxsuiteRunTest::saved(std::string_view member, std::string_view entry,
                                   std::string_view field) const {
  const json::Value state = json::parse(testing_files::read_file(state_path()));
  // A name that is not found ends the descent and gives "-". An empty entry or field skips its
  // level.
  const json::Value* v = state.find(member);
  if (v != nullptr && !entry.empty()) v = v->find(entry);
  if (v != nullptr && !field.empty()) v = v->find(field);
  return v == nullptr ? "-" : v->text();
}

}  // namespace ts::testing
