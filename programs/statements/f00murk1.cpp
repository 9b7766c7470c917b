#include "programs/statements/f00murk1.h"

#include "statements/form1041_pages.h"

namespace ts {

namespace {

constexpr PageArm kForm1041[] = {
    {1, form1041_page1}, {2, form1041_page2}, {3, form1041_page3}, {4, form1041_page4}};

}  // namespace

std::span<const FormArm> f00murk1_forms() {
  // Codes whose pages are not filled yet keep their place in the order.
  static constexpr FormArm kForms[] = {
      {"1041", kForm1041}, {"41K1", {}}, {"41ES", {}},   {"41J", {}}, {"41T", {}},
      {"BCVR", {}},        {"CVR", {}},  {"1041ES", {}}, {"LET", {}},
  };
  return kForms;
}

void F00MURK1_main() {
  run_page_loader(f00murk1_forms());
}

}  // namespace ts
