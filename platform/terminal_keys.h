// Keys from the byte stream of an xterm-compatible terminal (tmux included).
//
// decode_terminal_key(bytes) looks at the front of the bytes a terminal sent:
//   - arrows, Home/End, Ins/Del, PgUp/PgDn, F1-F10 (also with Shift, Ctrl or Alt), Shift-Tab in
//     their CSI and SS3 forms; ESC + a letter is Alt and that letter;
//   - DEL (127) is Backspace, LF is Enter; a UTF-8 character becomes its code page 437 byte;
//   - anything else that begins with ESC and is complete is skipped (no key).
// `used` is the number of bytes the result takes; `incomplete` says that the bytes are the
// beginning of a longer sequence: more bytes are needed, or, when none come soon, the first byte
// alone is the key (decode_terminal_key_alone gives that, ESC being the Esc key).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace ts {

struct DecodedKey {
  std::optional<Key> key;
  std::size_t used = 0;
  bool incomplete = false;
};

DecodedKey decode_terminal_key(std::string_view bytes);
DecodedKey decode_terminal_key_alone(std::string_view bytes);

}  // namespace ts
