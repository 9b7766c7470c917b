// The supporting statements of the Form 1041 lines (FIDSUP1), their line writer FIDLINE, and the
// gross income of the tax-exempt allocation (FVORN36).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// Writes the statement of Form 1041 line `number` on channel 1 (9 for a state form): 1 interest,
// 2 dividends, 3 other income, 4 interest expense, 5 taxes, 6 fiduciary fees, 7 attorney and
// accountant fees, 8 and 9 the deductions of lines 15a and 15b, 10 the schedule of expenses
// allocable to tax-exempt income. Opens the channel (with a page header on an empty page) and
// closes it at the end; any other number writes nothing more. Reads the return only.
void FIDSUP1(std::int16_t number);

// Statement 10 of FIDSUP1 on the open channel: nothing when the tax-exempt income AMOUNTS(2129) is
// 0; otherwise the ratio of tax-exempt to gross income (FVORN36), each expense row's tax-exempt
// and taxable parts with their totals, and the tax-exempt income left for Schedule B. The line
// count is 55 afterwards.
void tax_exempt_schedule();

// Writes one line of a line statement, blank-padded or cut to the channel width (CHANNEL := 9 for
// a state form first). On a federal return part the line is counted, and after the 58th counted
// line the page is broken: with an empty line and "**** Continued ****" first when `continued`,
// then STMTCONTD, STMTNEWPG, STMTHDR and the statement's title block again (STMTTITLE). On a state
// return part nothing is counted and the page is never broken here.
void FIDLINE(std::string_view line, std::span<const std::string> title, bool continued = true);

// The estate's or trust's gross income: the entered TVD(3) when it is filled, otherwise the sum of
// the income cells (a negative ordinary gain counted as 0, the capital gain of cell 7 only when
// TVA(134) is "Y" and it is above 0).
void FVORN36(Amount& total);

}  // namespace ts
