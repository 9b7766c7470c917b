/*
 * Edits a fixed-width text in place and checks it when the edit ends. Each pass of edit_field
 * repaints the field and reads one key, which either changes the editing state and loops, or ends
 * the edit with the verdict of field_value_ok. At the top of each pass value is exactly width
 * characters long and pos lies below width. The caller's string is changed directly, even when Esc
 * ends the edit, so a caller that wants to drop an edit passes a copy.
 */
#include "platform/field_input.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace ts {

namespace {

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Needs at least one digit: -.5 passes, a lone sign or point does not.
bool is_number(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  bool digit = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      digit = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// Only trailing blanks turn into the fill character, and only in the copy shown: with fill '_', AB
// C in six cells appears as AB C__ while value keeps its blanks.
void draw(const std::string& value, const EditFieldSpec& spec, std::uint8_t attr) {
  std::string shown = value;
  const auto end = shown.find_last_not_of(' ');
  const std::size_t used = end == std::string::npos ? 0 : end + 1;
  for (std::size_t i = used; i < shown.size(); ++i) shown[i] = spec.fill;
  screen().print_at(spec.row, spec.col, shown, attr);
}

bool printable(Key k) {
  return !k.extended && k.code >= 32 && k.code != 127;
}

}  // namespace

bool field_value_ok(const std::string& value, const EditFieldSpec& spec) {
  const std::string t = trimmed(value);
  if (upper(spec.type.empty() ? 'A' : spec.type[0]) == 'N' && !t.empty() && !is_number(t))
    return false;
  const std::string& limit = spec.limit;
  // A blank value passes a range, since it has no character to fail.
  if (limit.size() == 3 && limit[1] == '-') {
    return std::all_of(t.begin(), t.end(),
                       [&](char c) { return c == ' ' || (c >= limit[0] && c <= limit[2]); });
  }
  if (!limit.empty() &&
      std::all_of(limit.begin(), limit.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // At most nine digits keep stol within a 32-bit long. With limit 12, the values 1 to 12 pass;
    // 0, 13 and blank fail.
    if (t.empty() || t.size() > 9 ||
        !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    const long n = std::stol(t);
    return n >= 1 && n <= std::stol(limit);
  }
  return true;
}

FieldResult edit_field(std::string& value, const EditFieldSpec& spec) {
  const auto width = static_cast<std::size_t>(std::max(spec.width, 1));
  value.resize(width, ' ');
  // Taken after the resize so that F4 brings back a value of full width.
  const std::string original = value;
  const bool to_upper = !spec.letter_case.empty() && upper(spec.letter_case[0]) == 'U';
  std::size_t pos = 0;
  bool insert = false;
  bool first_key = true;
  Screen& s = screen();
  s.show_cursor(true);
  for (;;) {
    draw(value, spec, spec.edit_attr);
    s.set_cursor(spec.row, spec.col + static_cast<int>(pos));
    const Key k = keyboard().read_key();
    // Any key uses up the first-key state: after Left, typing no longer clears the field.
    const bool was_first = first_key;
    first_key = false;
    if (printable(k)) {
      if (was_first && spec.clear_on_type) value.assign(width, ' ');
      const char c = to_upper ? upper(static_cast<char>(k.code)) : static_cast<char>(k.code);
      if (insert) {
        value.insert(pos, 1, c);
        // The character pushed out of the last cell is lost.
        value.resize(width);
      } else {
        value[pos] = c;
      }
      if (pos + 1 < width) {
        ++pos;
      } else if (spec.auto_exit) {
        draw(value, spec, spec.normal_attr);
        return FieldResult{keys::kEnter, false, !field_value_ok(value, spec)};
      }
      continue;
    }
    if (k == Key::ch(keys::kBackspace)) {
      if (pos > 0) {
        --pos;
        value.erase(pos, 1);
        value.push_back(' ');
      }
      continue;
    }
    if (k.extended) {
      switch (k.code) {
        case scan::kLeft:
          if (pos > 0) --pos;
          continue;
        case scan::kRight:
          if (pos + 1 < width) ++pos;
          continue;
        case scan::kHome:
          pos = 0;
          continue;
        case scan::kEnd: {
          const auto last = value.find_last_not_of(' ');
          // One past the last non-blank, held inside the field: in five cells AB gives 2 and ABCDE
          // gives 4.
          pos = last == std::string::npos ? 0 : std::min(last + 1, width - 1);
          continue;
        }
        case scan::kIns:
          insert = !insert;
          s.set_cursor_shape(insert ? 0 : 6, 7);
          continue;
        case scan::kDel:
          value.erase(pos, 1);
          value.push_back(' ');
          continue;
        case scan::kF3:
          value.assign(width, ' ');
          pos = 0;
          continue;
        case scan::kF4:
          value = original;
          pos = 0;
          continue;
        default:
          break;
      }
    }
    if (insert) s.set_cursor_shape(6, 7);
    draw(value, spec, spec.normal_attr);
    const bool esc = k == Key::ch(keys::kEsc);
    return FieldResult{k.code, k.extended, !esc && !field_value_ok(value, spec)};
  }
}

}  // namespace ts
