/*
 * Ties form codes to the functions that fill their pages and hands that table to run_page_loader.
 * A PageArm pairs a page number with a function, and a FormArm pairs a code with its array of
 * PageArms. Adding a page means extending the form's array; adding a form also needs a row in
 * kForms.
 */
#include "programs/loaders1041/f00murk2.h"

#include "loaders1041/business_schedules/business_schedules.h"
#include "loaders1041/grantor_letter/grantor_letter.h"
#include "loaders1041/schedule_e/schedule_e.h"
#include "loaders1041/small_forms/small_forms.h"

namespace ts {

namespace {

constexpr PageArm kScheduleC[] = {{1, schedule_c_page1}, {2, schedule_c_page2}};
constexpr PageArm kScheduleD[] = {{1, schedule_d_page1}, {2, schedule_d_page2}};
constexpr PageArm kScheduleCEZ[] = {{1, schedule_cez_page1}};
constexpr PageArm kGrantorLetter[] = {{1, grantor_letter_page1}, {2, grantor_letter_page2}};
constexpr PageArm kScheduleF[] = {{1, schedule_f_page1}, {2, schedule_f_page2}};
constexpr PageArm kForm2848[] = {{1, form2848_page1}, {2, form2848_page2}};
constexpr PageArm kForm3800[] = {{1, form3800_page1}};
constexpr PageArm kForm2758[] = {{1, fiduciary_form2758_page1}};
constexpr PageArm kForm2210F[] = {{1, form2210f_page1}};
constexpr PageArm kForm2210[] = {{1, form2210_page1}, {2, form2210_page2}, {3, form2210_page3}};
constexpr PageArm kScheduleA[] = {{1, schedule_a_page1}};
// The two Schedule E pages go by separate codes, SCHEB and SCHEC, so each function stands as page
// 1 of its own code.
constexpr PageArm kScheduleEPage1[] = {{1, schedule_e_page1}};
constexpr PageArm kScheduleEPage2[] = {{1, schedule_e_page2}};

}  // namespace

std::span<const FormArm> f00murk2_forms() {
  static constexpr FormArm kForms[] = {
      {"2848", kForm2848},        {"SCHC", kScheduleC},       {"41D", kScheduleD},
      {"GT1", kGrantorLetter},    {"SCHEC", kScheduleEPage2}, {"SCHF", kScheduleF},
      {"SCHEB", kScheduleEPage1}, {"3800", kForm3800},        {"2758", kForm2758},
      {"2210F", kForm2210F},      {"2210", kForm2210},        {"CEZ", kScheduleCEZ},
      {"SCHEA", kScheduleA},
  };
  // The span only points at the table, which is static so that it outlives the call.
  return kForms;
}

void F00MURK2_main() {
  run_page_loader(f00murk2_forms());
}

}  // namespace ts
