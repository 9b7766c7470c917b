// Form 6252, installment sale income (CALC625B): the lines of one sale computed into a block of
// 21 amount cells (SALE6252), the accumulation over every sale of the return (SALES6252), and the
// Form 6252 page of the third Form 1041 page loader ("6252"). The computation serves the return
// types C, S, P and F through one table of typed-value and cell bases.
#pragma once

#include <cstdint>
#include <optional>

namespace ts {

// The bases of a return type: a the first flag (TVA), c the first date (TVC), d the first amount
// (TVD), b the first cell of the block; the last cell SALES6252 clears, cell X (set to 0 by
// SALES6252), the instance slot of the sales and cell Y (the accumulation of the sales that count
// in it; kept by SALES6252 for type "F").
struct InstallmentBases {
  char type;
  std::int16_t a, c, d, b, last, cell_x;
  std::int16_t slot;
  std::int16_t cell_y;
  // The two amounts of the related-party part whose smaller counts: d + 9 and d + 10, for type
  // "F" 1299 and 1300.
  std::int16_t related1, related2;
};

// The bases of RETTYPE; none for another type.
std::optional<InstallmentBases> installment_bases();

// SALE6252: the current sale as the typed values stand, into cells b to b + 20 (cells b to
// last - 6 cleared first). Nothing for a return type without bases.
void SALE6252();

// SALES6252: SALE6252 over every sale of the type's slot (the count drops a partial record),
// adding each sale's installment income into the accumulator cells b + 21 to b + 26 by its code
// and into cell Y; cells b to last and X cleared first, and Y unless the type is "F". Without the
// slot's data file only the cells are cleared.
void SALES6252();

// Form 6252 page 1: the related-party and exception boxes, SALE6252 on the current sale and its
// cells printed, then the itemised list of screen "F62522".
void form6252_page();

}  // namespace ts
