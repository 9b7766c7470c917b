/*
 * Tables tie each form code to its pages and the routine that fills each one. The main routine
 * hands them to the page loader on channel 1 and then starts the forms renderer.
 */
#include "programs/loaders990/n00murk2.h"

#include "common/state_block.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/runner.h"

namespace ts {

namespace {

constexpr PageArm kForm2758[] = {{1, form2758_page1}};
constexpr PageArm kForm2220[] = {{1, form2220_page1}, {2, form2220_page2}};
constexpr PageArm kForm222T[] = {{1, form222t_page1}, {2, form222t_page2}};
constexpr PageArm kForm8822[] = {{1, form8822_page1}};
constexpr PageArm kForm4562[] = {{1, form990_4562_page1}, {2, form990_4562_page2}};
constexpr PageArm kSchedules[] = {{kEveryPage, depreciation_schedules}};
constexpr PageArm kForm7004[] = {{1, form7004_page1}};

}  // namespace

std::span<const FormArm> n00murk2_forms() {
  // Static, because the returned span only points at the table and must outlive the call.
  static constexpr FormArm kForms[] = {
      {"2758", kForm2758}, {"2220", kForm2220},   {"222T", kForm222T}, {"8822", kForm8822},
      {"4562", kForm4562}, {"DEPRE", kSchedules}, {"7004", kForm7004},
  };
  return kForms;
}

void N00MURK2_main() {
  state().CHANNEL = 1;
  LOADPAGE(n00murk2_forms());
  start_program("Dravolin.exe");
}

}  // namespace ts
