// The business schedules of the second Form 1041 page loader: Schedule C (one copy per business,
// COPYNO), Schedule C-EZ, Schedule F (one copy per farm) and Schedule D with its itemised sales
// statement.
#pragma once

#include <cstdint>
#include <string_view>

namespace ts {

// Schedule C page 1: name, business text, method, inventory and question boxes; cells 171 to 191
// computed (schedule_c_cells) and printed; the itemised lists of screens "FSCHC4" and "FSCHC5"
// for this copy, the other income and other costs schedules (FIDSUP2 12 and 13) when itemised,
// and the at-risk boxes 59/60 of a net loss (cell 2600 + COPYNO).
void schedule_c_page1();

// Schedule C page 2: left out (PAGEMARK -1) when cell 181, the goods lines TVD(823) to TVD(828)
// and cells 189 to 191 are all 0 as the page starts, unless TVA(159) is "Y"; otherwise name,
// number, the vehicle questions, the cells computed again, the cost of goods and the ten other
// expenses.
void schedule_c_page2();

// Schedule C-EZ: name, number, business text, the date a vehicle was placed in service and the
// vehicle questions (the fourth marks its "yes" box only).
void schedule_cez_page1();

// Cells 171 to 191 of the Schedule C of copy COPYNO: all 0 first, then the cost of goods (189,
// 190), the income lines, depreciation (cell 1000 + COPYNO), meals, the expenses, the net result
// (183) and its at-risk limited value (185).
void schedule_c_cells();

// Field 3 of Schedules C and C-EZ: the principal business joined with the product TVE(4) when
// the field holds a text without "/".
void business_text_field();

// Schedule F page 1 (one copy per farm, COPYNO): the method and answer boxes, cells 276 to 290 on
// the cash or the accrual method, the other income schedule (FIDSUP2 16) and the farm's itemised
// lists, the other expenses on the form or in FIDSUP2(17), the section 263A line, and the net
// farm profit or loss (cell 3400 + COPYNO, then "PAL" with cell 3500 + COPYNO when negative).
void schedule_f_page1();

// Schedule F page 2, Part III of the accrual method: the name; left out on the cash method.
void schedule_f_page2();

// Schedule D page 1: the sales of list 53 on the form, short-term from field 3 and long-term from
// field 80, six fields a line, with the carryover and Form 8582 limit lines; a part with more
// lines than the form takes (12 and 13, counted from cells 224 and 225) shows STMTREF and its
// total and goes to the statement (SCHDSUPP). Then the itemised lists of screen "FSCHD".
void schedule_d_page1();

// Schedule D page 2: the layout values of fields 4 to 20 get a leading "z" (the renderer leaves
// those lines out) unless the loss is above the 3000 limit (cell 221) or the income line cell 26
// is negative.
void schedule_d_page2();

// The itemised sales statement "Schedule D" on channel 1: every sale of list 53 of the holding
// period (longterm -1: long-term; 0: short-term), `title` the second title line, with the total.
// A part without a sale writes nothing.
void SCHDSUPP(std::string_view title, std::int16_t longterm);

}  // namespace ts
