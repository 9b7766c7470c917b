/*
 * Ties each form code to its pages and the routine that fills each one, and hands the table to the
 * shared page loader, which does the rest.
 */
#include "programs/statements/f00murk1.h"

#include "statements/form1041_pages/form1041_pages.h"

namespace ts {

namespace {

constexpr PageArm kForm1041[] = {
    {1, form1041_page1}, {2, form1041_page2}, {3, form1041_page3}, {4, form1041_page4}};
constexpr PageArm kScheduleK1[] = {{1, k1_page1}, {2, k1_page2}};
// Two codes, "41ES" and "1041ES", share these pages, so a change here affects both.
constexpr PageArm kVouchers[] = {{1, estimated_tax_page1}, {2, estimated_tax_page2}};
constexpr PageArm kScheduleJ[] = {{1, schedule_j_page1}, {2, schedule_j_page2}};
constexpr PageArm kForm1041T[] = {{1, form1041t_page1}};
constexpr PageArm kBusinessCover[] = {{1, business_cover_page}};
constexpr PageArm kCover[] = {{1, cover_page}};

}  // namespace

std::span<const FormArm> f00murk1_forms() {
  // Codes whose pages are not filled yet keep their place in the order.
  static constexpr FormArm kForms[] = {
      {"1041", kForm1041}, {"41K1", kScheduleK1}, {"41ES", kVouchers},
      {"41J", kScheduleJ}, {"41T", kForm1041T},   {"BCVR", kBusinessCover},
      {"CVR", kCover},     {"1041ES", kVouchers}, {"LET", {}},
  };
  return kForms;
}

void F00MURK1_main() {
  run_page_loader(f00murk1_forms());
}

}  // namespace ts
