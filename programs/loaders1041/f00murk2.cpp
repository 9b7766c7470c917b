#include "programs/loaders1041/f00murk2.h"

namespace ts {

std::span<const FormArm> f00murk2_forms() {
  // Codes whose pages are not filled yet keep their place in the order.
  static constexpr FormArm kForms[] = {
      {"2848", {}}, {"SCHC", {}},  {"41D", {}},   {"GT1", {}},  {"SCHEC", {}},
      {"SCHF", {}}, {"SCHEB", {}}, {"3800", {}},  {"2758", {}}, {"2210F", {}},
      {"2210", {}}, {"CEZ", {}},   {"SCHEA", {}},
  };
  return kForms;
}

void F00MURK2_main() {
  run_page_loader(f00murk2_forms());
}

}  // namespace ts
