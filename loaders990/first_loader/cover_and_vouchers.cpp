/*
 * Hands the cover and voucher pages to centred_cover_page and TAXPERIOD, adding only the kind each
 * one needs.
 */
#include "loaders990/first_loader/first_loader.h"
#include "statements/form1041_pages/form1041_pages.h"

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
