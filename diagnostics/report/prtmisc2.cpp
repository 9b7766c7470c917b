/*
 * Prints a text file on a channel the caller has opened and will close. PRTMISC2 picks one of
 * three routes: 50 lines of one note, a straight copy for DEPR or a file too big for string space,
 * or the whole file loaded as lines. The loaded lines go through ReportPrinter, whose count_
 * follows the position on the page and decides page breaks and filler. A stop by the user comes
 * back as result -1.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "diagnostics/report/report.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/fixed_text.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr std::array<std::string_view, 9> kPlainKinds = {
    "8582 WKS", "AMT PAS", "PTP WKS", "DEPR", "BILLING", "TRANS", "LET", "FEDSUPPL", "SUPPLE"};
// The literal is split after the escape character because E is a hex digit and would be read as
// part of the \x escape.
constexpr std::string_view kPrinterSetUp =
    "\x1B"
    "E\x1B&l14c1e7.64c66F";
constexpr int kPageLength = 63;
constexpr int kPageBreak = 60;
constexpr std::size_t kNoteLines = 50;
constexpr std::string_view kPlannerNotesTitle = "Planner Notes";

std::string program_id() {
  return UCASE(TRIM(state().PROGID));
}

// The number of the note COPYNO names: its own number for the renderer and the planner, else
// the place of the COPYNO-th note title among TVG(90) to TVG(99) (0 when there is none).
int note_number() {
  const StateBlock& s = state();
  const std::string id = program_id();
  if (id == "QUOBINT") return s.COPYNO;
  if (id == "NORFLEX") return 1;
  int seen = 0;
  for (int k = 1; k <= 10; ++k) {
    // Blank titles are passed over: with titles in TVG(90) and TVG(92) alone, COPYNO 2 gives note
    // 3.
    if (BLANKTEST(s.TVG(89 + k))) continue;
    if (++seen == s.COPYNO) return k;
  }
  return 0;
}

class ReportPrinter {
 public:
  ReportPrinter(std::int16_t channel, std::string_view kind) : channel_(channel), kind_(kind) {
    plain_ = std::find(kPlainKinds.begin(), kPlainKinds.end(), kind) != kPlainKinds.end();
    short_close_ = plain_ || kind == "NOTES" || kind == "TRANS" || kind == "BILLING";
    margin_ = kind == "VETKA" ? " " : "      ";
  }

  // Prints the report's lines; false when the user stopped.
  bool print(const std::vector<std::string>& lines) {
    // Finds the end of the last line that is not blank, so trailing blank lines cannot push out an
    // extra page.
    std::size_t last = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (!TRIM(lines[i]).empty()) last = i + 1;
    count_ = 0;
    if (!plain_) top_of_page();
    if (kind_ == "NOTES") notes_header();
    for (std::size_t i = 0; i < last; ++i) {
      // Looked at before every line, so a stop takes effect within one line; the form feed then
      // ejects the part-printed page.
      if (ESCKEY() == -1) {
        line("\f");
        return false;
      }
      ++count_;
      if (TRIM(lines[i]) == "\f") {
        close_at_form_feed();
        count_ = 0;
        continue;
      }
      line(margin_ + TRIMRIGHT(lines[i]));
      // The count includes the page top, so a page that starts at 2 takes 58 lines. A report of 58
      // lines gets no break here, as the close after the loop ends its page; one of 59 puts its
      // last line on a second page.
      if (!plain_ && count_ == kPageBreak && last > kPageBreak - 2) {
        close_page();
        count_ = 0;
        top_of_page();
      }
    }
    if (!plain_) close_page();
    return true;
  }

  // Sends the lines as they come, with no page layout and no look for Esc, and without holding the
  // file in memory.
  void copy(std::int16_t file, bool with_margin) {
    while (!dos().eof(file)) line((with_margin ? margin_ : "") + dos().line_input(file));
  }

 private:
  void line(std::string_view text) const { dos().print_line(channel_, text); }
  void send(std::string_view text) const { dos().print(channel_, text); }
  std::string closing_line() const {
    return short_close_ ? std::string(78, ' ') : std::string(76, ' ') + "EP";
  }

  void top_of_page() {
    line();
    line();
    count_ += 2;
    if (state().REPKIND == "VETKA") {
      diagnostics_header();
      count_ += 4;
    }
  }
  void line() const { line(""); }

  void diagnostics_header() const {
    const StateBlock& s = state();
    std::string text(70, ' ');
    const std::string title = LEFTTEXT("Diagnostic messages for " + LTRIM(s.CLIENTNAME), 60);
    text.replace(0, title.size(), title);
    // RUNDATE ends in column 69.
    const std::string date = RIGHTTEXT(s.RUNDATE, 69);
    text.replace(69 - date.size(), date.size(), date);
    line("     " + text);
    line("     " + std::string(70, '-'));
    line();
  }

  void notes_header() {
    const StateBlock& s = state();
    const std::string id = program_id();
    const std::string year = "19" + s.TAXYEAR;
    if (id == "QUOBINT")
      line(PADRIGHT(s.PRTNEXT + " Notes", " ", 75) + year);
    else if (id == "NORFLEX")
      line(PADRIGHT(kPlannerNotesTitle, " ", 75) + year);
    else
      line("Notes" + std::string(71, ' ') + year);
    const std::string number = s.RETTYPE == "I" ? INDASH(s.TVD(3), "S") : INDASH(s.TVD(2), "E");
    // The number is set flush right in 80 columns and the name is then laid over it from the left,
    // so the name wins where a long one reaches the number.
    std::string ids = RIGHTTEXT(std::string(80, ' ') + number, 80);
    const std::string name = LEFTTEXT(TRIMRIGHT(s.CLIENTNAME), 80);
    ids.replace(0, name.size(), name);
    line(ids);
    line(std::string(80, '-'));
    line();
    std::string heading = "   Note # " + NUMSTR(id == "NORFLEX" ? 1 : s.COPYNO);
    const int note = note_number();
    if (id != "QUOBINT" && id != "NORFLEX" && note >= 1)
      heading += " - " + TRIMRIGHT(s.TVG(89 + note));
    line(heading);
    line();
    // The six lines printed here count towards the page, on top of those from top_of_page.
    count_ += 6;
  }

  // A form feed line of the file: filler to line 63 for the 76-blank class, the 78-blank
  // closing line, then the form feed (filler and closing line only with KEEPST9).
  void close_at_form_feed() const {
    if (state().KEEPST9 != 0) {
      if (!short_close_)
        for (int k = count_; k <= kPageLength; ++k) line();
      send(std::string(78, ' '));
    }
    send("\f");
  }

  // A full page and the end of the report.
  void close_page() const {
    if (state().KEEPST9 != 0) {
      for (int k = count_ + 1; k <= kPageLength; ++k) line();
      send(closing_line());
    }
    send("\f");
  }

  std::int16_t channel_;
  std::string kind_;
  bool plain_ = false;
  bool short_close_ = false;
  std::string margin_;
  int count_ = 0;
};

bool printer_set_up_wanted(std::string_view kind) {
  const StateBlock& s = state();
  // A program with PRINT in its PROGID goes by its print control entry; the others need LASER in
  // the set-up field for the kind.
  if (INSTR(s.PROGID, "PRINT") > 0) return s.PRTCTL(1).PCPASSES(s.REPWORD) == 1;
  return RTRIM(kind == "VETKA" ? s.SETUP(38) : s.SETUP(7)) == "LASER";
}

// The file's lines as 80-character texts: all of them, or the 50 of note n.
std::vector<std::string> load_lines(std::int16_t file, std::size_t skip, std::size_t wanted) {
  std::vector<std::string> lines;
  // A file that ends within the skipped part gives an empty list, not a read past the end.
  for (std::size_t k = 0; k < skip && !dos().eof(file); ++k) dos().line_input(file);
  while (lines.size() < wanted && !dos().eof(file))
    lines.push_back(fixed_text(dos().line_input(file), 80));
  return lines;
}

}  // namespace

void PRTMISC2(std::string_view file_name, std::int16_t channel, std::string_view kind,
              std::int16_t& result) {
  result = 0;
  ReportPrinter printer(channel, kind);
  if (printer_set_up_wanted(kind)) dos().print(channel, kPrinterSetUp);
  const auto file = static_cast<std::int16_t>(dos().free_file());
  dos().open(file_name, FileMode::input, file);
  std::vector<std::string> lines;
  if (kind == "NOTES") {
    const int note = note_number();
    // Each note takes 50 lines of the file, so note 3 skips 100. Note 1, and 0 for no note found,
    // start at the first line.
    lines = load_lines(file, note > 1 ? (note - 1) * kNoteLines : 0, kNoteLines);
  } else if (kind == "DEPR" || FILESIZE(file_name) > free_string_space()) {
    // DEPR lines go out without a margin, while an oversized file of another kind keeps its own.
    // This route returns with result still 0.
    printer.copy(file, kind != "DEPR");
    dos().close(file);
    return;
  } else {
    // A negative line count becomes 0 before the conversion to size_t, which would otherwise turn
    // it into a huge limit.
    lines = load_lines(file, 0, static_cast<std::size_t>(std::max(line_count(file_name), 0)));
  }
  dos().close(file);
  if (!printer.print(lines)) result = -1;
}

}  // namespace ts
