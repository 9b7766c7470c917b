// The reading and the amount column shared by the statements of numbered lists (LISTSTMT,
// LISTSTMT2 and PRTLISTF).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_files.h"
#include "platform/amount.h"

namespace ts {

// The records of list n of the list file `file` in chain order, through the guarded walk (a
// broken chain is reported and ends the list); none for an unset entry or a missing file.
std::vector<OVFREC> list_records(std::int16_t n, std::string_view file);

// Whether a record's description, amount or second amount is not blank.
bool has_list_values(const OVFREC& record);

// An amount in the 13 columns of the picture "###########,.", or 13 blanks when it is 0.
std::string list_amount_column(Amount a);

// No automatic line breaks on the current channel's file.
void unlimited_statement_lines();

}  // namespace ts
