// Reading last year's Form 990-family data file, which the exempt-organisation calculations and
// the prior-year transfer share: a random-access file of 60-byte records, record n holding input
// field n as left-aligned text padded with blanks.
#pragma once

#include <cstdint>
#include <string>

namespace ts {

// The record length of last year's Form 990-family data file.
inline constexpr std::size_t kForm990RecordLength = 60;

// GETNFLD: field `field` of the open random file `file` (record length 60), read afresh from the
// file, without blanks on either side. A field beyond the end of the file is "" (a partial last
// record gives what it holds); a field number below 1 is error 63, as its GET would be.
std::string GETNFLD(int file, std::int32_t field);

}  // namespace ts
