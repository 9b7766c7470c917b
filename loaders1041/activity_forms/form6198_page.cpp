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

void compute_cells() {
  StateBlock& s = state();
  const auto cell = [&s](int n) -> Amount& { return s.AMOUNTS(n); };
  for (int n = 4286; n <= 4300; ++n) cell(n) = Amount();
  std::int16_t step = 1;
  SUMVARS(cell(4286), "D", 1105, 1108, step);
  cell(4286) -= tvd(1109);
  if (std::string_view(s.TVA(290)).front() == 'Y') cell(4286) += val_amount(s.TVC(299));
  if (is_filled(s.TVD(1110)) || is_filled(s.TVD(1111)) || is_filled(s.TVD(1112))) {
    cell(4287) = tvd(1110) + tvd(1111);
    cell(4288) = cell(4287) - tvd(1112);
    cell(4289) = POSDIFF(cell(4287), tvd(1112));
  }
  if (ISYES(s.TVA(291))) {
    cell(4291) = tvd(1116);
  } else {
    cell(4290) = tvd(1113) + tvd(1114);
    cell(4291) = POSDIFF(cell(4290), tvd(1115));
  }
  cell(4292) = tvd(1117) + cell(4291);
  cell(4293) = cell(4292) - tvd(1034);
  cell(4294) = POSDIFF(cell(4292), tvd(1034));
  cell(4295) = std::max(cell(4289), cell(4294));
  if (cell(4295) <= Amount()) {
    cell(4295) = Amount();
    cell(4296) = Amount();
  } else if (cell(4286) < Amount()) {
    cell(4296) = std::min(magnitude(cell(4286)), cell(4295));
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
  for (const CellField& c : kCells) put_field(c.field, decimal_text(s.AMOUNTS(c.cell)));
  SUPPLIST("F6198", 0, 0, 9);
}

}  // namespace ts
