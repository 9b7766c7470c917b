// The pages of the first Form 990-family page loader that fill their print values: each routine
// is the arm of one page of one form code (see programs/loaders990/n00murk1.cpp).
#pragma once

namespace ts {

// Form 990-T page 1: the tax period, the organisation's kind and the first amounts, the
// itemised-list statements of screens NT2 to NT4 and the numbered lists 25 to 49 and 61 to 63.
void form990t_page1();
// Form 990-T page 2: the answers of the tax and the other-information part, and the accounting
// method in words. Writes no statements.
void form990t_page2();
// Form 990-T page 4: the end of the form's statements.
void form990t_page4();

// "CVR": as the Form 1041 cover page, each line centred on the whole part of half its free width.
void form990_cover_page();

// The estimated-tax vouchers ("41ES", "41ST", "1041EST", "1041ESP"): the tax period, fields 44
// (page 1) and 4, 11 and 18 (page 2).
void voucher_page1();
void voucher_page2();

}  // namespace ts
