// Reading last year's Form 990 fields, inside a program on a random file made by the test.
#include <gtest/gtest.h>

#include <string>

#include "exemptcalc/field_access/field_access.h"
#include "platform/dos.h"
#include "platform/rt_error.h"
#include "tests/transfer/transfer_run_fixture.h"

namespace ts {
namespace {

using testing::TransferRunTest;

class FieldAccessTest : public TransferRunTest {};

std::string record(const std::string& text) {
  std::string r = text;
  r.resize(kForm990RecordLength, ' ');
  return r;
}

TEST_F(FieldAccessTest, FieldsBlankRecordsAndTheEndOfTheFile) {
  // Field 1 padded on both sides, field 2 all blanks, field 3 a partial last record.
  testing_files::write_file(c("9300001N.QRX"), record("  ACME FOUNDATION ") + record("") + "  42");
  std::vector<std::string> got;
  int error_at_zero = 0;
  run_ok([&] {
    Dos& d = dos();
    const int file = d.free_file();
    d.open("C:\\9300001N.QRX", FileMode::random, file, kForm990RecordLength);
    for (const std::int32_t field : {1, 2, 3, 4, 500, 1}) got.push_back(GETNFLD(file, field));
    try {
      GETNFLD(file, 0);
    } catch (const RuntimeError& e) {
      error_at_zero = e.number();
    }
    d.close(file);
  });
  const std::vector<std::string> expected = {"ACME FOUNDATION", "", "42", "", "",
                                             "ACME FOUNDATION"};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(error_at_zero, 63);
}

}  // namespace
}  // namespace ts
