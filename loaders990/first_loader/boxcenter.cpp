#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "platform/integers.h"

namespace ts {

void BOXCENTER(std::int16_t field) {
  std::string& value = state().FLDVAL(field);
  if (value.size() > 3) return;  // not a check box: left as it is
  const std::int16_t pad = CINT((3.0 - static_cast<double>(value.size())) / 2.0);
  value.insert(0, static_cast<std::size_t>(pad), '\xFF');
}

}  // namespace ts
