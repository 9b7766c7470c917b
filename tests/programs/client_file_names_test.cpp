// Client file names that cannot be used, through a whole Form 1120 run: the run time's error,
// and on standard error the file it was about.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "programs/program_table.h"
#include "tests/support/taxsuite_run.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

class ClientFileNames : public testing::TaxsuiteRunTest {
 protected:
  ClientFileNames() : TaxsuiteRunTest("client_names_", "STATE.json") {}
};

// The income pass writes the list entries of TVD(15) and TVD(25) to CLIENTBASE + ".OVF".
TEST_F(ClientFileNames, UnusableClientBaseNamesAreReportedWithTheirFile) {
  register_programs(registry_);
  struct Case {
    const char* base;
    const char* error;
    std::string about;
  };
  const Case cases[] = {
      {"", "error 64 Bad file name in CVORN1", "taxsuite: error 64 was about .OVF\n"},
      {"   ", "error 64 Bad file name in CVORN1", "taxsuite: error 64 was about .OVF\n"},
      {"D:\\\\AB1", "error 76 Path not found in CVORN1",
       "taxsuite: error 76 was about D:\\AB1.OVF; drive D: is not mapped to a folder: map it "
       "with --drive D=DIR\n"},
      {"C:\\\\HERE\\\\AB1", "error 75 Path/File access error in CVORN1",
       "taxsuite: error 75 was about C:\\HERE\\AB1.OVF (on the host " +
           (dir_ / "HERE" / "AB1.OVF").string() + ")\n"},
  };
  fs::create_directories(dir_ / "HERE" / "AB1.OVF");  // a folder where the file should be
  for (const Case& c : cases) {
    EXPECT_EQ(
        run_program("CVORN1", std::string("{\"RETTYPE\": \"C\", \"CLIENTBASE\": \"") + c.base +
                                  "\", \"TVC\": {\"1\": \"010195\", \"2\": \"123195\"}, \"TVD\": "
                                  "{\"3\": \"100000\", \"15\": \"8200\", \"25\": \"6401\"}}"),
        1)
        << c.base;
    EXPECT_EQ(out_.str(), std::string("start CVORN1\n") + c.error + "\n") << c.base;
    EXPECT_EQ(err_.str(), c.about) << c.base;
  }
  EXPECT_EQ(testing_files::folder_names(dir_),
            (std::set<std::string>{"HERE", "STATE.json", "STATE.json.lock"}));
}

}  // namespace
}  // namespace ts
