// Packed binary images of numbers inside fixed records, as the run time's MKI$/CVI family writes
// and reads them: 2- and 4-byte little-endian integers, 4- and 8-byte IEEE floats, and the 8-byte
// image of an amount (its value x 10^4 as a little-endian 64-bit integer). Reading an image from
// fewer bytes than it needs is run-time error 5; extra bytes are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

std::string MKI(std::int16_t value);
std::string MKL(std::int32_t value);
std::string MKS(double value);  // error 6 when the value is beyond single precision
std::string MKD(double value);
std::string MKC(Amount value);

std::int16_t CVI(std::string_view image);
std::int32_t CVL(std::string_view image);
double CVS(std::string_view image);
double CVD(std::string_view image);
Amount CVC(std::string_view image);

// A single-precision constant as the run time keeps it: rounded to float, widened to double
// (single(0.1) is 0.100000001490116...).
inline double single(double value) {
  return static_cast<double>(static_cast<float>(value));
}

}  // namespace ts
