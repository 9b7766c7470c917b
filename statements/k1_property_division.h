// The division of the rental properties (slot 1) among the K-1 recipients, shared by K1NUMSS and
// K1NUMSP; internal to the recipient-share routines.
#pragma once

#include <cstdint>

#include "platform/amount.h"

namespace ts {

// x held to four decimals, then R(x): the routines' round().
Amount share_round(double x);
// The typed value's number held to four decimals, halves up.
double four_decimals_half_up(double x);

// The fields and result cells of one return type's properties.
struct PropertyLayout {
  bool partnership;             // 1065: profit and loss properties apart
  std::int16_t first;           // the income field; the 11 expense fields follow it
  std::int16_t item13, item14;  // the two further expense items
  std::int16_t after1, after2;  // the two amounts shared after the last property
  std::int16_t last1, last2;    // the cells that replace them on the last copy
  std::int16_t results;         // the first of the five result cells
  std::int16_t element15;       // the cell that keeps element 15
  std::int16_t share;           // the recipient's total (608, 546)
};

// One pass over the recipients: on the last copy, every recipient in record order.
struct DivisionPass {
  bool last_copy = false;
  std::int32_t place = 0;       // the recipient's place in the pass (from 1)
  std::int32_t recipients = 0;  // the recipients in the pass
  Amount given;                 // what the recipients before this one took (608) or were given
};

// Divides the properties for the recipient whose typed values are unpacked, by the profit and
// loss fractions (equal for 1120S). Nothing happens without a slot-1 data file.
void divide_properties(const PropertyLayout& layout, double profit, double loss,
                       DivisionPass& pass);

// Selects slot 2 with its layout and unpacks recipient `record`.
void select_recipient(std::int32_t record);

// The profit and loss fractions of the recipient whose typed values are unpacked.
using RecipientFractions = void (*)(double& profit, double& loss);

// The division for K-1 copy COPYNO: once for the current recipient, or, on the last copy (the
// number in cell `last_copy_cell`), a fresh work file rebuilt in one pass over every recipient
// and deleted after it. Then recipient `record` is unpacked again (slot 2's layout last loaded),
// and a state return shows " Printing STATE forms ".
void divide_for_copy(const PropertyLayout& layout, std::int16_t last_copy_cell,
                     RecipientFractions fractions, std::int32_t record);

}  // namespace ts
