// An entry of list 54, the property sales, and the walk over them.
#include <algorithm>

#include "common/dates.h"
#include "common/overflow_file.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "loaders1041/business_property/business_property.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

bool PropertySale::has_kind() const {
  const std::string k = kind();
  return k == "45" || k == "50" || k == "52" || k == "54" || k == "55";
}

bool PropertySale::traded() const {
  return UCASE(TRIM(price_text())) == "TRADED";
}

// Position 70 holds a depreciation only for kind "45"; for the other kinds it is the recapture
// amount, so it must not be read here for them.
std::string PropertySale::depreciation_text() const {
  const std::string override = record_.field(70, 7);
  if (kind() == "45" && is_filled(override)) return override;
  return record_.field(53, 7);
}

bool PropertySale::long_term() const {
  // Position 70 is a holding code only when there is no recapture kind. A code "L" or "S" then
  // wins over the dates.
  if (!has_kind()) {
    const char code = record_.field(70, 1).front();
    if (code == 'L') return true;
    if (code == 'S') return false;
  }
  const std::string from = acquired();
  const std::string to = sold();
  if (!is_filled(from) || !is_filled(to)) return true;
  // Exactly 365 days is still short-term; 366 is the first long-term count.
  return DAYSBETWEEN(from, to) > 365;
}

Amount PropertySale::price() const {
  return val_amount(price_text());
}

Amount PropertySale::cost() const {
  return val_amount(cost_text());
}

Amount PropertySale::depreciation() const {
  return val_amount(depreciation_text());
}

// A price of 10000, a cost of 12000 and depreciation of 5000 give a gain of 3000. A negative
// result is a loss.
Amount PropertySale::gain() const {
  return price() - cost() + depreciation();
}

Amount PropertySale::recapture() const {
  return val_amount(record_.field(70, 7));
}

Amount PropertySale::further() const {
  return val_amount(record_.field(84, 7));
}

std::int32_t PropertySale::percentage() const {
  // The limit applies after the rounding, and only at the upper end: 150 becomes 100.
  return std::min<std::int32_t>(CLNG(VAL(record_.field(77, 7))), 100);
}

void walk_property_sales(const std::function<bool(const PropertySale&)>& visit) {
  const std::string name = list_file_name();
  if (!file_exists(name)) return;
  // LEFIRST is read from the list table, so the table has to be loaded first.
  POPINP3();
  const std::int32_t first = state().LISTTAB(kPropertySaleList).LEFIRST;
  if (first <= 0) return;
  OverflowFile file(name);
  // Each visit gets a temporary PropertySale with its own copy of the record. It ends with the
  // call, so a visitor must not keep a reference to it.
  file.walk(kPropertySaleList, first,
            [&visit](std::int32_t, OVFREC& entry) { return visit(PropertySale(entry)); });
  file.close();
}

}  // namespace ts
