#include "calc/list_maintenance/list_maintenance.h"

#include "common/state_block.h"

namespace ts {

Amount put_list_entry(int list, std::string_view description, Amount amount) {
  constexpr std::int16_t kDropZero = -1;
  LOADLIST(static_cast<std::int16_t>(list), description, amount, kDropZero);
  return state().LISTTAB(list).LETOTAL;
}

}  // namespace ts
