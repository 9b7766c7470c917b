#include "programs/statements/f00murk1.h"

namespace ts {

std::span<const FormArm> f00murk1_forms() {
  // Codes whose pages are not filled yet keep their place in the order.
  static constexpr FormArm kForms[] = {
      {"1041", {}}, {"41K1", {}}, {"41ES", {}},   {"41J", {}}, {"41T", {}},
      {"BCVR", {}}, {"CVR", {}},  {"1041ES", {}}, {"LET", {}},
  };
  return kForms;
}

void F00MURK1_main() {
  run_page_loader(f00murk1_forms());
}

}  // namespace ts
