// Form 4562 page 2: Part V, listed property and the vehicles, and Part VI, amortization.
#include <initializer_list>
#include <string>

#include "calc/shared/shared.h"
#include "common/state_block.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

namespace {

bool begins_with(int k, char c) {
  const std::string_view v = state().DEPRVALS(k);
  return !v.empty() && v.front() == c;
}

Amount amount_sum(std::initializer_list<int> fields) {
  Amount total;
  for (const int n : fields) total += val_amount(print_field(n));
  return total;
}

double number_sum(std::initializer_list<int> fields) {
  double total = 0;
  for (const int n : fields) total += VAL(print_field(n));
  return total;
}

void fill_page2() {
  const StateBlock& s = state();
  if (begins_with(68, 'Y')) {
    mark_field(3);
    XBOXYES(s.DEPRVALS(69), 5, 6);
  } else if (begins_with(68, 'N')) {
    mark_field(4);
  }
  for (int n = 7; n <= 57; ++n) put_field(n, deprval(n + 63));
  put_field(58, decimal_text(amount_sum({14, 23, 32, 41, 49, 57})));
  put_field(59, decimal_text(number_sum({15, 24, 33})));
  for (int v = 0; v <= 5; ++v) {
    const int k = 134 + 7 * v;
    put_field(60 + v, deprval(k));
    put_field(66 + v, deprval(k + 1));
    put_field(72 + v, deprval(k + 2));
    put_field(78 + v, deprval(k + 3));
    if (TRIM(print_field(60 + v) + print_field(66 + v) + print_field(72 + v) + print_field(78 + v))
            .empty())
      continue;
    XBOXYES(s.DEPRVALS(k + 4), static_cast<std::int16_t>(84 + 2 * v),
            static_cast<std::int16_t>(85 + 2 * v));
    XBOXYES(s.DEPRVALS(k + 5), static_cast<std::int16_t>(96 + 2 * v),
            static_cast<std::int16_t>(97 + 2 * v));
    XBOXYES(s.DEPRVALS(k + 6), static_cast<std::int16_t>(108 + 2 * v),
            static_cast<std::int16_t>(109 + 2 * v));
  }
  for (int q = 0; q <= 4; ++q) {
    if (ISYES(s.DEPRVALS(176 + q)))
      mark_field(120 + 2 * q);
    else if (begins_with(176 + q, 'N'))
      mark_field(121 + 2 * q);
  }
  for (int n = 130; n <= 142; ++n) put_field(n, deprval(n - 9));
  put_field(143, decimal_text(number_sum({135, 141, 142})));
}

// Nothing on the page but blanks and zeros.
bool page_empty() {
  for (int n = 3; n <= 143; ++n) {
    if (!TRIM(print_field(n)).empty() && print_field(n) != "0") return false;
  }
  return true;
}

}  // namespace

void form4562_page2() {
  StateBlock& s = state();
  if (!depreciation_file_exists()) {
    s.PAGEMARK = -1;
    return;
  }
  {
    DepreciationInputRecord record(DepreciationInputRecord::Values::erased);
    if (!read_copy_activity(record)) {
      s.PAGEMARK = -1;
      return;
    }
    fill_page2();
  }
  if (page_empty()) s.PAGEMARK = -1;
}

}  // namespace ts
