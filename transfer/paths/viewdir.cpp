/*
 * Shows a scrolling pick list of subdirectories and returns the key that ended it. The entries are
 * read, sorted and filtered once, then a loop draws the window, waits for a key and moves the
 * highlight. Position is held in two numbers, the first visible entry and the highlighted row
 * below it; key handling may push them out of range, and the checks at the end of each pass bring
 * them back.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "common/message_line.h"
#include "platform/boxes.h"
#include "platform/file_services.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/paths/paths.h"

namespace ts {
namespace {

constexpr std::size_t kEntryWidth = 13;
constexpr int kPageStep = 13;

std::vector<std::string> directory_entries(const std::string& path) {
  std::vector<std::string> entries;
  for (std::string name : subdirectory_list(DIRFMT(path) + "*.*")) {
    // Padding to 13 fills the inside of the frame, so drawing a short name over a longer one
    // leaves no remains.
    name.resize(std::max(name.size(), kEntryWidth), ' ');
    entries.push_back(std::move(name));
  }
  std::sort(entries.begin(), entries.end());
  const auto& hidden = program_directories();
  std::erase_if(entries, [&](const std::string& entry) {
    // The entries are padded by now, so they are trimmed for the comparison.
    return std::find(hidden.begin(), hidden.end(), TRIM(entry)) != hidden.end();
  });
  return entries;
}

void no_directories_box(int top, int col, std::uint8_t attr) {
  SOUNDIT(1);
  BOXDRAW(top - 1, col - 1, top + 1, col + 16, 2, attr, attr);
  screen().print_at(top, col, " No Directories ", attr);
  WAIT4KEY(3);
}

}  // namespace

void VIEWDIR(int& rows, int hi_attr, int lo_attr, std::string& path, int& top, int& col, int& key,
             std::string& name) {
  if (rows == 0) rows = 10;
  if (top == 0) top = 5;
  if (col == 0) col = 33;
  if (path.empty()) path = current_dir();
  const auto hi = static_cast<std::uint8_t>(hi_attr);
  const auto lo = static_cast<std::uint8_t>(lo_attr);

  FLASHMSG(" Reading Directory Entries ");
  const std::vector<std::string> entries = directory_entries(path);
  const int n = static_cast<int>(entries.size());
  if (n == 0 || rows < 1) {
    no_directories_box(top, col, lo);
    return;
  }

  // The window shrinks to the number of entries, so each row has an entry to show.
  const int wh = std::min(n, rows);
  BOXDRAW(top - 1, col - 1, top + wh, col + 13, 2, lo, lo);
  screen().print_at(top - 1, col + 1, "Directories", lo);
  screen().print_at(top + wh, col + 2, "Esc:Exit", lo);
  FIXLINE();

  // The highlighted entry is first + crow, with crow from 0 to wh - 1 whenever the screen is
  // drawn.
  int first = 1;
  int crow = 0;
  // Entry k (1-based) into view and highlighted.
  const auto bring_into_view = [&](int k) {
    if (k == first + crow) return;
    if (first > k)
      first = k;
    else if (first + wh - 1 < k)
      first = k - (wh - 1);
    crow = k - first;
  };
  const auto entry = [&](int k) -> const std::string& {
    return entries[static_cast<std::size_t>(k - 1)];
  };
  const std::string wanted = UCASE(TRIM(name));
  for (int k = 1; k <= n; ++k) {
    if (!wanted.empty() && TRIM(entry(k)) == wanted) {
      bring_into_view(k);
      break;
    }
  }

  int shown = 0;  // the first entry of the rows on screen; 0 before the first drawing
  int code = 0;
  for (;;) {
    // The rows are redrawn only after scrolling; otherwise repainting the highlighted row is
    // enough.
    if (first != shown) {
      for (int i = 0; i < wh; ++i) screen().print_at(top + i, col, entry(first + i), lo);
      shown = first;
    }
    screen().print_at(top + crow, col, entry(first + crow), hi);
    keyboard().FLUSHKEYS();
    code = key_code(keyboard().read_key());
    // The highlight is removed before crow changes, while the old row is still known.
    screen().print_at(top + crow, col, entry(first + crow), lo);
    if (code == 13 || code == 27) break;
    if (code == -scan::kUp) {
      crow -= 1;
    } else if (code == -scan::kPgUp) {
      crow -= kPageStep;
    } else if (code == -scan::kDown) {
      crow += 1;
    } else if (code == -scan::kPgDn) {
      crow += kPageStep;
    } else if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
               (code >= '0' && code <= '9')) {
      const char letter = UCASE(std::string(1, static_cast<char>(code)))[0];
      const int at = first + crow;
      // The search starts after the current entry and leaves it out: with 5 entries and the
      // highlight on 4, it tries 5, 1, 2 and 3.
      for (int step = 1; step < n; ++step) {
        const int k = (at - 1 + step) % n + 1;
        if (entry(k)[0] == letter) {
          bring_into_view(k);
          break;
        }
      }
    }
    // Overshoot becomes scrolling. With 30 entries and 10 rows, PgDn from entry 1 makes crow 13,
    // then first 5 and crow 9, which is entry 14.
    if (crow > wh - 1) {
      first += crow - (wh - 1);
      crow = wh - 1;
    }
    // Keeps the last row on the last entry at most, so Down at the end stays there.
    if (first + wh - 1 > n) first = n - (wh - 1);
    if (crow < 0) {
      first += crow;
      crow = 0;
    }
    if (first < 1) first = 1;
  }
  key = code;
  // RTRIM takes off the padding added for display; after Esc, name is left as it was.
  if (code == 13) name = DIRFMT(path) + RTRIM(entry(first + crow));
}

}  // namespace ts
