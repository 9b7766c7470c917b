// Fuzz target of last year's Form 990-family return as the transfer computes it: the 60-byte
// records of the client data file (record n holding field n) and the interest rates of
// "C:\qrx93\FirmDat", through CALC990 (with CALC990T, CALC990B, the credit CALC990C and the
// penalty CALC990E). An input is:
//   byte 0      bit 0: FirmDat exists
//   2 bytes     length of FirmDat (little-endian), then its bytes
//   rest        the data file's filled fields, each as 2 bytes of its field number (modulo
//               2,400, plus 1), a byte of length and that many bytes of text; other records are
//               blank
#include <algorithm>
#include <span>
#include <string>

#include "exemptcalc/field_access/field_access.h"
#include "exemptcalc/form990_calc/form990_calc.h"
#include "platform/dos.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"

namespace {

constexpr std::size_t kFields = 2400;

std::string data_file(std::span<const std::uint8_t> input) {
  constexpr std::size_t kLength = ts::kForm990RecordLength;
  std::string file;
  while (input.size() >= 3) {
    const std::size_t end = (1 + (input[0] | (std::size_t{input[1]} << 8)) % kFields) * kLength;
    const auto text = input.subspan(3, std::min<std::size_t>(input[2], input.size() - 3));
    if (file.size() < end) file.resize(end, ' ');
    file.replace(end - kLength, kLength, kLength, ' ');
    std::copy(text.begin(), text.begin() + static_cast<long>(std::min(text.size(), kLength)),
              file.begin() + static_cast<long>(end - kLength));
    input = input.subspan(3 + text.size());
  }
  return file;
}

}  // namespace

TS_FUZZ_TARGET(fuzz_form990_return) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  fresh_world();
  place("qrx93/FirmDat", (flags & 1) != 0, take(input));
  const std::string file = data_file(input);
  place("AB00001N.QRX", true,
        std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  run(
      "Form 990 return",
      [] {
        ts::dos().open("C:\\AB00001N.QRX", ts::FileMode::random, 1, ts::kForm990RecordLength);
        ts::Form990Results results = ts::make_form990_results();
        ts::CALC990(1, results);
        ts::dos().close(1);
      },
      OnError::leaves_open);
  ts::reset_dos();
  return 0;
}
