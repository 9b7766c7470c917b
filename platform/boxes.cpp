/*
 * Draws, fills, paints, saves and scrolls rectangles of the text screen. Each function that takes
 * corners first clamps them to a band one cell wider than the screen, then loops over the result
 * and works on the shared Screen. Saving and restoring clamp alike and walk row by row, so a table
 * goes back to the cells it came from when the same corners are given.
 */
#include "platform/boxes.h"

#include "platform/screen.h"

namespace ts {

namespace {

// Coordinates brought just outside the screen at most, so that loops stay short and nothing
// overflows; a frame line off the screen stays off it.
int clamp_row(int r) {
  return r < 0 ? 0 : (r > kScreenRows + 1 ? kScreenRows + 1 : r);
}
int clamp_col(int c) {
  return c < 0 ? 0 : (c > kScreenCols + 1 ? kScreenCols + 1 : c);
}

struct Rect {
  int top, left, bottom, right;
};
Rect clamped(int top, int left, int bottom, int right) {
  return Rect{clamp_row(top), clamp_col(left), clamp_row(bottom), clamp_col(right)};
}

std::int16_t word_of(Cell c) {
  // The attribute takes the high byte, so one of 128 or more makes the word negative: character 65
  // with attribute 135 is 34,625, stored as -30,911.
  return static_cast<std::int16_t>(c.ch | (c.attr << 8));
}

Cell cell_of(std::int16_t w) {
  // The unsigned type turns -30,911 back into 34,625, whose low byte is 65 and high byte 135.
  const auto u = static_cast<std::uint16_t>(w);
  return Cell{static_cast<std::uint8_t>(u & 0xFF), static_cast<std::uint8_t>(u >> 8)};
}

}  // namespace

FrameChars frame_chars(int style) {
  switch (style) {
    case 1:
      return {218, 191, 192, 217, 196, 179};
    case 2:
      return {201, 187, 200, 188, 205, 186};
    case 3:
      return {213, 184, 212, 190, 205, 179};
    case 4:
      return {214, 183, 211, 189, 196, 186};
    default: {
      // Only the low 8 bits survive, so styles 42 and 298 both frame with character 42.
      const auto c = static_cast<std::uint8_t>(style);
      return {c, c, c, c, c, c};
    }
  }
}

void BOXDRAW(int top_in, int left_in, int bottom_in, int right_in, int style,
             std::uint8_t frame_attr, std::uint8_t fill_attr) {
  // This must test the corners as given: on a 25-row screen, rows 40 and 30 would both clamp to 26
  // and pass as a one-row box.
  if (bottom_in < top_in || right_in < left_in) return;
  const auto [top, left, bottom, right] = clamped(top_in, left_in, bottom_in, right_in);
  Screen& s = screen();
  const FrameChars f = frame_chars(style);
  for (int c = left + 1; c < right; ++c) {
    s.put(top, c, f.horizontal, frame_attr);
    s.put(bottom, c, f.horizontal, frame_attr);
  }
  for (int r = top + 1; r < bottom; ++r) {
    s.put(r, left, f.vertical, frame_attr);
    s.put(r, right, f.vertical, frame_attr);
  }
  // The bottom corners are written after the top ones, so they are what stays when the box has a
  // single row.
  s.put(top, left, f.top_left, frame_attr);
  s.put(top, right, f.top_right, frame_attr);
  s.put(bottom, left, f.bottom_left, frame_attr);
  s.put(bottom, right, f.bottom_right, frame_attr);
  // With fewer than three rows or columns the inner range is empty and nothing is filled.
  if (fill_attr != 0) fill_rect(top + 1, left + 1, bottom - 1, right - 1, ' ', fill_attr);
}

void fill_rect(int top_in, int left_in, int bottom_in, int right_in, std::uint8_t ch,
               std::uint8_t attr) {
  const auto [top, left, bottom, right] = clamped(top_in, left_in, bottom_in, right_in);
  Screen& s = screen();
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) s.put(r, c, ch, attr);
}

void paint_rect(int top_in, int left_in, int bottom_in, int right_in, std::uint8_t attr) {
  const auto [top, left, bottom, right] = clamped(top_in, left_in, bottom_in, right_in);
  if (right < left) return;
  for (int r = top; r <= bottom; ++r) screen().paint_row(r, left, right - left + 1, attr);
}

std::vector<std::int16_t> RECTSAVE(int top_in, int left_in, int bottom_in, int right_in) {
  const auto [top, left, bottom, right] = clamped(top_in, left_in, bottom_in, right_in);
  std::vector<std::int16_t> words;
  const Screen& s = screen();
  // Positions in the band get words too: on an 80-column screen, columns 78 to 90 take four words
  // a row, not three.
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) words.push_back(word_of(s.cell(r, c)));
  return words;
}

void RECTRESTORE(int top_in, int left_in, int bottom_in, int right_in,
                 std::span<const std::int16_t> words) {
  const auto [top, left, bottom, right] = clamped(top_in, left_in, bottom_in, right_in);
  Screen& s = screen();
  std::size_t i = 0;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      if (i >= words.size()) return;
      const Cell cell = cell_of(words[i++]);
      s.put(r, c, cell.ch, cell.attr);
    }
  }
}

std::vector<std::int16_t> screen_words() {
  return RECTSAVE(1, 1, kScreenRows, kScreenCols);
}

void restore_screen_words(std::span<const std::int16_t> words) {
  RECTRESTORE(1, 1, kScreenRows, kScreenCols, words);
}

void scroll_rect(int top_in, int left_in, int bottom_in, int right_in, int lines,
                 std::uint8_t attr) {
  const auto [top, left, bottom, right] = clamped(top_in, left_in, bottom_in, right_in);
  if (lines == 0 || bottom < top) return;
  Screen& s = screen();
  const bool up = lines > 0;
  // The copy runs away from the row to be freed last, so each source row is read before it is
  // overwritten. Scrolling rows 5 to 8 up copies 6 to 5, 7 to 6 and 8 to 7, then blanks 8. Only
  // the sign of lines counts, and a one-row rectangle is just blanked.
  for (int k = 0; k < bottom - top; ++k) {
    const int r = up ? top + k : bottom - k;
    const int from = up ? r + 1 : r - 1;
    for (int c = left; c <= right; ++c) {
      const Cell cell = s.cell(from, c);
      s.put(r, c, cell.ch, cell.attr);
    }
  }
  const int freed = up ? bottom : top;
  for (int c = left; c <= right; ++c) s.put(freed, c, ' ', attr);
}

}  // namespace ts
