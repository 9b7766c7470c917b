// The terms the required-forms rules are written in: typed values that begin with a character,
// amount cells that round to non-zero, the records of a file-table slot, forms present in the
// form list, the depreciation activity cells and the chain length of an itemised list.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/amount.h"
#include "printctl/page_fields/page_fields.h"

namespace ts::rules {

// count := -1 (the form is needed) when `when` holds.
inline void need(std::int16_t& count, bool when) {
  if (when) count = -1;
}

// The cell AMOUNTS(i) converted to a 32-bit integer with rounding is not 0.
bool rounds_nonzero(int cell);
bool nonzero(int cell);

// The data file of slot s exists; its records (file size / FTRECLEN, whole-number division; 0 when
// the file is missing).
bool slot_exists(int slot);
std::int32_t slot_records(int slot);

// Some FORMSLTAB record whose title characters 5 to 11, blank-trimmed, are `code` carries the
// mark of code 251.
bool present_in_form_list(std::string_view code);

// Number of non-zero depreciation activity cells: AMOUNTS(890), (1000)-(1098), (1200)-(1298),
// (1400)-(1498), (3616)-(3619).
std::int16_t depreciation_activity_count();

// a \ b plus 1 when a MOD b is not 0.
std::int32_t ceiling_div(std::int32_t a, std::int32_t b);

// Records of list k's chain in CLIENTBASE + ".OVF", from the first record that LISTTAB(k) holds
// before the list table is reloaded (POPINP3); 0 when the file is missing or the first record is
// not above 0. A broken chain counts the records reached.
std::int32_t chain_length(int list);

// The codes every build shares ("Z1", "Z2", "BILLING", "TRANS", "NOTES", "SUPPLE"); false when
// `code` is none of them.
bool common_rule(std::string_view code, std::int16_t& count);

// The mark of a form-list record that has data.
inline constexpr char kDataMark = static_cast<char>(251);

}  // namespace ts::rules
