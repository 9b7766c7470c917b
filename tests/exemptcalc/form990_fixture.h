// Runs of the Form 990-family calculations inside a program registered by the test, over a Form
// 990 data file the test writes (60-byte records) and the rate file FirmDat on mapped drives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "exemptcalc/form990_calc/form990_calc.h"
#include "platform/dos.h"
#include "tests/transfer/transfer_run_fixture.h"

namespace ts {

// Amounts in test failures as their four-decimal value.
inline void PrintTo(const Amount& amount, std::ostream* os) { *os << amount.to_double(); }

}  // namespace ts

namespace ts::testing {

// Field number to field text.
using Fields = std::map<std::int32_t, std::string>;

// The fields with some of them replaced or added.
inline Fields with(Fields fields, const Fields& more) {
  for (const auto& [field, text] : more) fields[field] = text;
  return fields;
}

class Form990RunTest : public TransferRunTest {
 protected:
  // Writes the return's data file, field n in record n, and runs `body` on it inside a program.
  void with_return(const Fields& fields, const std::function<void(int)>& body) {
    std::string data;
    for (const auto& [field, text] : fields) {
      data.resize(static_cast<std::size_t>(field) * kForm990RecordLength, ' ');
      data.replace((static_cast<std::size_t>(field) - 1) * kForm990RecordLength, text.size(), text);
    }
    write_file(c("9300001N.QRX"), data);
    run_ok([&] {
      Dos& d = dos();
      const int file = d.free_file();
      d.open("C:\\9300001N.QRX", FileMode::random, file, kForm990RecordLength);
      body(file);
      d.close(file);
    });
  }

  // The result array of one calculation over the fields.
  Form990Results results_of(const Fields& fields,
                            const std::function<void(int, Form990Results&)>& calculation) {
    Form990Results cells = make_form990_results();
    with_return(fields, [&](int file) { calculation(file, cells); });
    return cells;
  }

  // A rate file of the given lines in \qrx93 of a drive's folder.
  static void write_rates(const fs::path& drive, const std::vector<std::string>& lines) {
    fs::create_directories(drive / "qrx93");
    std::string text;
    for (const std::string& line : lines) text.append(line).append("\r\n");
    write_file(drive / "qrx93" / "FirmDat", text);
  }
  // Twenty lines: the first fifteen unused, then the rates of the five periods.
  static std::vector<std::string> rate_lines(const std::vector<std::string>& rates) {
    std::vector<std::string> lines(15, "unused");
    lines.insert(lines.end(), rates.begin(), rates.end());
    return lines;
  }
};

}  // namespace ts::testing
