#include "platform/bar_menu.h"

#include "console_fixture.h"
#include "platform/screen.h"

namespace ts {
namespace {

using BarMenuTest = ConsoleTest;

TEST_F(BarMenuTest, KeysMoveTheBarOrEndTheMenu) {
  struct Case {
    std::string_view keys;
    int start;
    int selection;
    int key;
  };
  const Case cases[] = {
      {"{Down}{Down}{Enter}", 1, 3, 13},
      {"{Up}{Enter}", 1, 3, 13},  // wraps to the last item
      {"{Down}{Down}{Down}{Enter}", 1, 1, 13},
      {"{End}{Home}{Down}{Esc}", 7, 2, 27},  // a selection outside the items opens on item 1
      {"2", 1, 2, '2'},                      // a digit of an item moves the bar and ends
      {"{Down}4", 1, 2, '4'},                // no item 4: the bar stays
      {"{F3}", 2, 2, -61},
      {"{Alt-D}", 1, 1, -32},
  };
  for (const Case& c : cases) {
    reset_screen();
    script(c.keys);
    BarMenu menu{3, 10, 20, 30, 2, 0x1F, 0x70};
    int selection = c.start;
    EXPECT_EQ(BARMENU(menu, selection), c.key) << c.keys;
    EXPECT_EQ(selection, c.selection) << c.keys;
    for (int item = 1; item <= 3; ++item) {
      const std::uint8_t want = item == c.selection ? 0x70 : 0x1F;
      EXPECT_EQ(screen().cell(10 + (item - 1) * 2, 20).attr, want) << c.keys << " item " << item;
      EXPECT_EQ(screen().cell(10 + (item - 1) * 2, 49).attr, want);
      EXPECT_EQ(screen().cell(10 + (item - 1) * 2, 50).attr, kDefaultAttr);
    }
    EXPECT_EQ(screen().cell(11, 20).attr, kDefaultAttr);  // rows between items untouched
  }
}

}  // namespace
}  // namespace ts
