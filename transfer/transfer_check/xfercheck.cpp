/*
 * Settles, before a transfer, which marked clients go and under which IDs, then asks for a final
 * confirmation. XFERCHECK runs Check::rows, which unmarks clients that cannot go and calls prompt
 * for an ID that is already taken; prompt in turn calls choose_id for a replacement. The outcome
 * reaches the caller through its own marks, list and result. Each row's final ID is reserved
 * before the next row is examined, so the order of the rows decides which of two equal IDs causes
 * the prompt.
 */
#include <array>
#include <set>
#include <string>

#include "common/errmsg.h"
#include "common/message_line.h"
#include "common/screen_attr.h"
#include "common/screen_library.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/boxes.h"
#include "platform/field_input.h"
#include "platform/file_services.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"
#include "transfer/paths/paths.h"
#include "transfer/screen_speaker/screen_speaker.h"
#include "transfer/transfer_check/transfer_check.h"

namespace ts {
namespace {

std::uint8_t rev_attr() {
  return screen_attr(state().REVATTR);
}

void message_box(const BoxLines& lines) {
  std::int16_t key = 0;
  ERRMSG(lines, key, state().REVATTR);
}

// The colour table handed to the screen library from element `first` on.
void hand_colours(int first) {
  std::array<std::int16_t, SLB_COLORS> colours{};
  const auto& table = state().COLORTAB;
  // Element k takes table entry k + first; entries past the table's end become 0 instead of being
  // read.
  for (std::size_t k = 0; k < SLB_COLORS; ++k) {
    const auto at = static_cast<std::int64_t>(k) + first;
    colours[k] = at <= table.ubound() ? table(at) : std::int16_t{0};
  }
  SLBSETCLR(colours);
  SLBUSECLR();
}

// Shows characters 3 to 7 of the ID. Padding to six makes the brackets fit around the edit field
// that choose_id opens at column 37.
std::string bracketed_number(const std::string& id) {
  return concat({"[", PADRIGHT(STRIPZER(MID(id, 3, 5)), " ", 6), "]"});
}

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char ch : text)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// What rows does after a prompt: go on with the row as it now stands, ask again, or abandon the
// check.
enum class Clash { settled, again, leave };

class Check {
 public:
  Check(std::int16_t& result, std::string_view to_dir, ClientMarks& marks, ClientList& list)
      : result_(result), to_(DIRFMT(to_dir)), marks_(marks), list_(list) {}

  // Returns false when the user left the check.
  bool rows() {
    // Rows that only one of the two arrays has are not examined.
    const std::int64_t last = std::min(marks_.ubound(), list_.ubound(1));
    for (std::int64_t i = 1; i <= last; ++i) {
      if (marks_(i) == 0) continue;
      const std::string id = TRIM(list_(i, 1));
      // Must precede everything below: the type letter is read as id[7], and the ID becomes part
      // of a file name.
      if (!valid_client_id(id)) {
        message_box({concat({"INVALID CLIENT ID [", id, "]"}), "The ID is not seven digits and",
                     "a return-type letter.", "Press ENTER to continue"});
        marks_(i) = 0;
        continue;
      }
      const std::string standard = transfer_new_id(id, "");
      // Repeats only when the ID field was left with Esc. A replacement ID needs no second look
      // here because choose_id has already tested it.
      for (;;) {
        if (marks_(i) != 0 && !file_exists(mapping_table_name(id[7]))) {
          message_box({concat({"UnABLE TO TRANSFER ", bracketed_number(id)}),
                       "This type of return will be", "processed in a future release.",
                       "Press ENTER to continue"});
          marks_(i) = 0;
        }
        if (marks_(i) == 0 || !taken(standard)) break;
        const Clash clash = prompt(i, id);
        if (clash == Clash::leave) return false;
        if (clash == Clash::settled) break;
      }
      // An empty list(i, 2) means the client keeps the standard ID. Clients unmarked above reserve
      // nothing, so a later row may still take their ID.
      if (marks_(i) != 0) reserved_.insert(list_(i, 2).empty() ? standard : list_(i, 2));
    }
    return true;
  }

 private:
  // An ID whose file exists in the destination, or that an earlier client of this run takes.
  bool taken(const std::string& new_id) const {
    // The file test alone would miss two clients of this run with the same new ID, as neither has
    // a file yet.
    return reserved_.contains(new_id) || file_exists(to_ + new_id);
  }

  Clash prompt(std::int64_t i, const std::string& id) {
    const ScreenImage saved = screen().save();
    FIXLINE();
    hand_colours(2);
    SLBSHOW(7, 14, "PRIOR3");
    hand_colours(1);
    screen().show_cursor(false);
    screen().print_at(13, 36, bracketed_number(id), rev_attr());
    char answer = 0;
    // Other keys are ignored; the prompt has no default answer.
    while (answer == 0) {
      const Key k = keyboard().read_key();
      const char up = UCASE(std::string(1, static_cast<char>(k.code)))[0];
      if (up == 'R' || up == 'S' || up == 'E' || up == 'C') answer = up;
    }
    // Returns without restoring the saved screen, unlike the other answers.
    if (answer == 'E') {
      result_ = -1;
      return Clash::leave;
    }
    Clash outcome = Clash::settled;
    if (answer == 'S') marks_(i) = 0;
    // Esc in the ID field decides nothing, so the row stays marked and the prompt is shown afresh.
    // "C" needs no action: the row keeps its mark and ID.
    if (answer == 'R' && !choose_id(i, id)) outcome = Clash::again;
    screen().restore(saved);
    return outcome;
  }

  // The new ID field; false when it was left with Esc.
  bool choose_id(std::int64_t i, const std::string& id) {
    std::string text = STRIPZER(MID(id, 3, 5));
    for (;;) {
      SWAPCLRS();
      EditFieldSpec spec{13, 37, 6, "A", "U", ""};
      spec.edit_attr = screen_attr(state().REVATTR);
      spec.normal_attr = screen_attr(state().FRAMEATTR);
      const FieldResult r = edit_field(text, spec);
      // Pairs with the call before the edit; it comes ahead of the Esc test so that both ways out
      // leave the colours swapped back.
      SWAPCLRS();
      screen().show_cursor(false);
      if (r.key == 27) return false;
      const std::string typed = RTRIM(text);
      if (!all_digits(typed)) {  // empty, or anything but digits: no part of a path
        SOUNDIT(1);
        std::string message = "You MUST enter an ID for this taxpayer";
        SHOWLINE(message);
        WAIT4KEY(6);
        FIXLINE();
        continue;
      }
      // Joins the second character of TAXYEAR, the number padded to six digits and the old type
      // letter: "123" for a P client ends in "000123P".
      const std::string new_id =
          MID(state().TAXYEAR, 2, 1) + PADLEFT(typed, "0", 6) + std::string(1, id[7]);
      if (taken(new_id)) {
        message_box({"FILE ALREADY EXISTS", concat({"The file with the ID [", new_id, "]"}),
                     "exists.  Rename not possible", "Press ENTER to continue."});
        // The typed text is kept, so the user corrects it rather than starting over.
        continue;
      }
      list_(i, 2) = new_id;
      return true;
    }
  }

  std::int16_t& result_;
  // Joined directly to an ID, so it has to end in a separator.
  std::string to_;
  ClientMarks& marks_;
  ClientList& list_;
  // Final IDs of the rows still marked so far, standard or newly chosen.
  std::set<std::string> reserved_;
};

void confirm_box(std::int16_t& result, std::string_view from_dir, std::string_view to_dir) {
  FIXLINE();
  SOUNDIT(1);
  const std::uint8_t attr = rev_attr();
  // The inner lines are 48 wide to fill columns 16 to 63 between the frame's sides at 15 and 64.
  const std::string blank(48, ' ');
  const std::array<std::string, 8> inner = {blank,
                                            "    TRANSFER CLIENTS FROM PRIOR YEAR SYSTEM     ",
                                            blank,
                                            "  Source.....:                                  ",
                                            "  Destination:                                  ",
                                            blank,
                                            "  Press F10 to continue, any other key to exit  ",
                                            blank};
  BOXDRAW(8, 15, 17, 64, 2, attr, attr);
  for (std::size_t k = 0; k < inner.size(); ++k)
    screen().print_at(9 + static_cast<int>(k), 16, inner[k], attr);
  // Column 31 is the first one after the 15 characters of the label, so the path overwrites only
  // blanks.
  screen().print_at(12, 31, DIRFMT(from_dir), attr);
  screen().print_at(13, 31, DIRFMT(to_dir), attr);
  // F10 leaves result as the caller passed it.
  if (last_char_code(keyboard().read_key()) != scan::kF10) result = -1;
}

}  // namespace

void XFERCHECK(std::int16_t& result, std::string_view from_dir, std::string_view to_dir,
               ClientMarks& marks, ClientList& list) {
  const ScreenImage saved = screen().save();
  Check check(result, to_dir, marks, list);
  if (!check.rows()) return;  // "E": the caller restores its own screen
  // Reached even when no client is marked any longer; the box does not depend on the marks.
  confirm_box(result, from_dir, to_dir);
  screen().restore(saved);
}

}  // namespace ts
