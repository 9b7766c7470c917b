// Form 6198, at-risk limitations of the copy's activity.
#include <algorithm>

#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "loaders1041/activity_forms/activity_forms.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

struct CellField {
  std::int16_t field;
  std::int16_t cell;
};
constexpr CellField kCells[] = {{11, 4286}, {14, 4287}, {16, 4288}, {17, 4289},
                                {20, 4290}, {23, 4291}, {28, 4292}, {32, 4293},
                                {33, 4294}, {34, 4295}, {35, 4296}};

Amount tvd(int i) {
  return val_amount(state().TVD(i));
}

Amount magnitude(Amount value) {
  return value < Amount() ? -value : value;
}

// Two routes lead to an amount at risk: cells 4287 to 4289, and cells 4290 to 4294. The larger
// result goes to 4295 and limits the loss in 4286, giving 4296. Clearing first lets a skipped
// route or branch count as 0.
void compute_cells() {
  StateBlock& s = state();
  for (int n = 4286; n <= 4300; ++n) amount_cell(n) = Amount();
  std::int16_t step = 1;
  SUMVARS(amount_cell(4286), "D", 1105, 1108, step);
  amount_cell(4286) -= tvd(1109);
  if (std::string_view(s.TVA(290)).front() == 'Y') amount_cell(4286) += val_amount(s.TVC(299));
  // One filled entry of the three is enough; with none, 4289 stays 0 and 4295 rests on 4294 alone.
  if (is_filled(s.TVD(1110)) || is_filled(s.TVD(1111)) || is_filled(s.TVD(1112))) {
    amount_cell(4287) = tvd(1110) + tvd(1111);
    amount_cell(4288) = amount_cell(4287) - tvd(1112);
    amount_cell(4289) = POSDIFF(amount_cell(4287), tvd(1112));
  }
  // A yes takes D(1116) as it stands and leaves 4290 at 0.
  if (ISYES(s.TVA(291))) {
    amount_cell(4291) = tvd(1116);
  } else {
    amount_cell(4290) = tvd(1113) + tvd(1114);
    amount_cell(4291) = POSDIFF(amount_cell(4290), tvd(1115));
  }
  amount_cell(4292) = tvd(1117) + amount_cell(4291);
  amount_cell(4293) = amount_cell(4292) - tvd(1034);
  amount_cell(4294) = POSDIFF(amount_cell(4292), tvd(1034));
  amount_cell(4295) = std::max(amount_cell(4289), amount_cell(4294));
  if (amount_cell(4295) <= Amount()) {
    amount_cell(4295) = Amount();
    amount_cell(4296) = Amount();
  } else if (amount_cell(4286) < Amount()) {
    // A loss of 8000 against a limit of 5000 gives 5000, and a loss of 3000 gives 3000; without a
    // loss the cell stays 0.
    amount_cell(4296) = std::min(magnitude(amount_cell(4286)), amount_cell(4295));
  }
}

}  // namespace

void form6198_page() {
  StateBlock& s = state();
  // The marks see cell 4291 as it comes, before the cells are computed again.
  const bool alone = ISYES(s.TVA(291)) != 0;
  if (s.AMOUNTS(4291) > Amount()) mark_field(alone ? 24 : 22);
  if (ISSET(s.TVD(1117))) mark_field(alone ? 27 : 25);
  if (ISSET(s.TVD(1034))) mark_field(alone ? 31 : 29);
  if (is_filled(s.TVC(299)) && ISYES(s.TVA(290))) put_field(7, TRIM(s.TVE(80)));
  compute_cells();
  // Printing has to follow compute_cells, which sets these cells; all eleven are written out, even
  // those a branch left at 0.
  for (const CellField& c : kCells) put_field(c.field, decimal_text(s.AMOUNTS(c.cell)));
  SUPPLIST("F6198", 0, 0, 9);
}

}  // namespace ts
