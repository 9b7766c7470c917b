#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/state_block.h"

namespace ts {

namespace {

// The cells and fields of one return type's extension request.
struct Extension {
  int flag;          // TVA: the request, when it begins with "Y"
  int t;             // TVD(t) .. TVD(t + 5): the entered lines
  int b;             // AMOUNTS(b) .. AMOUNTS(b + 8): the lines of the form
  int credit_field;  // the entered line of b + 6
};

struct Fallbacks {
  Amount tax, first_credit, payments, further_credit, fuel_credit;
};

void request(const Extension& x, const Fallbacks& f, char type) {
  const int b = x.b;
  clear_amounts(b, b + 8);
  if (!field('A', x.flag).starts_with('Y')) return;

  amt(b) = entered_or(x.t, f.tax);
  amt(b + 1) = entered_or(x.t + 1, f.first_credit);
  amt(b + 2) = entered_or(x.t + 2, f.payments);
  amt(b + 3) = tvd(x.t + 3);
  // A refund above the credit and the payments leaves this line negative.
  amt(b + 4) = amt(b + 1) - amt(b + 3) + amt(b + 2);
  amt(b + 5) = f.further_credit;
  // This line is taken only when it is not 0: an entered 0 takes the fuel credit.
  const Amount credit = tvd(x.credit_field);
  amt(b + 6) = credit.is_zero() ? f.fuel_credit : credit;
  amt(b + 7) = amt(b + 4) + amt(b + 5) + amt(b + 6);
  amt(b + 8) = amt(b) - amt(b + 7);
  if (amt(b + 8) < Amount()) {
    amt(b + 8) = Amount();
    if (type == 'N') amt(738) = Amount(1);  // overpaid
  }
}

}  // namespace

void CALC7004() {
  const std::string& rettype = state().RETTYPE;
  const char type = rettype.empty() ? ' ' : rettype.front();
  switch (type) {
    case 'C':
      request({99, 411, 760, 416},
              {amt(21), tvd(28), tvd_sum(29, 32), entered_or(415, tvd(35)), amt(483)}, type);
      break;
    case 'S':
      request({90, 445, 584, 449}, {amt(16), tvd(444), tvd_sum(28, 31), Amount(), amt(383)}, type);
      break;
    case 'N':
      if (!field('A', 113).starts_with('1')) {
        clear_amounts(1031, 1039);
        return;
      }
      amt(738) = Amount();
      request({261, 1798, 1031, 1803},
              {amt(199), tvd(853), tvd_sum(854, 857), tvd(1802), tvd(1803)}, type);
      break;
    default:
      break;
  }
}

}  // namespace ts
