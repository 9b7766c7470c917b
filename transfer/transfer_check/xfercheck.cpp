#include "transfer/transfer_check/transfer_check.h"

namespace ts {

void XFERCHECK(std::int16_t& /*result*/, std::string_view /*from_dir*/, std::string_view /*to_dir*/,
               ClientMarks& /*marks*/, ClientList& /*list*/) {}

}  // namespace ts
