/*
 * Every call raises run-time error 73, so no total comes back.
 */
#include "calc/list_entries.h"

#include "platform/rt_error.h"

namespace ts {

Amount put_list_entry(int, std::string_view, Amount) {
  raise_error(73, "itemised-list maintenance");
}

}  // namespace ts
