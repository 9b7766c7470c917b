// The field help window: the help text of a key from the screen's help library, in a framed
// window above or below the field, sized to the text and paged by eight lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// Shows the help text of key prefix + number (the prefix's first five characters, "X" to make
// five, the number's last three digits zero-filled: "FED00026", "ABXXX005") from the library
// named by `library` (its extension becomes ".hlp"; a NUL is appended to the caller's text, and
// the name ends at its first NUL). The text's last line is the title. Fit flag "Y" sizes the
// window by the text and puts it below the field row when there is room, else above it; keys:
// PgUp, PgDn, Up and Down page and scroll, Esc closes and restores the screen. A key the library
// lacks, or a text that is only a title, shows "Help not available for this field."; any other
// failure of the library shows nothing and leaves its status in `error` (0 otherwise). A text
// of more than 61 lines keeps its first 60 lines and its last as the title. The two option texts
// are not used. Everything is drawn in `attribute`; the cursor is left hidden.
void HELPWIND(std::string& library, std::string_view option1, std::string_view option2,
              std::string_view prefix, std::string_view fit, std::int16_t number,
              std::int16_t field_row, std::int16_t& error, std::int16_t attribute);

}  // namespace ts
