/*
 * Draws a framed box that grows from its centre, then adds the title and shadow. Each pass of the
 * loop draws one frame, by BOXDRAW or by frame_with_lines when there are lines to show, sounds its
 * tone, waits, and enlarges the box for the next pass. The final frame takes the caller's exact
 * corners, and the title and shadow are printed only after it because they belong to the full-size
 * box.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/boxes.h"
#include "platform/screen.h"
#include "transfer/screen_speaker/screen_speaker.h"

namespace ts {
namespace {

std::uint8_t attr(int value) {
  return static_cast<std::uint8_t>(value);
}

// The nearest whole number, halves to the even neighbour.
int nearest(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// One frame of the growing box whose interior shows the caller's lines from its own column on.
void frame_with_lines(int r, int cc, int w, int h, int left, const FrameChars& fc,
                      std::uint8_t frame_attr, std::uint8_t fill_attr,
                      std::span<const std::string> lines, int line_count) {
  Screen& s = screen();
  // The width becomes unsigned, so w must be at least 1; EXPLBOX sends narrower frames to BOXDRAW.
  const auto width = static_cast<std::size_t>(w - 1);
  const auto from = static_cast<std::size_t>(cc - left);
  for (int rr = r + 1; rr <= r + h - 1; ++rr) {
    std::string text(width, ' ');
    // A row without a line, and the part beyond a line's end, stay blank, so each frame repaints
    // its whole interior.
    if (rr <= line_count && rr >= 0 && static_cast<std::size_t>(rr) < lines.size()) {
      const std::string& line = lines[static_cast<std::size_t>(rr)];
      if (from < line.size()) {
        const std::string_view part = std::string_view(line).substr(from, width);
        text.replace(0, part.size(), part);
      }
    }
    s.print_at(rr, cc + 1, text, fill_attr);
  }
  const std::string top = std::string(1, static_cast<char>(fc.top_left)) +
                          std::string(width, static_cast<char>(fc.horizontal)) +
                          std::string(1, static_cast<char>(fc.top_right));
  const std::string bottom = std::string(1, static_cast<char>(fc.bottom_left)) +
                             std::string(width, static_cast<char>(fc.horizontal)) +
                             std::string(1, static_cast<char>(fc.bottom_right));
  s.print_at(r, cc, top, frame_attr);
  s.print_at(r + h, cc, bottom, frame_attr);
  for (int rr = r + 1; rr <= r + h - 1; ++rr) {
    s.put(rr, cc, fc.vertical, frame_attr);
    s.put(rr, cc + w, fc.vertical, frame_attr);
  }
}

}  // namespace

void EXPLBOX(int top, int left, int bottom, int right, double delay, int style, int frame_attr,
             int fill_attr, int shadow_char, int shadow_attr, std::string_view title,
             int title_attr, int sound, std::span<const std::string> lines, int line_count) {
  const FrameChars fc = frame_chars(style);
  // A box of fewer than three rows has its centre on or above its top: it is drawn in one step.
  const int cr = std::max(top, nearest((bottom - top) / 2.0 + top - 1));
  int cc = nearest((right - left) / 2.0 + left);
  int h = 1;
  int w = 1;
  const int rise = cr - top;
  // Columns gained on each side per frame, at least 1. Rows 5 to 15 give centre row 9 and rise 4;
  // columns 10 to 70 then give 60 / 8, rounded down to 7.
  const int step =
      rise > 0 ? std::max(1, static_cast<int>(std::floor((right - left) / (rise * 2.0)))) : 1;

  float frequency = 1500.0F;
  float frequency_step = 0;
  if (sound != 0) {
    // With rise 4 the step is 1500 / 10 = 150, so the five frames sound at 1500 to 2100 Hz.
    frequency_step = static_cast<float>(nearest(1500.0 / ((rise + 1) * 2)));
    SPKON();
  }

  for (int r = cr; r >= top; --r) {
    // Holding cc at or right of left also keeps the text offset cc - left in frame_with_lines from
    // going negative.
    cc = std::max(cc, left);
    w = std::min(w, right - left - 1);
    h = std::min(h, bottom - top - 1);
    // Growth by whole steps need not end on the exact size: in the example above the last width
    // would be 57 instead of 60.
    if (r == top) {
      cc = left;
      w = right - left;
      h = bottom - top;
    }
    if (line_count == 0 || w - 1 < 1)
      BOXDRAW(r, cc, r + h, cc + w, style, attr(frame_attr), attr(fill_attr));
    else
      frame_with_lines(r, cc, w, h, left, fc, attr(frame_attr), attr(fill_attr), lines, line_count);
    if (sound != 0) {
      SPKTONE(frequency);
      frequency += frequency_step;
    }
    TICKDELY(delay);
    cc -= step;
    w += 2 * step;
    h += 2;
  }
  // Runs without sound too, so a speaker the caller left on is silent afterwards.
  SPKOFF();

  const std::string framed = "[ " + std::string(title) + " ]";
  if (!title.empty() && title_attr > 0 && static_cast<int>(framed.size()) + 2 <= right - left)
    screen().print_at(top, left + 2, framed, attr(title_attr));

  if (shadow_attr * shadow_char > 0) {
    const auto ch = static_cast<std::uint8_t>(shadow_char);
    // The side strip is two columns wide and reaches one row below the box, where it meets the
    // bottom strip that ends at column right.
    for (int row = top + 1; row <= bottom + 1; ++row) {
      screen().put(row, right + 1, ch, attr(shadow_attr));
      screen().put(row, right + 2, ch, attr(shadow_attr));
    }
    for (int col = left + 2; col < left + 2 + (right - left - 1); ++col)
      screen().put(bottom + 1, col, ch, attr(shadow_attr));
  }
}

}  // namespace ts
