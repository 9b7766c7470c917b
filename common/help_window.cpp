/*
 * Loads one help text and shows it in a framed window until Esc is pressed. HELPWIND builds the
 * key, load_text collects the lines and closes the library, and the Window constructor works out
 * the whole geometry before anything is drawn. Window::run then saves the screen area, draws,
 * passes keys to act and restores the area. Paging and scrolling change first_ and page_, and show
 * repaints the text rows from them.
 */
#include "common/help_window.h"

#include <algorithm>
#include <vector>

#include "common/text_format.h"
#include "platform/boxes.h"
#include "platform/fixed_text.h"
#include "platform/help_library.h"
#include "platform/keyboard.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kLineWidth = 60;
constexpr int kPageLines = 8;
constexpr std::size_t kMaxBodyLines = 60;

struct HelpText {
  bool found = false;
  std::int16_t status = 0;  // a failure of the library other than "not found"
  std::string title;
  std::vector<std::string> body;
};

// Reads the text in rounds until a status ends the loop. Status 0 is the last round, while 1 and
// -11 deliver lines and ask for another. Status -1 leaves both found and status unset, so the
// caller shows the "not available" window; other codes are passed on as failures.
HelpText load_text(const std::string& library, const std::string& key) {
  HelpText text;
  std::vector<std::string> lines;
  std::int16_t status = 0;
  std::int16_t limit = kPageLines;
  for (;;) {
    std::string buffer(kPageLines * kLineWidth, ' ');
    // Goes in as the number of lines wanted and comes back as the number of lines delivered.
    std::int16_t read = limit;
    HLPREAD(library, key, buffer, read, status);
    if (status == 0 || status == 1 || status == -11) {
      for (int i = 0; i < read; ++i)
        lines.push_back(fixed_text(MIDTEXT(buffer, i * kLineWidth + 1, kLineWidth), kLineWidth));
      // The next round asks for as many lines as this one delivered, but at least one, so a round
      // without lines does not turn into a request for none.
      limit = std::max<std::int16_t>(read, 1);
    }
    if (status == 0) break;
    if (status == 1 || status == -11) continue;
    if (status != -1) text.status = status;
    break;
  }
  // The close has a status of its own, so it cannot overwrite the read status tested next.
  std::int16_t closed = 0;
  HLPCLOSE(library, closed);
  // Lines gathered before a failure are discarded. A usable text needs two lines, one for the body
  // and one for the title, so body is never empty when found is true.
  if (status != 0 || lines.size() < 2) return text;
  text.found = true;
  // The title comes off before the cut to 60 lines, otherwise a long text would lose it.
  text.title = lines.back();
  lines.pop_back();
  if (lines.size() > kMaxBodyLines) lines.resize(kMaxBodyLines);
  text.body = std::move(lines);
  return text;
}

int last_non_blank(std::string_view line) {
  return static_cast<int>(RTRIM(line).size());
}

class Window {
 public:
  Window(const HelpText& text, bool fit, int field_row, std::uint8_t attr)
      : text_(text), attr_(attr) {
    if (!text.found) {
      // Fixed size for the message drawn by run, whose 34 characters fit in 42 columns.
      width_ = 42;
      per_page_ = 2;
      pages_ = 1;
    } else {
      const int body = static_cast<int>(text.body.size());
      if (fit) {
        width_ = std::max(1, last_non_blank(text.title));
        for (const std::string& line : text.body) width_ = std::max(width_, last_non_blank(line));
        per_page_ = std::min(kPageLines, body);
      } else {
        width_ = kLineWidth;
        per_page_ = kPageLines;
      }
      // Rounds up: 17 lines at 8 a page give (17 + 7) / 8 = 3 pages. The divisor is at least 1
      // because a found text has a body line.
      pages_ = (body + per_page_ - 1) / per_page_;
    }
    // The default is centred: 8 text rows give top row 6.
    top_ = (19 - per_page_) / 2 + 1;
    // With 4 text rows, field row 10 puts the top at row 11. Field row 18 leaves too little space
    // below, so the top becomes 18 - 4 - 6 = 8 and the frame ends on row 17. If neither side has
    // room, the centred position stays.
    if (fit) {
      if (20 - per_page_ > field_row)
        top_ = field_row + 1;
      else if (field_row - per_page_ - 6 > 0)
        top_ = field_row - per_page_ - 6;
    }
    // This is one row below the frame's last line, so bottom_ - 2 in show is the footer row.
    bottom_ = top_ + per_page_ + 6;
    left_ = (76 - width_) / 2 + 1;
    right_ = left_ + width_ + 3;
    // Counts whole pages, not body lines: 17 lines give 24, which lets the top line reach 17, the
    // start of page 3.
    last_line_ = pages_ * kPageLines;
  }

  void run() {
    // A narrow window's "Esc: Done", page text and hint reach past its frame: the saved
    // rectangle covers them too, so closing leaves nothing behind.
    const int save_bottom = std::min(bottom_, static_cast<int>(kScreenRows));
    const int save_left = std::min(left_, right_ - 12);
    const int save_right = std::max(right_, left_ + 13);
    const std::vector<std::int16_t> saved = RECTSAVE(top_, save_left, save_bottom, save_right);
    screen().show_cursor(false);
    draw_frame();
    if (text_.found) {
      show();
    } else {
      screen().print_at(top_ + 1, left_ + 2, "Help Display", attr_);
      screen().print_at(top_ + 3, left_ + 2, "Help not available for this field.", attr_);
    }
    while (!act(keyboard().read_key())) {
    }
    RECTRESTORE(top_, save_left, save_bottom, save_right, saved);
  }

 private:
  // The 4 extra columns are the two borders and a blank inside each, so a line begun at left_ ends
  // at right_.
  std::string edge(std::uint8_t l, std::uint8_t fill, std::uint8_t r) const {
    std::string line(static_cast<std::size_t>(width_) + 4, static_cast<char>(fill));
    line.front() = static_cast<char>(l);
    line.back() = static_cast<char>(r);
    return line;
  }

  void draw_frame() const {
    Screen& s = screen();
    const std::string text_row = edge(179, ' ', 179);
    const std::string rule = edge(195, 196, 180);
    s.print_at(top_, left_, edge(218, 196, 191), attr_);
    s.print_at(top_ + 1, left_, text_row, attr_);
    s.print_at(top_ + 2, left_, rule, attr_);
    for (int r = 0; r < per_page_; ++r) s.print_at(top_ + 3 + r, left_, text_row, attr_);
    s.print_at(top_ + 3 + per_page_, left_, rule, attr_);
    s.print_at(top_ + 4 + per_page_, left_, text_row, attr_);
    s.print_at(top_ + 4 + per_page_, right_ - 10, "Esc: Done", attr_);
    s.print_at(top_ + 5 + per_page_, left_, edge(192, 196, 217), attr_);
  }

  std::string shown(std::string_view line) const { return fixed_text(line, width_); }

  void show() const {
    Screen& s = screen();
    s.print_at(top_ + 1, left_ + 2, shown(text_.title), attr_);
    const int body = static_cast<int>(text_.body.size());
    if (body > kPageLines && pages_ > 1) {
      const std::string page_text = "Page" + STR(page_) + " of" + STR(pages_) + " ";
      s.print_at(top_ + 1, right_ - static_cast<int>(page_text.size()), page_text, attr_);
      // The three hints are all 12 characters long, so each one fully covers the one before it.
      std::string hint;
      if (page_ == 1)
        hint = "PgDn      \x19 ";
      else if (first_ >= last_line_ - per_page_ + 1)
        hint = "PgUp       \x18";
      else
        hint = "PgUp/PgDn \x19\x18";
      s.print_at(bottom_ - 2, left_ + 2, hint, attr_);
    }
    for (int r = 0; r < per_page_; ++r) {
      const int line = first_ + r;
      // Rows past the end of the body get an empty text padded to the window width, which clears
      // what the previous page left there.
      const std::string_view text = line <= body ? std::string_view(text_.body[line - 1]) : "";
      s.print_at(top_ + 3 + r, left_ + 2, shown(text), attr_);
    }
  }

  // True when the key closes the window.
  bool act(Key key) {
    if (key == Key::ch(keys::kEsc)) return true;
    if (!text_.found || pages_ < 2 || !key.extended) return false;
    switch (key.code) {
      case scan::kPgUp:
        if (first_ == 1) return false;
        page_ = std::max(1, page_ - 1);
        first_ = kPageLines * page_ - 7;
        break;
      case scan::kPgDn:
        if (page_ == pages_ || first_ == 57) return false;
        page_ = std::min(pages_, page_ + 1);
        first_ = kPageLines * page_ - 7;
        if (first_ != 57 && first_ + 8 > last_line_) last_line_ = first_ + 7;
        break;
      case scan::kUp:
        if (first_ == 1) return false;
        --first_;
        page_ = (first_ - 1) / per_page_ + 1;
        break;
      case scan::kDown:
        if (last_line_ - per_page_ + 1 <= first_) return false;
        ++first_;
        page_ = (first_ - 1) / per_page_ + 1;
        break;
      default:
        return false;
    }
    show();
    return false;
  }

  // A reference, so the HelpText must outlive the window; HELPWIND keeps it in a local variable
  // while run works.
  const HelpText& text_;
  std::uint8_t attr_;
  int width_ = 0, per_page_ = 0, pages_ = 0;
  int top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
  int first_ = 1, page_ = 1, last_line_ = 0;
};

}  // namespace

void HELPWIND(std::string& library, std::string_view /*option1*/, std::string_view /*option2*/,
              std::string_view prefix, std::string_view fit, std::int16_t number,
              std::int16_t field_row, std::int16_t& error, std::int16_t attribute) {
  std::string key = LEFTTEXT(prefix, 5);
  key += std::string(5 - key.size(), 'X');
  key += PADLEFT(NUMSTR(number), "0", 3);
  library += '\0';
  error = 0;
  const HelpText text = load_text(library, key);
  if (text.status != 0) {
    error = text.status;
    return;
  }
  Window(text, fit == "Y", field_row, static_cast<std::uint8_t>(attribute)).run();
}

}  // namespace ts
