/*
 * Shows a text file in a framed window without holding its text: only the byte offset of each line
 * read so far is kept, and the visible lines are read again from the file at each redraw. VIEWFIL2
 * draws the frame and opens the file, then indexes one line at a time while no key waits and hands
 * each key to act, which moves the first line and redraws. One static Viewer carries the open
 * file, index and position from call to call, so state 3 can go on. The file must be closed before
 * that Viewer is replaced, as its number is kept nowhere else.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "common/state_block.h"
#include "diagnostics/report/report.h"
#include "platform/boxes.h"
#include "platform/dos.h"
#include "platform/f2_popup.h"
#include "platform/file_services.h"
#include "platform/keyboard.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr std::uint8_t kThumb = 4, kTrack = 177;
constexpr std::int32_t kLowStringSpace = 2048;

// What the viewer keeps between the calls of one viewing (states 1 to 3).
struct Viewer {
  int number = 0;  // the open file, 0 when none
  int top = 1, left = 1, width = 78, rows = 20;
  std::uint8_t attr = 0;
  std::vector<std::int64_t> index;  // byte offset of each line read
  std::int64_t end_offset = 0;      // offset after the last line read
  // Until this is set, lines_read() is only the count so far, not the length of the file.
  bool at_end = false;
  std::int64_t first = 1;  // the line on the window's first row
  std::int64_t hpos = 1;
  std::size_t longest = 0;
  int thumb_row = 0, thumb_col = 0;

  std::int64_t lines_read() const { return static_cast<std::int64_t>(index.size()); }

  // Reads the line after the last one read; false at the end of the file.
  bool read_next() {
    if (at_end) return false;
    // line() moves the same file position, so it is set anew before each read. Offsets count from
    // 0 but seek counts from 1: after a first line taking 12 bytes with its line end, end_offset
    // is 12 and the next read starts at 13.
    dos().seek(number, end_offset + 1);
    if (dos().eof(number)) {
      at_end = true;
      return false;
    }
    const std::string text = dos().line_input(number);
    index.push_back(end_offset);
    end_offset = dos().seek_of(number) - 1;
    longest = std::max(longest, text.size());
    return true;
  }

  std::optional<std::string> line(std::int64_t k) {
    // Indexes forward just as far as line k, so a step down need not read the whole file.
    while (k > lines_read())
      if (!read_next()) return std::nullopt;
    if (k < 1) return std::nullopt;
    dos().seek(number, index[static_cast<std::size_t>(k - 1)] + 1);
    return dos().line_input(number);
  }

  bool exists(std::int64_t k) { return k >= 1 && (k <= lines_read() || line(k).has_value()); }

  void show() {
    for (int r = 0; r < rows; ++r) {
      // Rows past the end of the file get an empty text; padding to the full width wipes what
      // stood there before.
      const std::string text = line(first + r).value_or("");
      screen().print_at(top + 1 + r, left + 1, fixed_text(MIDTEXT(text, hpos, width), width), attr);
    }
  }

  void draw_frame() const {
    fill_rect(top, left, top + rows + 1, left + width + 1, ' ', attr);
    BOXDRAW(top, left, top + rows + 1, left + width + 1, 2, attr, 0);
    if (rows > 2) {
      const int col = left + width + 1;
      for (int r = 1; r <= rows; ++r) screen().put(top + r, col, kTrack, attr);
      screen().put(top + 1, col, 24, attr);
      screen().put(top + 2, col, kThumb, attr);
      screen().put(top + rows, col, 25, attr);
      // Arrow, thumb, track and arrow make up the inner width: 78 gives 2 + 75 + 1. With fewer
      // than 3 columns the text is too long and is cut below, which keeps it off the corner.
      std::string bar =
          "\x1B\x04" +
          std::string(static_cast<std::size_t>(std::max(width - 3, 0)), static_cast<char>(kTrack)) +
          "\x1A";
      screen().print_at(top + rows + 1, left + 1, bar.substr(0, static_cast<std::size_t>(width)),
                        attr);
    }
  }

  void move_thumbs() {
    if (rows <= 2) return;
    // The position is a share of all lines, so it can be worked out only once the end has been
    // read.
    if (at_end && first > 1 && lines_read() > 0) {
      const std::int64_t last_shown = std::min(first + rows - 1, lines_read());
      const int row = top + 2 + static_cast<int>((rows - 2) * (last_shown - rows) / lines_read());
      if (row != thumb_row) {
        screen().put(thumb_row, left + width + 1, kTrack, attr);
        screen().put(row, left + width + 1, kThumb, attr);
        thumb_row = row;
      }
    }
    if (static_cast<std::int64_t>(longest) > hpos) {
      const int col =
          left + 2 + static_cast<int>((width - 2) * hpos / static_cast<std::int64_t>(longest));
      if (col != thumb_col) {
        screen().put(top + rows + 1, thumb_col, kTrack, attr);
        screen().put(top + rows + 1, col, kThumb, attr);
        thumb_col = col;
      }
    }
  }

  void close() {
    if (number != 0) dos().close(number);
    number = 0;
  }
};

Viewer& viewer() {
  static Viewer v;
  return v;
}

void pop_up() {
  StateBlock& s = state();
  // While the viewer's attribute is still the reverse one, the pop-up starts from the frame's
  // colours.
  if (s.VIEWMODE == s.REVATTR) {
    const Colours frame = split_attr(static_cast<std::uint8_t>(s.FRAMEATTR));
    s.VIEWLINES(2) = NUMSTR(frame.fg);
    s.VIEWLINES(1) = NUMSTR(frame.bg);
  }
  s.VIEWMODE = CALCCLR();
  F2POPUP(s.VIEWLINES.elements(), static_cast<std::uint8_t>(s.VIEWMODE));
  // Worked out again because VIEWLINES may hold other colours after the pop-up.
  s.VIEWMODE = CALCCLR();
}

// Handles one key; true when it ends the viewer.
bool act(Viewer& v, Key key) {
  if (key == Key::ch(keys::kEsc)) return true;
  // The codes below are scan codes; a plain character with the same number must not match them.
  if (!key.extended) return false;
  switch (key.code) {
    case scan::kF9:
    case scan::kF10:
    case scan::kAltF10:
    case scan::kAltP:
      return true;
    case scan::kDown:
      if (v.exists(v.first + v.rows)) {
        ++v.first;
        v.show();
      }
      break;
    case scan::kUp:
      if (v.first > 1) {
        --v.first;
        v.show();
      }
      break;
    case scan::kPgDn:
      // A full page is moved even if less is left: 45 lines in 20 rows go from 1 to 21 to 41, and
      // the last page is partly blank.
      if (v.exists(v.first + v.rows)) {
        v.first += v.rows;
        v.show();
      }
      break;
    case scan::kPgUp:
      v.first = std::max<std::int64_t>(1, v.first - v.rows);
      v.show();
      break;
    case scan::kHome:
      v.first = 1;
      v.hpos = 1;
      v.show();
      break;
    case scan::kEnd:
      while (v.read_next()) {
      }
      v.first = std::max<std::int64_t>(1, v.lines_read() - v.rows + 1);
      v.show();
      break;
    case scan::kF2:
      pop_up();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace

void VIEWFIL2(std::string_view file_name, std::string_view /*title*/, std::string& key,
              std::int32_t /*line_count*/, std::int16_t width, std::int16_t rows,
              std::int16_t attribute, std::int16_t /*mode*/, std::int16_t& state) {
  Viewer& v = viewer();
  if (state == 5) {
    for (int r = 2; r <= 23; ++r)
      for (int c = 2; c <= 79; ++c) screen().put(r, c, ' ', screen().cell(r, c).attr);
    v.close();
    v = Viewer{};
    return;
  }
  // State 3 without an open file also starts afresh, as there is nothing to go on with.
  if (state != 3 || v.number == 0) {
    v.close();
    v = Viewer{};
    v.top = screen().cursor_row();
    v.left = screen().cursor_col();
    v.width = std::max<int>(width, 1);
    v.rows = std::max<int>(rows, 1);
    v.attr = static_cast<std::uint8_t>(attribute);
    v.thumb_row = v.top + 2;
    v.thumb_col = v.left + 2;
    v.draw_frame();
    if (!file_exists(file_name)) return;
    const int number = dos().free_file();
    dos().open(file_name, FileMode::input, number);
    v.number = number;  // only once it is open: a failed open leaves nothing to close
    v.show();
  }
  for (;;) {
    // One line per turn keeps the keys answered promptly while a long file is indexed.
    while (!v.at_end && keyboard().KEYSWAITING() == 0) {
      // The run time's free string space is a fixed figure above the viewer's limit, so this
      // never gives up; it stays for a run time that counts.
      if (free_string_space() < kLowStringSpace) {
        v.close();
        return;
      }
      v.read_next();
    }
    const Key k = keyboard().read_key();
    const bool ends = act(v, k);
    v.move_thumbs();
    if (ends) {
      key = key_text(k);
      break;
    }
  }
  if (state == 0) {
    for (int r = 1; r <= v.rows; ++r)
      for (int c = 1; c <= v.width; ++c)
        screen().put(v.top + r, v.left + c, ' ', screen().cell(v.top + r, v.left + c).attr);
    v.close();
    v = Viewer{};
  } else {
    state = 3;
  }
}

void reset_viewer() {
  viewer().close();
  viewer() = Viewer{};
}

}  // namespace ts
