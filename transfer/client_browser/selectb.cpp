/*
 * Runs the key loop of the client list: it shows the highlight, waits for a key, and turns it into
 * a move, a mark, a dialog or the end. A local object keeps the highlighted client and the shown
 * page, and works directly on the caller's list, count and marks. Movement goes through methods
 * that keep the page in step with the highlighted client and redraw only when the page changes. A
 * changed sort order is applied at once but saved only after the loop.
 */
#include <string>

#include "common/message_line.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/boxes.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/client_browser/client_browser.h"
#include "transfer/paths/paths.h"

namespace ts {
namespace {

constexpr int kPerPage = 20;
constexpr int kPerColumn = 10;
constexpr int kFirstRow = 9;
constexpr std::uint8_t kMarkChar = 251;
// From column 2 or 42 this covers the 36 characters of an entry and the blank before it, but not
// the mark in column 1 or 41.
constexpr int kHighlightWidth = 37;
const std::string kEmptyEntry = "_________________________  _  _____";

// The 36 characters of a client's entry: name, type letter and number without leading zeros.
std::string entry_text(const std::string& id, const std::string& name) {
  // For ID "9300002C", character 8 gives the type "C" and characters 3 to 7, "00002", give the
  // number "2", right-aligned in five places.
  return PADRIGHT(name, "_", 25) + "  " + MID(id, 8, 1) + "  " +
         PADLEFT(STRIPZER(MID(id, 3, 5)), " ", 5) + " ";
}

class Browser {
 public:
  Browser(ClientList& list, std::int16_t& count, ClientMarks& marks)
      : list_(list), count_(count), marks_(marks) {}

  int cur = 1;
  int page = 1;

  // 41 clients make 40 / 20 + 1 = 3 pages. An empty list still has one page, because -1 / 20 is 0.
  int pages() const { return (count_ - 1) / kPerPage + 1; }
  // Client 35 has offset 14 on its page, so it is row 5 of the right column.
  int row() const { return (cur - 1) % kPerPage % kPerColumn + 1; }
  bool right_side() const { return (cur - 1) % kPerPage >= kPerColumn; }

  // The marks may be unallocated or shorter than the list; a client without an entry counts as
  // unmarked.
  bool marked(int i) const {
    return i >= 1 && i <= count_ && marks_.allocated() && i >= marks_.lbound() &&
           i <= marks_.ubound() && marks_(i) != 0;
  }
  void toggle(int i) {
    if (i < 1 || i > count_) return;
    // Grows the marks to the size of the whole list and keeps those already set, so later toggles
    // need no further growth.
    if (!marks_.allocated() || marks_.ubound() < i)
      marks_.redim_preserve(Bounds(0, std::max<std::int64_t>(list_.ubound(1), i)));
    marks_(i) = marks_(i) == 0 ? -1 : 0;
    draw_mark(i);
  }

  void draw_mark(int i) {
    const int pos = i - (page - 1) * kPerPage;
    if (pos < 1 || pos > kPerPage) return;
    const int r = kFirstRow + (pos - 1) % kPerColumn;
    const int col = pos > kPerColumn ? 41 : 1;
    screen().put(r, col, marked(i) ? kMarkChar : ' ', frame_attr());
  }

  void draw_page() {
    Screen& s = screen();
    // Positions without a client get no mark drawn, so the mark columns are blanked first;
    // otherwise marks of the previous page would remain.
    for (int r = kFirstRow; r < kFirstRow + kPerColumn; ++r) {
      s.put(r, 1, ' ', frame_attr());
      s.put(r, 41, ' ', frame_attr());
    }
    for (int pos = 1; pos <= kPerPage; ++pos) {
      const int i = (page - 1) * kPerPage + pos;
      const int r = kFirstRow + (pos - 1) % kPerColumn;
      const int col = pos > kPerColumn ? 43 : 3;
      if (i <= count_) {
        s.print_at(r, col, entry_text(list_(i, 1), list_(i, 2)), frame_attr());
        draw_mark(i);
      } else {
        s.print_at(r, col, kEmptyEntry, frame_attr());
      }
    }
    // The two trailing blanks wipe what a longer text such as "10 of 12" leaves behind.
    if (state().SYSFLAG != 0)
      s.print_at(20, 40, std::to_string(page) + " of " + std::to_string(pages()) + "  ",
                 frame_attr());
  }

  void highlight(std::uint8_t attr) {
    screen().paint_row(kFirstRow + row() - 1, right_side() ? 42 : 2, kHighlightWidth, attr);
  }

  // cur into the list; the page drawn again when it changed.
  void bring_into_range() {
    // With no clients this sets cur to 0, and the next test lifts it to 1, so the row and page
    // arithmetic always gets a valid position.
    if (cur > count_) cur = count_;
    if (cur <= 0) {
      cur = 1;
      count_ = 0;
    }
    const int now = (cur - 1) / kPerPage + 1;
    if (now != page) {
      page = now;
      draw_page();
    }
  }
  void next() {
    cur = cur + 1 > count_ ? 1 : cur + 1;
    bring_into_range();
  }
  void previous() {
    cur = cur - 1 < 1 ? count_ : cur - 1;
    bring_into_range();
  }
  void home() { cur = (page - 1) * kPerPage + 1; }
  void end() {
    cur = (page - 1) * kPerPage + kPerPage;
    if (cur > count_) {
      cur = count_;
      bring_into_range();
    }
  }
  void other_half() {
    // Moving right needs a client in the same row: with 15 clients, 5 goes to 15, but 6 stays.
    if (right_side())
      cur -= kPerColumn;
    else if (cur + kPerColumn <= count_)
      cur += kPerColumn;
  }
  void turn_page(int by) {
    int to = page + by;
    if (to < 1) to = pages();
    if (to > pages()) to = 1;
    // The first client of the page is highlighted even when the wrap leads back to the same page
    // and nothing is redrawn.
    cur = (to - 1) * kPerPage + 1;
    if (to != page) {
      page = to;
      draw_page();
    }
  }

 private:
  ClientList& list_;
  std::int16_t& count_;
  ClientMarks& marks_;
};

}  // namespace

void SELECTB(ClientList& list, std::int16_t& count, ClientMarks& marks, std::string& key,
             std::int16_t& cur, std::string_view src_dir, std::string& dest_dir, std::string& sort,
             std::string_view prefix) {
  FIXLINE();
  screen().show_cursor(false);
  key.clear();
  Browser b(list, count, marks);
  b.draw_page();
  bool sort_changed = false;

  for (bool done = false; !done;) {
    b.highlight(rev_attr());
    const Key k = keyboard().read_key();
    // The highlight is removed before the key acts, while cur still names the painted row.
    b.highlight(frame_attr());
    key = key_text(k);
    switch (last_char_code(k)) {
      case 27:
        done = true;
        break;
      case 32:
        // Alt-D has scan code 32, the same number as the space character; only the extended flag
        // tells them apart.
        if (k.extended) break;  // Alt-D
        [[fallthrough]];
      case 13:
        if (count > 0) {
          b.toggle(b.cur);
          // Waiting keys are dropped, so a held key does not mark a run of clients.
          keyboard().FLUSHKEYS();
          b.next();
        }
        break;
      case 9:
      case 80:
        b.next();
        break;
      case 15:
      case 72:
        b.previous();
        break;
      case 71:
        b.home();
        break;
      case 79:
        b.end();
        break;
      case 75:
      case 77:
        b.other_half();
        break;
      case 67:
      case 73:
        b.turn_page(-1);
        break;
      case 81:
        b.turn_page(1);
        break;
      case 68:
        // After a refusal or Esc this is false, and browsing goes on.
        done = browser_destination(src_dir, dest_dir);
        break;
      case 59:
        browser_help();
        break;
      case 31:
        if (const std::string choice = browser_sort_choice(sort);
            !choice.empty() && choice != LEFT(sort, 1)) {
          sort = choice;
          QSORT(list, count);
          b.draw_page();
          sort_changed = true;
        }
        break;
      case 25:
        // Character 25 typed as Ctrl-Y arrives here too; the key text is set so that both look
        // like Alt-P to the caller.
        key = std::string(1, '\0') + static_cast<char>(25);
        done = true;
        break;
      default:
        break;
    }
  }
  // The caller's cur is written only here, so it keeps its old value while the loop runs.
  cur = static_cast<std::int16_t>(b.cur);
  if (sort_changed) {
    if (count > 1) QSORT(list, count);
    WRITCLST(list, DIRFMT(src_dir) + "Clist.DIR", count, prefix);
  }
}

}  // namespace ts
