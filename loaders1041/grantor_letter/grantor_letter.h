// The grantor trust tax information letter ("GT1") of the second Form 1041 page loader: one copy
// per recipient of slot 1 (COPYNO its record), each print field one line of the page.
#pragma once

#include <cstdint>

#include "platform/amount.h"

namespace ts {

// Page 1: the transmittal letters first when SETUP(73) asks for them; cells 4000 to 4025 set to 0;
// for a grantor trust (TVA(1) "G") with a recipient file, the letter text "f00grant.dat" (55
// lines) with the trust's and the recipient's identification overlaid, and the recipient's
// shares of the income and deduction items in an amount table from line 22 on. Line 55 is always
// empty.
void grantor_letter_page1();

// Page 2: the recipient's schedule of expenses allocable to tax-exempt income; left out
// (PAGEMARK -1) without a recipient file or for a trust that is not a grantor trust.
void grantor_letter_page2();

// One row of page 2's allocation: the recipient's share of the allocable expense (cells a + b),
// its tax-exempt part by the ratio, and the direct expenses c (tax-exempt) and d (taxable).
struct GrantorAllocation {
  Amount total;
  Amount direct_exempt;
  Amount allocated_taxable;
  Amount allocated_exempt;
};
GrantorAllocation GT1ALLOC(int a, int b, int c, int d, Amount share, Amount ratio);

}  // namespace ts
