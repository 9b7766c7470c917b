/*
 * Maps form codes to page functions for the 990 family, its covers and the payment vouchers, and
 * runs the shared page loader over that map. Page numbers are written out in each arm instead of
 * following from its position, so a form can skip pages: the third arm of Form 990-T is page 4.
 * Keep the numbers right when inserting an arm.
 */
#include "programs/loaders990/n00murk1.h"

#include "loaders990/first_loader/first_loader.h"
#include "statements/form1041_pages/form1041_pages.h"

namespace ts {

namespace {

// The pages each form fills.
constexpr PageArm kForm990[] = {{1, form990_page1}, {2, form990_page2}, {3, form990_page3},
                                {4, form990_page4}, {5, form990_page5}, {6, form990_page6}};
// Pages 10 and 11 of Form 990-PF have nothing to fill.
constexpr PageArm kForm990PF[] = {{1, form990pf_page1},  {2, form990pf_page2}, {3, form990pf_page3},
                                  {4, form990pf_page4},  {5, form990pf_page5}, {6, form990pf_page6},
                                  {7, form990pf_page7},  {8, form990pf_page8}, {9, form990pf_page9},
                                  {12, form990pf_page12}};
// Page 3 of Form 990-T has nothing to fill.
constexpr PageArm kForm990T[] = {{1, form990t_page1}, {2, form990t_page2}, {4, form990t_page4}};
constexpr PageArm kForm990EZ[] = {{1, form990ez_page1}, {2, form990ez_page2}};
constexpr PageArm kScheduleA[] = {{1, form990a_page1}, {2, form990a_page2}, {3, form990a_page3},
                                  {4, form990a_page4}, {5, form990a_page5}, {6, form990a_page6}};
constexpr PageArm kBusinessCover[] = {{1, business_cover_page}};
constexpr PageArm kCover[] = {{1, form990_cover_page}};
// Four codes share this array: 41ES, 41ST, 1041EST and 1041ESP. A change here reaches all of them.
constexpr PageArm kVouchers[] = {{1, voucher_page1}, {2, voucher_page2}};

}  // namespace

std::span<const FormArm> n00murk1_forms() {
  static constexpr FormArm kForms[] = {
      {"990", kForm990},    {"90P", kForm990PF},      {"990T", kForm990T},    {"90EZ", kForm990EZ},
      {"990A", kScheduleA}, {"BCVR", kBusinessCover}, {"CVR", kCover},        {"41ES", kVouchers},
      {"41ST", kVouchers},  {"1041EST", kVouchers},   {"1041ESP", kVouchers},
  };
  // The table is static because the returned span holds no copy of the rows.
  return kForms;
}

void N00MURK1_main() {
  run_page_loader(n00murk1_forms());
}

}  // namespace ts
