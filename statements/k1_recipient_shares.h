// K-1 recipient shares of Forms 1120S and 1065 (K1NUMS): one shareholder's or partner's share of
// every K-1 line into cells 3000 on, by the return's allocation mode (override, remainder,
// special or plain), and the division of the rental properties among the recipients through the
// client's K-1 work file, so that the last recipient takes what the others leave.
//
// Recipients are the records of file-table slot 2 (record number = K-1 copy), the rental
// properties those of slot 1. Both routines put FILESLOT back; the layout last loaded is slot 2's.
#pragma once

#include <cstdint>
#include <string>

#include "platform/amount.h"

namespace ts {

// A Form 1120S shareholder's shares, cells 3000 to 3045. pct not 0 replaces the shareholder's
// percentage TVD(283) and marks cell 3046 (override mode); pct 0 clears the mark. rec is the
// record (0: COPYNO). A state return also divides the rental properties (cells 603 to 608). On
// return, with STATECODE empty, pct is the percentage used (four decimals).
void K1NUMSS(Amount& pct, std::int16_t rec);

// A Form 1065 partner's shares, cells 3000 to 3068 and the further items (cells 370, 378, 379,
// 385, 516, 521, 784, 785), with the rental properties divided for every return (cells 541 to
// 546). rec as for K1NUMSS. On return, with STATECODE empty, the loss and profit shares as
// fractions (percentage / 100); the incoming values are not used.
void K1NUMSP(Amount& lossfrac, Amount& profitfrac, std::int16_t rec);

// Does nothing; kept with the module's other routines.
void K1NOP(std::int16_t unused);

// The K-1 work file of the client: the file part of CLIENTBASE with ".$$$", in WORKPATH.
std::string k1_work_file_name();

}  // namespace ts
