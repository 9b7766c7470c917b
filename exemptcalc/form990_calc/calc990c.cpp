#include <array>
#include <cstdint>

#include "exemptcalc/form990_calc/form990_calc.h"
#include "platform/number_text.h"

namespace ts {
namespace {

constexpr std::int32_t kFirstInstallmentCell = 395;
constexpr std::int32_t kInstallmentCount = 4;

// The number in a method field, as it stands (2.5 is no method); no number gives 0.
std::int32_t method_of(int file, std::int32_t field) {
  const double m = field_number(file, field);
  return m >= 1 && m <= 5 && m == static_cast<double>(static_cast<std::int32_t>(m))
             ? static_cast<std::int32_t>(m)
             : 0;
}

Amount& installment(Form990Results& c, std::int32_t i) {
  return c(kFirstInstallmentCell + i);
}

// The credit applied to the four installments by method a (field 2235).
void apply_credit(Form990Results& c, Amount credit, std::int32_t a) {
  if (a == 2 || a == 5) {
    Amount r = credit;
    for (std::int32_t i = 0; i < kInstallmentCount; ++i) {
      Amount& x = installment(c, i);
      if (x >= r) {
        x -= r;
        r = Amount();
      } else {
        r -= x;
        x = Amount();
      }
    }
  } else if (a == 3) {
    Amount& x = installment(c, 0);
    x = x < credit ? Amount() : x - credit;
  } else if (a == 4) {
    const Amount share(whole(credit) / kInstallmentCount);
    for (std::int32_t i = kInstallmentCount - 1; i >= 0; --i) {
      Amount& x = installment(c, i);
      x -= share;
      if (x < Amount()) x = Amount();
    }
  }
}

// Each installment above 0 raised until its whole-number value is a multiple of the unit. A unit
// below 1 gives no multiple: the installments are left as they are.
void round_up(Form990Results& c, Amount unit_amount) {
  const std::int64_t unit = whole(unit_amount);
  if (unit < 1) return;
  for (std::int32_t i = 0; i < kInstallmentCount; ++i) {
    Amount& x = installment(c, i);
    if (x <= Amount()) continue;
    const std::int64_t w = whole(x);
    const std::int64_t rest = ((w % unit) + unit) % unit;
    if (rest != 0) x += Amount(unit - rest);
  }
}

}  // namespace

void CALC990C(int file, Amount tax, Amount overpayment, Amount& credit, std::int16_t method_field,
              Form990Results& results) {
  Form990Results& c = results;
  for (std::int32_t i = 391; i <= 398; ++i) c(i) = Amount();

  switch (method_of(file, method_field)) {
    case 1:
      credit = Amount();
      break;
    case 2:
    case 3:
    case 4:
      credit = overpayment;
      break;
    case 5: {
      const Amount entered = field_amount(file, method_field + 1);
      credit = entered >= overpayment ? overpayment : entered;
      break;
    }
    default:
      break;
  }
  if (method_field < 2000) return;

  // The estimated-tax method is the field's number rounded to a whole number.
  const std::int32_t k = whole(field_number(file, 2226));
  if (k == 1) {
    c(392) = tax;
  } else if (k == 2) {
    c(392) = field_amount(file, 2227) + tax;
  } else if (k == 3) {
    c(392) = overpayment;
  } else if (k == 4) {
    c(392) = Amount();
  } else if (k == 5) {
    c(391) = field_amount(file, 2228) + field_amount(file, 2229) + field_amount(file, 2230) +
             field_amount(file, 2231);
    c(392) = c(391);
  } else {
    return;
  }
  c(393) = credit;
  c(394) = c(392) - field_amount(file, 2232);

  if (k == 5) {
    for (std::int32_t i = 0; i < kInstallmentCount; ++i)
      installment(c, i) = field_amount(file, 2228 + i);
  } else {
    const std::int32_t q = whole(c(394)) / kInstallmentCount;
    for (std::int32_t i = 0; i < kInstallmentCount; ++i) installment(c, i) = Amount(q);
    installment(c, kInstallmentCount - 1) += c(394) - Amount(q) * Amount(kInstallmentCount);
  }

  if (c(393) > Amount()) apply_credit(c, c(393), method_of(file, 2235));
  if (field_filled(file, 2233)) round_up(c, field_amount(file, 2233));
}

}  // namespace ts
