/*
 * Passes the cover page and the two voucher pages to shared routines, choosing only the centring
 * or the tax-period kind.
 */
#include "loaders990/n00murk1_pages.h"
#include "loaders990/page_operations.h"
#include "statements/form1041_pages.h"

namespace ts {

void form990_cover_page() {
  centred_cover_page(CoverCentring::whole_part);
}

void voucher_page1() {
  TAXPERIOD(TaxPeriodKind::voucher_page1);
}

void voucher_page2() {
  TAXPERIOD(TaxPeriodKind::voucher_page2);
}

}  // namespace ts
