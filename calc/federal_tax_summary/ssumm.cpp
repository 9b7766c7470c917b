/*
 * Shows a scrolling table of figures, prints it and can start a recalculation. run loads a
 * template into lines_, overwrites parts of it with values as a map file directs, and then leaves
 * control to the key loop. Scrolling and printing both read lines_, so what is shown and what is
 * printed come from the same text. top_ is the template line shown in the first row and stays
 * between 1 and last_top(). SSUMM installs the error trap first; its handler closes the printer
 * and resumes at the point numbered kKeyLoop.
 */
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calc/federal_tax_summary/federal_tax_summary.h"
#include "calc/shared/text_input.h"
#include "common/error_screen.h"
#include "common/message_line.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/boxes.h"
#include "platform/dos.h"
#include "platform/f2_popup.h"
#include "platform/file_services.h"
#include "platform/fixed_text.h"
#include "platform/integers.h"
#include "platform/keyboard.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rt_error.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kPageLines = 19;
constexpr int kFirstRow = 5;
constexpr int kProfileLines = 78;
constexpr int kLinesPerPage = 57;
constexpr int kKeyLoop = 2113;
constexpr std::string_view kPicture = "###########,";
constexpr std::string_view kTemplateFile = "s00summ.scr";
constexpr std::string_view kMapFile = "s00summ.dat";

// Keys by the last character of their code.
constexpr int kUp = 72, kDown = 80, kPageUp = 73, kPageDown = 81, kPopup = 60, kPrint = 25,
              kRecalculate = 46, kEscape = 27;

bool is_heading(const std::string& line) {
  return line.starts_with("+++");
}

std::uint8_t highlight() {
  return make_attr(15, state().NORMBG);
}
std::uint8_t frame() {
  return static_cast<std::uint8_t>(state().FRAMEATTR);
}

// "19" and the tax year, or the year before it.
std::string year_text(int offset) {
  const std::string year = RTRIM(state().TAXYEAR);
  return "19" + (offset == 0 ? year : std::to_string(TEXTTOINT(year) + offset));
}

struct MapRecord {
  int line, column, prior_line, prior_column;
  std::string kind;
  int index;
};

class Summary {
 public:
  void run();
  void close_printer();

 private:
  void load_template();
  void read_profile();
  void fill(int first, int last, TextInput& map);
  void write_value(int line, int column, Amount value);
  void show_line(int line, int row);
  void show_page();
  void show_marks();
  void key_loop();
  bool act(int code);
  void print();

  int last_top() const { return std::max(1, count() - kPageLines + 1); }
  int count() const { return static_cast<int>(lines_.size()); }

  std::vector<std::string> lines_;  // template lines 1..N at 0..N-1, 80 characters each
  std::vector<std::string> profile_;
  bool have_profile_ = false;
  int top_ = 1;
  // Number of the printer's file, 0 when there is nothing to close.
  int printer_ = 0;
  // Tells a key loop that was ended by a key from one that an error broke off.
  bool done_ = false;
};

void Summary::load_template() {
  TextInput in(kTemplateFile);
  // The first line is skipped, and the second gives the number of template lines.
  in.line();
  const int n = TEXTTOINT(in.line());
  lines_.clear();
  // Each line is brought to 80 characters, which write_value relies on when it replaces text at a
  // column up to 80.
  for (int i = 0; i < n; ++i) lines_.push_back(fixed_text(in.line(), 80));
  // The window always shows 19 lines: a shorter template is shown padded with blank ones.
  while (count() < kPageLines) lines_.push_back(std::string(80, ' '));
}

void Summary::read_profile() {
  const std::string name = state().CLIENTBASE + ".PRO";
  have_profile_ = file_exists(name);
  profile_.assign(kProfileLines, std::string());
  if (!have_profile_) return;
  TextInput in(name);
  // A profile cut short gives 0 for the lines it lacks.
  for (int i = 0; i < kProfileLines && !in.at_end(); ++i)
    profile_[static_cast<std::size_t>(i)] = in.line();
}

void Summary::write_value(int line, int column, Amount value) {
  if (line < 1 || line > count() || column < 1 || column > 80) return;
  std::string& text = lines_[static_cast<std::size_t>(line - 1)];
  const std::string value_text = format_using(kPicture, value);
  // The value is cut at column 80 so that the line keeps its length: at column 75 at most 6
  // characters are written.
  text.replace(static_cast<std::size_t>(column - 1),
               std::min(value_text.size(), static_cast<std::size_t>(81 - column)),
               value_text.substr(0, static_cast<std::size_t>(81 - column)));
}

void Summary::fill(int first, int last, TextInput& map) {
  StateBlock& s = state();
  for (int r = first; r <= last; ++r) {
    // All six items are read before any check, so a skipped record still leaves the reader at the
    // start of the next one.
    MapRecord m;
    m.line = map.integer();
    m.column = map.integer();
    m.prior_line = map.integer();
    m.prior_column = map.integer();
    m.kind = map.item();
    m.index = map.integer();
    // Records that point outside the template, the profile or their table are skipped.
    if (m.line < 1 || m.line > count()) continue;
    if (m.kind.starts_with('N')) {
      // An index outside the table skips the whole record, the prior-year figure included.
      if (m.index < s.AMOUNTS.lbound() || m.index > s.AMOUNTS.ubound()) continue;
      write_value(m.line, m.column, s.AMOUNTS(m.index));
    } else if (m.kind.starts_with('D')) {
      int field = m.index;
      if (r >= 20) {
        if (m.line == 67) field = 334;
        if (m.line == 68) field = 335;
        if (m.line == 69) field = 545;
        if (m.line == 70) field = 566;
      }
      if (field < s.TVD.lbound() || field > s.TVD.ubound()) continue;
      write_value(m.line, m.column, val_amount(s.TVD(field).str()));
    }
    // A record of any other kind comes here with no figure for this year written, but may still
    // place last year's.
    if (have_profile_) {
      if (m.prior_line < 1 || m.prior_line > kProfileLines) continue;
      write_value(m.line, m.prior_column,
                  Amount::from_double(VAL(profile_[static_cast<std::size_t>(m.prior_line - 1)])));
    }
  }
}

void Summary::show_line(int line, int row) {
  const std::string& text = lines_[static_cast<std::size_t>(line - 1)];
  if (is_heading(text)) {
    screen().print_at(row, 1, std::string_view(text).substr(3), highlight());
  } else {
    screen().print_at(row, 1, text, frame());
  }
}

void Summary::show_page() {
  for (int i = 0; i < kPageLines; ++i) show_line(top_ + i, kFirstRow + i);
  show_marks();
}

void Summary::show_marks() {
  Screen& scr = screen();
  const bool up = top_ > 1;
  // False once top_ reaches last_top(): with 60 lines, 42 > 42 fails and the down marks are
  // blanked.
  const bool down = count() - kPageLines + 1 > top_;
  scr.put(25, 1, up ? 24 : ' ', frame());
  scr.print_at(25, 4, up ? "PgUp" : "    ", frame());
  scr.put(25, 2, down ? 25 : ' ', frame());
  scr.print_at(25, 9, down ? "PgDn" : "    ", frame());
}

// Also called by the error handler; printer_ back at 0 makes a further call do nothing.
void Summary::close_printer() {
  if (printer_ != 0) dos().close(printer_);
  printer_ = 0;
}

void Summary::print() {
  StateBlock& s = state();
  FLASHMSG(" Printing Summary ");
  const std::string port = s.SETUP(4).str().size() >= 4 ? s.SETUP(4).str().substr(3, 1) : " ";
  printer_ = dos().free_file();
  dos().open("LPT" + port + ":BIN", FileMode::output, printer_);

  const std::string title = " 19" + RTRIM(s.TAXYEAR) + " Federal Tax Summary";
  // A base of "C:\DATA\X123" is cut to "X123" without its folder, and the first character is
  // dropped as well before STRIPZER.
  std::string base = s.CLIENTBASE;
  if (const std::size_t slash = base.rfind('\\'); slash != std::string::npos)
    base = base.substr(slash + 1);
  const std::string client = STRIPZER(base.empty() ? base : base.substr(1));
  std::string years = PADLEFT(year_text(0), " ", 59);
  if (have_profile_) years += PADLEFT(year_text(-1), " ", 12);

  int counted = 0;
  const auto line = [&](std::string_view text, bool counts = true) {
    dos().print_line(printer_, text);
    if (counts) ++counted;
  };
  line("");
  line("", false);
  line(PADLEFT(title, " ", 51));
  line(PADRIGHT("ID/#...: " + client, " ", 72) + PADLEFT(s.RUNDATE, " ", 8));
  line(s.CLIENTNAME);
  line("");
  line(years);
  for (int l = 1; l <= count(); ++l) {
    const std::string& text = lines_[static_cast<std::size_t>(l - 1)];
    line(RTRIM(is_heading(text) ? std::string_view(text).substr(3) : std::string_view(text)));
    if (counted % kLinesPerPage == 0) {
      line("\f", false);
      line("", false);
      line(std::string(21, ' ') + title + " - Page Two         ");
      line("");
      line(years);
      ++l;  // the line after a page break is left out
    }
  }
  line("\f", false);
  close_printer();
  FIXLINE();
}

bool Summary::act(int code) {
  StateBlock& s = state();
  switch (code) {
    case kUp:
      if (top_ > 1) {
        --top_;
        scroll_rect(kFirstRow, 1, kFirstRow + kPageLines - 1, 80, -1, frame());
        show_line(top_, kFirstRow);
      }
      break;
    case kDown:
      if (top_ < last_top()) {
        ++top_;
        scroll_rect(kFirstRow, 1, kFirstRow + kPageLines - 1, 80, 1, frame());
        show_line(top_ + kPageLines - 1, kFirstRow + kPageLines - 1);
      }
      break;
    case kPageUp:
      top_ = top_ <= kPageLines ? 1 : top_ - kPageLines;
      show_page();
      break;
    case kPageDown:
      // Stops at last_top(): with 60 lines, 30 goes to 42 and not 49, so the last page is full.
      top_ = top_ + kPageLines < last_top() ? top_ + kPageLines : last_top();
      show_page();
      break;
    case kPopup: {
      std::span<std::string> entries =
          s.VIEWLINES.allocated() ? s.VIEWLINES.elements() : std::span<std::string>();
      F2POPUP(entries, static_cast<std::uint8_t>(s.REVATTR));
      screen().show_cursor(false);
      s.SCRFLAG = -1;
      break;
    }
    case kPrint:
      print();
      break;
    case kRecalculate:
      // A FORMSTAT(8, 1, 1) other than 0 makes propagate_form_flags flag every form, and a
      // CALCSTATE of -1 keeps SAVEDATA from writing amounts.
      s.FORMSTAT(8, 1, 1) = -1;
      s.CALCBUSY = 0;
      s.CALCSTATE = -1;
      start_program("SVORN");
    case kEscape:
      return true;
    default:
      break;
  }
  return false;
}

void Summary::key_loop() {
  for (;;) {
    const std::string key = keyboard().INKEY();
    if (!key.empty() && act(static_cast<unsigned char>(key.back()))) {
      done_ = true;
      return;
    }
    show_marks();
  }
}

void Summary::run() {
  Screen& scr = screen();
  scr.show_cursor(false);
  scr.print_at(4, 56, year_text(0), highlight());
  const bool loaded = resume_point(kKeyLoop, [&] {
    load_template();
    read_profile();
    if (have_profile_) scr.print_at(4, 70, year_text(-1), highlight());
    TextInput map(kMapFile);
    map.line();
    const int records = TEXTTOINT(map.line());
    fill(1, std::min(records, kPageLines), map);
    show_page();
    // Starts at 20 so that r keeps counting map records, as the fixed-field rule in fill needs;
    // with 19 records or fewer the loop does nothing.
    fill(kPageLines + 1, records, map);
  });
  // An error may have ended the load early, and show_line takes lines_ by index without checking,
  // so 19 lines must exist.
  if (!loaded) {
    while (count() < kPageLines) lines_.push_back(std::string(80, ' '));
  }
  // Shown again for the values that the second fill put into lines on view.
  show_page();
  while (!done_) resume_point(kKeyLoop, [&] { key_loop(); });
}

}  // namespace

void SSUMM() {
  Summary summary;
  ErrorTrap trap(error_screen_handler(
      [&summary] {
        // The printer file is closed before resuming, since the error may have come in the middle
        // of print.
        summary.close_printer();
        resume_at(kKeyLoop);
      },
      kRetryOnEnter, "SSUMM", [](const RuntimeError&, BoxLines&) { FIXLINE(); }));
  summary.run();
}

}  // namespace ts
