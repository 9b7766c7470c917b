// The helper library's box and rectangle services on the text screen (ts::screen()).
// Coordinates are 1-based screen rows and columns; everything is clipped at the screen's edge.
//
//   frame_chars(style)   the six frame characters of a style: 1 single line, 2 double line,
//                        3 double horizontal / single vertical, 4 single horizontal / double
//                        vertical; any other value uses the character of that code for all six
//   BOXDRAW(top, left, bottom, right, style, frame_attr, fill_attr)
//                        draws the frame; the interior is cleared to blanks in fill_attr, or left
//                        as it is when fill_attr is 0
//   fill_rect(top, left, bottom, right, ch, attr)   fill a rectangle with a character
//   paint_rect(top, left, bottom, right, attr)      paint attributes only
//   RECTSAVE / RECTRESTORE   a rectangle into an integer table of words (character + 256 x
//                        attribute, row by row) and back; a short table restores what it holds
//   screen_words() / restore_screen_words(words)   the whole screen as 2,000 such words, in
//                        video-memory order, and back (the saved screens of the input programs)
//   scroll_rect(top, left, bottom, right, lines, attr)  scroll a rectangle by one line: lines > 0
//                        moves the contents up, < 0 down; the freed row is blanked in attr
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ts {

struct FrameChars {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};
FrameChars frame_chars(int style);

void BOXDRAW(int top, int left, int bottom, int right, int style, std::uint8_t frame_attr,
             std::uint8_t fill_attr);

void fill_rect(int top, int left, int bottom, int right, std::uint8_t ch, std::uint8_t attr);
void paint_rect(int top, int left, int bottom, int right, std::uint8_t attr);

std::vector<std::int16_t> RECTSAVE(int top, int left, int bottom, int right);
void RECTRESTORE(int top, int left, int bottom, int right, std::span<const std::int16_t> words);

std::vector<std::int16_t> screen_words();
void restore_screen_words(std::span<const std::int16_t> words);

void scroll_rect(int top, int left, int bottom, int right, int lines, std::uint8_t attr);

}  // namespace ts
