// Form 6252 page 1, the current installment sale of a Form 1041 return.
#include <string_view>

#include "common/state_block.h"
#include "loaders1041/installment_sales/installment_sales.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

// Print fields and the cells they show.
struct CellField {
  std::int16_t field;
  std::int16_t cell;
};
// These are cells 661 to 681, the type "F" block that SALE6252 fills. Cell 670 is left out because
// it holds a fraction and is printed as a percentage below.
constexpr CellField kCells[] = {
    {12, 661}, {15, 662}, {17, 663}, {18, 664}, {19, 665}, {20, 666}, {21, 667},
    {22, 668}, {23, 669}, {25, 671}, {27, 672}, {29, 673}, {30, 674}, {31, 675},
    {44, 676}, {45, 677}, {46, 678}, {47, 679}, {48, 680}, {49, 681},
};

}  // namespace

void form6252_page() {
  StateBlock& s = state();
  if (std::string_view(s.TVA(219)) == "Y") {
    mark_field(6);
    XBOXYES(s.TVA(222), 8, 9);
    XBOXYES(s.TVA(223), 34, 35);
  } else {
    mark_field(7);
  }
  const std::string_view exception = s.TVA(224);
  constexpr int kExceptionBoxes[] = {36, 38, 39, 40, 41};
  // Exception code 3, for example, marks field 39, the third entry of the table.
  for (int e = 1; e <= 5; ++e)
    if (exception == decimal_text(e)) mark_field(kExceptionBoxes[e - 1]);
  if (exception != " ")
    for (int n = 42; n <= 49; ++n) s.FLDVAL(n).clear();

  // Must run before the loop below, which prints the cells it computes.
  SALE6252();
  for (const CellField& c : kCells) s.FLDVAL(c.field) = decimal_text(s.AMOUNTS(c.cell));
  // A stored fraction of 0.25 prints as 25.
  s.FLDVAL(24) = decimal_text(s.AMOUNTS(670) * Amount(100));
  // Typed amounts 1145 and 1146 are printed directly, because SALE6252 adds them into sums without
  // giving them cells of their own.
  s.FLDVAL(26) = decimal_text(val_amount(s.TVD(1145)));
  s.FLDVAL(28) = decimal_text(val_amount(s.TVD(1146)));
  const std::string_view sold_how = s.TVA(220);
  // Under codes 1 and 2 SALE6252 does not subtract cell 674, so its field is blanked. This has to
  // follow the loop that filled it.
  if (sold_how == "1" || sold_how == "2") s.FLDVAL(30).clear();
  SUPPLIST("F62522", 0, 0, 2);
}

}  // namespace ts
