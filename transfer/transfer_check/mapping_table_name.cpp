/*
 * Names a return type's mapping table and checks the form of client IDs.
 */
#include "common/state_block.h"
#include "transfer/transfer_check/transfer_check.h"

namespace ts {

std::string mapping_table_name(char type) {
  return "QRXPY" + std::string(1, type) + state().TAXYEAR + ".DAT";
}

bool valid_client_id(std::string_view id) {
  // Comes first because the lines below index up to id[7].
  if (id.size() != 8) return false;
  for (std::size_t k = 0; k < 7; ++k)
    if (id[k] < '0' || id[k] > '9') return false;
  return std::string_view("CSPFNB").find(id[7]) != std::string_view::npos;
}

}  // namespace ts
