// The firm's preparer file DATAPATH + "PREP.DAT": random access, 157-byte records, record k the
// k-th preparer, written outside the system. This is its one reader; FEDPREP sets the preparer
// name of the return from it or from the setup strings.
//
// Record (bytes from 0): 0-4 code, 5-34 name, 35-43 social security number, 44 "Y" when
// self-employed, 45-51 unused, 52-60 the firm's employer identification number, 61-90 firm name,
// 91-120 street, 121-140 city, 141-142 state, 143-151 ZIP, 152-156 unused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

inline constexpr std::size_t kPrepRecordLength = 157;

// The fields of one record as they stand in the file (fixed width, not trimmed).
struct PREPREC {
  std::string code;
  std::string name;
  std::string ssn;
  std::string self_employed;
  std::string ein;
  std::string firm;
  std::string street;
  std::string city;
  std::string state;
  std::string zip;
};

PREPREC preparer_from_image(std::string_view image);

// The first record of DATAPATH + "PREP.DAT" whose code, blank-trimmed, equals `code` exactly;
// std::nullopt when the file is missing or no record has it. Records are the whole 157-byte ones
// (file length \ 157).
std::optional<PREPREC> find_preparer(std::string_view code);

// The return's preparer code, blank-trimmed: TVB(3) for return types "I", "P" and "B", TVB(4) for
// "S", TVB(2) for the others.
std::string preparer_code();

// PREPNAME := SETUP(62) trimmed, or SETUP(61) trimmed when that is empty; then, when SETUP(81)
// begins with "Y" and the return has a preparer code, the name of its record in the preparer file
// (trimmed; a blank name too).
void FEDPREP();

}  // namespace ts
