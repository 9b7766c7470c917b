// The boxes of the report printing: 48 columns from column 16, double frame, reverse attribute.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ts {

// Draws the box from row top with one inner row per text, each from two columns inside the
// frame.
void draw_report_box(int top, std::span<const std::string> texts);

// A text centred inside the box's frame on a row.
void centre_in_report_box(int row, std::string_view text);

}  // namespace ts
