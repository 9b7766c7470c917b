// The path check, run inside a program on drives C: and D: mapped to test folders.
#include <gtest/gtest.h>

#include <string>

#include "exemptcalc/path_check/path_check.h"
#include "platform/file_services.h"
#include "tests/transfer/transfer_run_fixture.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

class PathCheckTest : public TransferRunTest {};

TEST_F(PathCheckTest, AcceptsExistingDirectoriesWithShortNames) {
  fs::create_directories(c("TAX94/CLIENTS"));
  fs::create_directories(c("LONGNAMES"));
  fs::create_directories(c("LONGNAME.DIR"));
  fs::create_directories(c("DATA.X"));
  struct Row {
    std::string path;
    int result;
    std::string after;  // the caller's text afterwards
  };
  const Row rows[] = {
      {"", -1, ""},
      {"   ", -1, "   "},
      {"C:", -1, "C:"},
      {"C:\\", -1, "C:\\"},  // a drive: no directory test, nothing shortened
      {" D:\\ ", -1, " D:\\ "},
      {"E:", 0, "E:"},  // not mapped
      {"E:\\", 0, "E:\\"},
      {"C:\\TAX94", -1, "C:\\TAX94"},
      {" C:\\TAX94\\CLIENTS ", -1, " C:\\TAX94\\CLIENTS "},  // not changed: no backslash at its end
      {"C:\\TAX94\\", -1, "C:\\TAX94"},
      {"c:\\TAX94\\ ", -1, "c:\\TAX94"},  // lower case is no drive; trimmed when shortened
      {"TAX94", -1, "TAX94"},             // relative: measured from its first character
      {"\\TAX94\\CLIENTS", -1, "\\TAX94\\CLIENTS"},
      {"C:\\NOSUCH", 0, "C:\\NOSUCH"},
      {"C:\\LONGNAMES", 0, "C:\\LONGNAMES"},  // nine characters
      {"LONGNAMES", 0, "LONGNAMES"},
      {"C:\\LONGNAME.DIR", 0, "C:\\LONGNAME.DIR"},  // twelve with the extension
      {"C:\\DATA.X\\", -1, "C:\\DATA.X"},
      {"C:\\TAX94\\NOSUCH\\", 0, "C:\\TAX94\\NOSUCH"},
  };
  for (const Row& row : rows) {
    int result = 1;
    std::string path = row.path;
    char drive_after = 0;
    run_ok([&] {
      result = PATHOK(path);
      drive_after = current_drive();
    });
    EXPECT_EQ(result, row.result) << "'" << row.path << "'";
    EXPECT_EQ(path, row.after) << "'" << row.path << "'";
    EXPECT_EQ(drive_after, 'C') << "'" << row.path << "'";
  }
}

}  // namespace
}  // namespace ts
