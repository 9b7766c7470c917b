/*
 * Packs numbers into little-endian strings and reads them back. Each writer turns its value into
 * an unsigned integer as wide as the image and passes it to one shared template; the readers
 * reverse this, so the byte order does not depend on the host.
 */
#include "platform/binary_image.h"

#include <bit>
#include <cmath>
#include <limits>

#include "platform/rt_error.h"

namespace ts {

namespace {

template <class U>
std::string little_endian(U bits) {
  std::string out(sizeof(U), '\0');
  // Lowest byte first: 258 is 0x0102 and becomes 02 01.
  for (std::size_t i = 0; i < sizeof(U); ++i)
    out[i] = static_cast<char>(static_cast<unsigned char>(bits >> (8 * i)));
  return out;
}

template <class U>
U from_little_endian(std::string_view image) {
  if (image.size() < sizeof(U)) raise_error(5, "binary image too short");
  U bits = 0;
  // Starts at the highest byte: 02 01 gives 1, then 1 * 256 + 2 = 258.
  for (std::size_t i = sizeof(U); i-- > 0;)
    bits = static_cast<U>((bits << 8) | static_cast<unsigned char>(image[i]));
  return bits;
}

}  // namespace

std::string MKI(std::int16_t value) {
  return little_endian(static_cast<std::uint16_t>(value));
}
std::string MKL(std::int32_t value) {
  return little_endian(static_cast<std::uint32_t>(value));
}

std::string MKS(double value) {
  // Tested before the cast, which is undefined for a finite value out of range. Infinities and NaN
  // are let through.
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
    raise_error(6, "value beyond single precision");
  return little_endian(std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

std::string MKD(double value) {
  return little_endian(std::bit_cast<std::uint64_t>(value));
}
std::string MKC(Amount value) {
  // Stores the scaled integer, so nothing is rounded: an amount of 1 is written as 10000.
  return little_endian(static_cast<std::uint64_t>(value.raw()));
}

std::int16_t CVI(std::string_view image) {
  return static_cast<std::int16_t>(from_little_endian<std::uint16_t>(image));
}
std::int32_t CVL(std::string_view image) {
  return static_cast<std::int32_t>(from_little_endian<std::uint32_t>(image));
}
double CVS(std::string_view image) {
  return static_cast<double>(std::bit_cast<float>(from_little_endian<std::uint32_t>(image)));
}
double CVD(std::string_view image) {
  return std::bit_cast<double>(from_little_endian<std::uint64_t>(image));
}
Amount CVC(std::string_view image) {
  return Amount::from_raw(static_cast<std::int64_t>(from_little_endian<std::uint64_t>(image)));
}

}  // namespace ts
