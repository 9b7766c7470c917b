/*
 * Checks that script text turns into keys and waits, that malformed text is refused, and that keys
 * written as text read back unchanged. Most checks go through keys_of, which parses a script and
 * keeps just its keys.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

// Waits are dropped from the result. A parse error is reported with EXPECT, because gtest's ASSERT
// macros cannot be used in a function that returns a value.
std::vector<Key> keys_of(std::string_view text) {
  ParsedScript p = parse_key_script(text);
  EXPECT_TRUE(p.ok()) << p.error;
  std::vector<Key> keys;
  for (const ScriptItem& i : p.items)
    if (i.kind == ScriptItem::Kind::kKey) keys.push_back(i.key);
  return keys;
}

TEST(KeyScriptTest, TokensGiveTheirKeys) {
  struct Case {
    std::string_view text;
    Key key;
  };
  // Token names ignore case. An opening brace is doubled to stand for itself, a closing one is
  // not, and the root sign becomes byte 251 of code page 437.
  const Case cases[] = {
      {"{Enter}", Key::ch(13)},      {"{esc}", Key::ch(27)},      {"{Tab}", Key::ch(9)},
      {"{Shift-Tab}", Key::ext(15)}, {"{Backspace}", Key::ch(8)}, {"{Up}", Key::ext(72)},
      {"{Down}", Key::ext(80)},      {"{Left}", Key::ext(75)},    {"{Right}", Key::ext(77)},
      {"{PgUp}", Key::ext(73)},      {"{PgDn}", Key::ext(81)},    {"{Home}", Key::ext(71)},
      {"{End}", Key::ext(79)},       {"{Ins}", Key::ext(82)},     {"{Del}", Key::ext(83)},
      {"{F1}", Key::ext(59)},        {"{F10}", Key::ext(68)},     {"{Alt-D}", Key::ext(32)},
      {"{Alt-C}", Key::ext(46)},     {"{alt-p}", Key::ext(25)},   {"{Alt-Q}", Key::ext(16)},
      {"{Alt-F10}", Key::ext(113)},  {"{Ctrl-Y}", Key::ch(25)},   {"{{", Key::ch('{')},
      {"}", Key::ch('}')},           {"\u221A", Key::ch(251)},    {"{Scan 38}", Key::ext(38)},
      {"{Char 0}", Key::ch(0)},
  };
  for (const Case& c : cases) {
    const auto keys = keys_of(c.text);
    ASSERT_EQ(keys.size(), 1u) << c.text;
    EXPECT_EQ(keys[0], c.key) << c.text;
  }
  // The raw line break gives no key, so the four are a, b, Enter and c.
  EXPECT_EQ(keys_of("ab\r\n{Enter}c").size(), 4u);
}

TEST(KeyScriptTest, WaitsAndErrors) {
  ParsedScript p = parse_key_script("x{Wait 5}{Wait 0.5}");
  ASSERT_TRUE(p.ok());
  ASSERT_EQ(p.items.size(), 3u);
  EXPECT_EQ(p.items[1].kind, ScriptItem::Kind::kWait);
  EXPECT_DOUBLE_EQ(p.items[1].seconds, 5);
  EXPECT_DOUBLE_EQ(p.items[2].seconds, 0.5);
  // Among these are a wait one second longer than a day, a scan code that does not fit a byte,
  // broken UTF-8 and a character outside the code page.
  for (std::string_view bad :
       {"{Enter", "{F11}", "{Wait}", "{Wait -1}", "{Wait 86401}",
        "{Wait 1000000000000000000000000000000}", "{Alt-1}", "{Scan 256}", "\xFF", "\u4E00"})
    EXPECT_FALSE(parse_key_script(bad).ok()) << bad;
}

TEST(KeyScriptTest, FormatReadsBackAsTheSameKeys) {
  std::vector<Key> keys;
  // The counters are int because a byte would wrap at 255 and the loop would not end.
  for (int c = 0; c < 256; ++c) keys.push_back(Key::ch(static_cast<std::uint8_t>(c)));
  for (int s = 0; s < 256; ++s) keys.push_back(Key::ext(static_cast<std::uint8_t>(s)));
  const std::string text = format_key_script(keys);
  EXPECT_EQ(keys_of(text), keys);
  EXPECT_EQ(format_key_script(std::vector<Key>{Key::ch('a'), Key::ext(80), Key::ch(27)}),
            "a{Down}{Esc}");
}

}  // namespace
}  // namespace ts
