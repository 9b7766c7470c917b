/*
 * Names the client's list file; a state code that trims to nothing selects the federal name.
 */
#include "common/state_block.h"
#include "platform/strings.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

std::string list_file_name() {
  const StateBlock& s = state();
  const std::string code = TRIM(s.STATECODE);
  return code.empty() ? s.CLIENTBASE + ".OVF" : s.CLIENTBASE + ".V" + s.STATECODE;
}

}  // namespace ts
