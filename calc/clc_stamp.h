// The recalculation stamp file CLCSTAMP (CLIENTBASE + ".CLC"): one line in the run time's
// delimited form, CLCFLAG as an integer, a comma, and the installation's 32-character stamp
// SETUP(80) in double quotes ("1,\"STAMP...\"" CR LF).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/state_block.h"

namespace ts {

std::string clc_file_name(const StateBlock& s);

// The line written by SAVECLC, line end included.
std::string clc_stamp_text(const StateBlock& s);

struct ClcStamp {
  std::int16_t flag = 0;
  std::string stamp;
};

// Reads a stamp file as the dispatcher does (an integer, then a text). A file that exists but
// is empty or cut short (an item missing, or the stamp's closing quote) reads as flag 0 with
// an empty stamp. std::nullopt when the file does not exist; other failures raise their errors.
std::optional<ClcStamp> read_clc_stamp(std::string_view name);

}  // namespace ts
