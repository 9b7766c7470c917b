#include "programs/loaders1041/f00murk2.h"

#include "loaders1041/business_schedules/business_schedules.h"
#include "loaders1041/schedule_e/schedule_e.h"

namespace ts {

namespace {

constexpr PageArm kScheduleC[] = {{1, schedule_c_page1}, {2, schedule_c_page2}};
constexpr PageArm kScheduleD[] = {{1, schedule_d_page1}, {2, schedule_d_page2}};
constexpr PageArm kScheduleCEZ[] = {{1, schedule_cez_page1}};
constexpr PageArm kScheduleEPage1[] = {{1, schedule_e_page1}};
constexpr PageArm kScheduleEPage2[] = {{1, schedule_e_page2}};

}  // namespace

std::span<const FormArm> f00murk2_forms() {
  // Codes whose pages are not filled yet keep their place in the order.
  static constexpr FormArm kForms[] = {
      {"2848", {}},
      {"SCHC", kScheduleC},
      {"41D", kScheduleD},
      {"GT1", {}},
      {"SCHEC", kScheduleEPage2},
      {"SCHF", {}},
      {"SCHEB", kScheduleEPage1},
      {"3800", {}},
      {"2758", {}},
      {"2210F", {}},
      {"2210", {}},
      {"CEZ", kScheduleCEZ},
      {"SCHEA", {}},
  };
  return kForms;
}

void F00MURK2_main() {
  run_page_loader(f00murk2_forms());
}

}  // namespace ts
