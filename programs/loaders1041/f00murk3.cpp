/*
 * Supplies the form table of another page loader, built from page arrays and passed whole to
 * run_page_loader. The page number in an arm is the one within its code, not always the one on the
 * form. An arm may hold a null function, so code that walks the table must test for it before
 * calling.
 */
#include "programs/loaders1041/f00murk3.h"

#include "loaders1041/activity_forms/activity_forms.h"
#include "loaders1041/business_property/business_property.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "loaders1041/information_forms/information_forms.h"
#include "loaders1041/installment_sales/installment_sales.h"

namespace ts {

namespace {

// Pages 2 and 3 of Form 8582 are known and fill nothing.
constexpr PageArm kForm8582[] = {{1, form8582_page}, {2, nullptr}, {3, nullptr}};
// Form 8582-CR has its own code, 85CR, apart from 8582, and unlike that form it fills its second
// page.
constexpr PageArm kForm8582Cr[] = {{1, form8582cr_page1}, {2, form8582cr_page2}};
constexpr PageArm kForm8801[] = {{1, form8801_page}};
constexpr PageArm kForm4952[] = {{1, form4952_page}};
constexpr PageArm kForm8271[] = {{1, form8271_page}};
constexpr PageArm kForm6198[] = {{1, form6198_page}};
constexpr PageArm kForm4835[] = {{1, form4835_page}};
constexpr PageArm kForeignAccounts[] = {{1, foreign_accounts_page}};
constexpr PageArm kForm8822[] = {{1, form8822_page}};
constexpr PageArm kForm8736[] = {{1, form8736_page}};
constexpr PageArm kForm8800[] = {{1, form8800_page}};
constexpr PageArm kForm6252[] = {{1, form6252_page}};
constexpr PageArm kForm4797Page1[] = {{1, form4797_page1}};
// Page 2 of Form 4797 is page 1 of the code 4797B; 4797A holds the form's first page.
constexpr PageArm kForm4797Page2[] = {{1, form4797_page2}};
constexpr PageArm kForm4562[] = {{1, form4562_page1}, {2, form4562_page2}};
// One function serves the schedules whatever the page number, so they need no arm per page.
constexpr PageArm kSchedules[] = {{kEveryPage, depreciation_schedules_page}};

}  // namespace

std::span<const FormArm> f00murk3_forms() {
  // Codes whose pages are not filled yet keep their place in the order.
  static constexpr FormArm kForms[] = {
      {"90221", kForeignAccounts}, {"8822", kForm8822},       {"85CR", kForm8582Cr},
      {"6198", kForm6198},         {"4835", kForm4835},       {"8801", kForm8801},
      {"8736", kForm8736},         {"8582", kForm8582},       {"6252", kForm6252},
      {"4952", kForm4952},         {"8800", kForm8800},       {"8271", kForm8271},
      {"4797A", kForm4797Page1},   {"4797B", kForm4797Page2}, {"4562", kForm4562},
      {"DEPRE", kSchedules},
  };
  // Callers get a view of static storage, valid for the whole program.
  return kForms;
}

void F00MURK3_main() {
  run_page_loader(f00murk3_forms());
}

}  // namespace ts
