/*
 * Runs a scrolling list in which the user marks forms and, for a form with several instances, the
 * instances to print. run() sets the window and enters key_loop(), which hands each key to act()
 * and then redraws the page. MULTISEL() enters the same loop again on a window of its own, with
 * popup_ telling the shared methods which lines they work on. The last key stays in key_, so its
 * value on leaving the inner loop decides whether the outer one goes on.
 */
#include "printctl/selection/form_selection.h"

#include <algorithm>
#include <string>

#include "common/message_line.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/boxes.h"
#include "platform/fixed_text.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr std::string_view kHint = " Alt-S : Select from Multiple Forms ";
constexpr Key kEscKey = Key::ch(keys::kEsc);
constexpr Key kF10Key = Key::ext(scan::kF10);
constexpr Key kDownKey = Key::ext(scan::kDown);

bool shows_hint(const FDSELREC& e) {
  return e.SLLINE.str().starts_with(" *") && e.SLCOUNT > 1 && e.SLKIND != 0;
}

// The line of entry j matches the type-ahead character c.
bool matches(std::string_view line, std::uint8_t c) {
  // Positions count from 1, and the length test keeps short lines from being read past their end.
  const auto char_is = [&](std::size_t pos) {
    return pos <= line.size() && static_cast<std::uint8_t>(line[pos - 1]) == c;
  };
  // Position 4 follows the three-character mark. A keyword starting there puts its number at 4
  // plus its length: "Form " has 5 characters, so 9; "Schedule " has 9, so 13.
  if (char_is(4)) return true;
  if (line.find("Form ") != std::string_view::npos) return char_is(9);
  if (line.find("Schedule ") != std::string_view::npos) return char_is(13);
  if (line.find("Sch ") != std::string_view::npos) return char_is(8);
  return false;
}

}  // namespace

bool select_forms(PrintBuild build, SelectionList& selection) {
  return FormSelection(build, selection).run();
}

bool FormSelection::run() {
  win_ = ListWindow{8, 9, static_cast<int>(sel_.ubound()), 12, 63, 1, 1};
  leave_ = false;
  key_.reset();
  LISTPAGE();
  key_loop();
  return leave_;
}

std::string FormSelection::line(int j) const {
  if (popup_) return instances_[static_cast<std::size_t>(j)];
  return sel_(j).SLLINE.str();
}

void FormSelection::LISTPAGE() {
  const auto& s = state();
  // Rows past the last entry are filled with blanks, which wipes what was drawn there before.
  for (int j = win_.top; j <= win_.top + win_.height - 1; ++j) {
    const std::string text = j <= win_.count
                                 ? fixed_text(line(j), static_cast<std::size_t>(win_.width))
                                 : std::string(static_cast<std::size_t>(win_.width), ' ');
    screen().print_at(win_.row - win_.top + j, win_.col, text, screen_attr(s.FRAMEATTR));
  }
  screen().paint_row(win_.row + win_.cursor - 1, win_.col, win_.width, screen_attr(s.REVATTR));
}

void FormSelection::hint_step() {
  if (win_.count > 0) {
    const FDSELREC& e = sel_(std::min(win_.current(), win_.count));
    if (shows_hint(e)) {
      screen().print_at(kMessageRow, 40 - static_cast<int>(kHint.size()) / 2, kHint,
                        screen_attr(state().REVATTR));
      hint_shown_ = true;
      return;
    }
  }
  if (hint_shown_) {
    FIXLINE();
    hint_shown_ = false;
  }
}

void FormSelection::key_loop() {
  key_.reset();
  while (key_ != kEscKey && key_ != kF10Key) {
    std::optional<Key> k;
    while (!k) k = key_from_text(keyboard().INKEY());
    // Stored before act(), because MULTISEL() may replace or clear it and the loop test must see
    // that result.
    key_ = *k;
    act(*k);
    LISTPAGE();
    if (!popup_) hint_step();
  }
}

void FormSelection::act(Key k) {
  if (!k.extended) {
    const std::uint8_t c = k.code;
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letter || (c >= '1' && c <= '9')) {
      // Inside the pop-up a letter or digit does nothing.
      if (!popup_) type_ahead(c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 32) : c);
    } else if (c == keys::kEsc) {
      if (!popup_) leave_ = true;
    } else if (c == ' ' || c == keys::kEnter) {
      if (win_.count > 0) space();
    }
    return;
  }
  switch (k.code) {
    case scan::kAltS:
      if (!popup_) MULTISEL(win_.current(), true);
      break;
    case scan::kHome:
      home();
      break;
    case scan::kEnd:
      end();
      break;
    case scan::kUp:
      up();
      break;
    case scan::kDown:
      down();
      break;
    case scan::kPgUp:
      page_up();
      break;
    case scan::kPgDn:
      page_down();
      break;
    default:
      break;
  }
}

void FormSelection::type_ahead(std::uint8_t c) {
  // The search starts below the cursor and then wraps to entry 1, so pressing the same character
  // again steps through the matches.
  const int from = win_.current() + 1;
  int found = 0;
  for (int j = from; j <= win_.count && found == 0; ++j)
    if (matches(sel_(j).SLLINE.str(), c)) found = j;
  if (found == 0 && from != 1)
    for (int j = 1; j <= win_.count && found == 0; ++j)
      if (matches(sel_(j).SLLINE.str(), c)) found = j;
  if (found == 0) return;
  // Scrolls no further than needed: with top 1 and height 12, entry 20 gives top 9 and cursor 12.
  if (win_.top > found)
    win_.top = found;
  else if (win_.top + win_.height - 1 < found)
    win_.top = found - win_.height + 1;
  if (win_.top + win_.height - 1 > win_.count) win_.top = std::max(1, win_.count - win_.height + 1);
  win_.cursor = found - win_.top + 1;
}

void FormSelection::space() {
  if (!popup_) {
    const int e = win_.current();
    toggle_mark(sel_(e));
    // Opens the pop-up only if the toggle has just marked a multi-instance entry. After F10 there
    // the cursor stays, since the outer loop is about to end.
    MULTISEL(e, false);
    if (key_ != kF10Key) down();
    return;
  }
  const int g = win_.current();
  std::string& text = instances_[static_cast<std::size_t>(g)];
  // '*' is 42 and a blank is 32, so subtracting from their sum 74 turns each into the other.
  text[1] = static_cast<char>(74 - static_cast<unsigned char>(text[1]));
  const FDSELREC& entry = sel_(popup_entry_);
  std::string& bits = state().INSTBITS(entry.SLKIND);
  set_instance_bit(bits, g, text[1] == '*');
  // Set ahead of down(), which on running past the last line then stuffs Esc and so closes the
  // pop-up.
  toggled_ = true;
  down();
}

void FormSelection::home() {
  win_.top = 1;
  win_.cursor = 1;
}

void FormSelection::end() {
  win_.top = std::max(1, win_.count - win_.height + 1);
  win_.cursor = std::max(1, std::min(win_.height, win_.count));
}

void FormSelection::up() {
  --win_.cursor;
  if (win_.cursor < 1) {
    win_.cursor = 1;
    if (win_.top > 1)
      --win_.top;
    else
      end();
  }
}

void FormSelection::close_by_esc() {
  if (toggled_) {
    keyboard().STUFFKEYS(std::span<const Key>(&kEscKey, 1));
    toggled_ = false;
  }
  home();
}

void FormSelection::down() {
  ++win_.cursor;
  if (win_.cursor > win_.count) {
    close_by_esc();
  } else if (win_.cursor > win_.height) {
    // The cursor stays on the bottom line and the page scrolls under it; the test on current()
    // then catches the end of a long list.
    win_.cursor = win_.height;
    ++win_.top;
    if (win_.current() > win_.count) close_by_esc();
  } else {
    toggled_ = false;
  }
}

void FormSelection::page_up() {
  if (win_.top == 1)
    win_.cursor = 1;
  else if (win_.top - win_.height <= 1)
    win_.top = 1;
  else
    win_.top -= win_.height;
}

void FormSelection::page_down() {
  // With 30 entries and height 12, top goes 1, 13, 19: the last step is shortened so that the page
  // stays full.
  if (win_.top > win_.count - win_.height + 1)
    win_.cursor = std::max(1, win_.count);
  else if (win_.top + 2 * win_.height >= win_.count)
    win_.top = win_.count - win_.height + 1;
  else
    win_.top += win_.height;
}

void FormSelection::MULTISEL(int e, bool by_alt_s) {
  if (e < 1 || e > win_.count) return;
  const FDSELREC& entry = sel_(e);
  if (!shows_hint(entry)) return;
  popup_ = true;
  popup_entry_ = e;
  const ListWindow saved_window = win_;
  const ScreenImage saved_screen = screen().save();
  SWAPCLRS();

  win_ = ListWindow{9, 28, entry.SLCOUNT, std::min<int>(10, entry.SLCOUNT), 43, 1, 1};
  instance_lines(entry, by_alt_s);
  const auto& s = state();
  BOXDRAW(win_.row - 1, win_.col - 1, win_.row + win_.height, win_.col + 43, 2,
          screen_attr(s.FRAMEATTR), 0);
  LISTPAGE();
  key_loop();

  screen().restore(saved_screen);
  SWAPCLRS();
  win_ = saved_window;
  popup_ = false;
  leave_ = false;
  // F10 is left in key_ and ends the outer loop too. Esc is cleared below, so it closes just the
  // pop-up.
  if (key_ == kF10Key) return;
  // Down moves on to the next entry, as space() does itself on its own path.
  if (by_alt_s) keyboard().STUFFKEYS(std::span<const Key>(&kDownKey, 1));
  key_.reset();
}

}  // namespace ts
