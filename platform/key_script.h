// Scripted keys for headless runs (the runner's --keys and --keys-file).
//
// Notation (UTF-8 text):
//   a literal character is that key (characters of code page 437 such as "é" or "√" too);
//   line ends (CR, LF) are ignored, so a keys file may be split into lines;
//   "{{" is a literal "{"; a "}" outside a token is literal;
//   {Enter} {Esc} {Tab} {Shift-Tab} {Backspace} {Space}
//   {Up} {Down} {Left} {Right} {PgUp} {PgDn} {Home} {End} {Ins} {Del}
//   {F1} .. {F10}  {Alt-A} .. {Alt-Z}  {Alt-F10}  {Ctrl-A} .. {Ctrl-Z}
//   {Char N}  the character of code N;  {Scan N}  the extended key of scan code N
//   {Wait S}  no key for S virtual seconds (S may have decimals), so a timed wait runs out
// Token names are not case-sensitive.
//
//   parse_key_script(text)   the items in order, or an error text naming the bad token
//   format_key_script(keys)  keys back in this notation (used to keep the key buffer)
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace ts {

struct ScriptItem {
  enum class Kind { kKey, kWait };
  Kind kind = Kind::kKey;
  Key key{};
  double seconds = 0;
  friend bool operator==(const ScriptItem&, const ScriptItem&) = default;
};

struct ParsedScript {
  std::vector<ScriptItem> items;
  std::string error;  // empty when the text was read in full
  bool ok() const { return error.empty(); }
};

// A script holds at most this many keys and waits (a longer one is an error), so that a stray
// file cannot take the memory of the machine.
inline constexpr std::size_t kMaxScriptItems = 1'000'000;

ParsedScript parse_key_script(std::string_view text);
std::string format_key_script(std::span<const Key> keys);

}  // namespace ts
