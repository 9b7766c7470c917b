#include "transfer/client_transfer/client_transfer.h"

namespace ts {

std::optional<std::string> XFERCLIENT(std::string_view /*from_dir*/, std::string_view /*to_dir*/,
                                      std::string_view old_id, std::string_view new_id) {
  return transfer_new_id(old_id, new_id);
}

}  // namespace ts
