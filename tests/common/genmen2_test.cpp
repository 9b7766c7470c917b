/*
 * Runs GENMEN2 on scripted keys and checks the selection and key it hands back and the colours of
 * its bar. keys() has to come before each call, as it installs the source the menu reads. That
 * source also saves the screen in shots as each key is taken, so the menu can be examined after it
 * has returned.
 */
#include "common/genmen2.h"
#include "msg_support.h"

namespace ts::test {
namespace {

using Genmen2Test = MsgTest;

TEST_F(Genmen2Test, KeysThatEndTheMenu) {
  struct Case {
    const char* script;
    std::int16_t selection;
    std::int16_t key;
  };
  // The function and page keys give their key code less 58: {F3} is 61, so 3, and {PgDn} is 81, so
  // 23. Keys with no item here, such as F4, F7 or 4, leave the menu open.
  for (const Case& c :
       {Case{"{F3}", 3, 61}, Case{"{F1}", 1, 59}, Case{"{F4}{Esc}", 27, 27}, Case{"{F10}", 10, 68},
        Case{"{F9}", 9, 67}, Case{"{PgUp}", 15, 73}, Case{"{PgDn}", 23, 81},
        Case{"4{Down}{Enter}", 2, 13}, Case{"{Down}{Down}{Enter}", 3, 13}, Case{"2", 2, '2'},
        Case{"x{Alt-D}{Enter}", 1, 13}, Case{"{Down}{F7}{Enter}", 2, 13}}) {
    keys(c.script);
    std::int16_t selection = 3;  // the menu opens on item 1 whatever the caller passes
    std::int16_t key = 0;
    GENMEN2("PRINT3", 3, 12, 23, 34, selection, key, 0);
    EXPECT_EQ(selection, c.selection) << c.script;
    EXPECT_EQ(key, c.key) << c.script;
  }
}

TEST_F(Genmen2Test, ReverseFlagExchangesTheAttributes) {
  for (const int reverse : {0, 1}) {
    shots.clear();
    keys("{Enter}");
    std::int16_t selection = 0, key = 0;
    GENMEN2("", 2, 18, 27, 26, selection, key, reverse);
    ASSERT_EQ(shots.size(), 1u);
    const std::uint8_t bar = reverse ? 0x1F : 0x70, normal = reverse ? 0x70 : 0x1F;
    EXPECT_EQ(attr_at(shots[0], 18, 27), bar) << reverse;
    EXPECT_EQ(attr_at(shots[0], 18, 52), bar) << reverse;
    EXPECT_EQ(attr_at(shots[0], 19, 27), normal) << reverse;
    EXPECT_EQ(attr_at(shots[0], 18, 53), kDefaultAttr) << reverse;
  }
}

}  // namespace
}  // namespace ts::test
