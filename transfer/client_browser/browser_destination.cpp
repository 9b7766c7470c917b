/*
 * Asks for the drive and subdirectory that receive the transfer and hands back a path only if it
 * can be used. The dialog starts from WORKPATH and TAXYEAR of the state block, lets the user move
 * between two fields, and then checks the result or offers to create the directory. Creation is
 * limited to one new level below the drive's year folder. The screen underneath is saved first and
 * restored on every way out, and the caller's destination changes only on success.
 */
#include <string>
#include <vector>

#include "common/message_line.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "exemptcalc/path_check/path_check.h"
#include "platform/boxes.h"
#include "platform/field_input.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/client_browser/client_browser.h"
#include "transfer/paths/paths.h"
#include "transfer/screen_speaker/screen_speaker.h"

namespace ts {
namespace {

constexpr int kRow = 13;
constexpr int kDriveCol = 33;
// The drive letter is in column 33 and ":\TAX94\" fills columns 34 to 41, so the subdirectory
// starts in 42. Moving one field means moving the other.
constexpr int kSubCol = 42;
constexpr int kSubWidth = 8;

// A subdirectory the dialog may name and create: one name of 1 to 8 letters, digits, "_", "-".
bool plain_directory_name(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  for (const char ch : name) {
    // A dot, colon, backslash or blank fails here, so an accepted name can neither climb out of
    // the year folder nor add a second level.
    const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                    (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
    if (!ok) return false;
  }
  return true;
}

// A message on row 25 after a beep, until a key.
void refuse(std::string_view message) {
  SOUNDIT(1);
  screen().print_at(25, 16, message, rev_attr());
  keyboard().read_key();
}

// The box that offers to create a directory that does not exist; true for "Y".
bool create_wanted() {
  SOUNDIT(1);
  const std::uint8_t attr = rev_attr();
  BOXDRAW(14, 22, 17, 75, 2, attr, attr);
  screen().print_at(15, 23, "  Invalid Drive or Sub Directory                    ", attr);
  screen().print_at(16, 23, "  Do you wish to create this Sub Directory (Y/N) _  ", attr);
  paint_rect(18, 23, 18, 76, kShadowAttr);
  paint_rect(15, 76, 18, 76, kShadowAttr);
  // Column 72 is where the "_" of the question stands: character 50 of a text that starts in
  // column 23.
  screen().set_cursor(16, 72);
  screen().show_cursor(true);
  // Any key but Y or y, Esc included, counts as no.
  const int code = key_code(keyboard().read_key());
  screen().show_cursor(false);
  return code == 'Y' || code == 'y';
}

// Holds the two texts being edited, drive_ and sub_, beside the values taken from the work path at
// the start. The year folder is stored without a drive letter, so base() follows whatever drive is
// typed.
class DestinationDialog {
 public:
  explicit DestinationDialog(std::string_view src_dir) : src_dir_(src_dir) {
    const StateBlock& block = state();
    start_ = RTRIM(block.WORKPATH);
    year_dir_ = ":\\TAX" + block.TAXYEAR;
    // The subdirectory behind ":\TAXyy\" of the work path; none when the work path has no such
    // part.
    const std::int64_t at = INSTR(block.WORKPATH, year_dir_);
    // ":\TAX94" has 7 characters and the backslash makes 8. For "C:\TAX94\ABC" at is 2, so the
    // text from character 10 on, "ABC", is kept. This relies on a two-digit TAXYEAR.
    start_sub_ = at > 0 ? MID(start_, at + 8) : "";
    drive_ = LEFT(start_, 1);
    sub_ = start_sub_;
  }

  bool run(std::string& dest_dir) {
    const ScreenImage saved = screen().save();
    std::vector<std::string> lines(14);
    lines[11] = "  Enter Destination Drive & Subdirectory ";
    lines[13] = "  New Directory:  ";
    const int attr = state().REVATTR;
    EXPLBOX(8, 10, 16, 75, 0, 2, attr, attr, 176, attr, "Files", attr, 0, lines, 13);
    // The whole start path is drawn once, which puts the fixed ":\TAXyy\" between the fields; the
    // fields themselves are then edited over it.
    screen().print_at(kRow, kDriveCol, start_, rev_attr());
    const std::optional<std::string> chosen = edit();
    bool accepted = false;
    if (chosen) {
      // Both sides go through DIRFMT and UCASE, so a difference in case does not hide that the
      // destination is the source. A match ends the dialog without a message and returns false.
      if (const std::optional<std::string> path = acceptable(RTRIM(*chosen));
          path && UCASE(DIRFMT(*path)) != UCASE(DIRFMT(src_dir_))) {
        dest_dir = *path;
        accepted = true;
      }
    }
    screen().restore(saved);
    FIXLINE();
    return accepted;
  }

 private:
  std::string base() const { return drive_ + year_dir_; }

  // The two fields until Enter in the subdirectory field (the path chosen) or Esc (none).
  std::optional<std::string> edit() {
    // There are three outcomes: none for Esc, an empty string for a refused name, and otherwise
    // the path. The caller treats the first two alike, because acceptable() turns an empty path
    // into none.
    bool in_sub = false;
    bool entering_sub = false;
    for (;;) {
      FieldResult result;
      if (!in_sub) {
        FIXLINE();
        EditFieldSpec spec{kRow, kDriveCol, 1, "A", "U", "A-Z"};
        spec.edit_attr = rev_attr();
        spec.normal_attr = frame_attr();
        result = edit_field(drive_, spec);
        drive_ = RTRIM(drive_);
      } else {
        // The directory list opens by itself once on each move into this field, before editing
        // starts. Clearing the flag keeps it from opening again after a rejected entry.
        if (entering_sub) list_directories();
        entering_sub = false;
        const std::string hint = " Alt-L:List Directories ";
        screen().print_at(24, CINT(40 - static_cast<double>(hint.size()) / 2), hint, rev_attr());
        EditFieldSpec spec{kRow, kSubCol, kSubWidth, "A", "U", ""};
        spec.edit_attr = rev_attr();
        spec.normal_attr = frame_attr();
        result = edit_field(sub_, spec);
      }
      const int code = result.key;
      // Esc is tested before the rejected flag, so the user can leave even with an invalid entry
      // in the field.
      if (code == 27) return std::nullopt;
      if (result.rejected) continue;
      if (code == 13 && in_sub) {
        const std::string sub = TRIM(sub_);
        // A blank subdirectory stands for the year folder itself, such as "C:\TAX94".
        if (sub.empty()) return base();
        if (plain_directory_name(sub)) return base() + "\\" + sub;
        refuse(" INVALID DIRECTORY NAME - any key to continue ");
        return std::string();  // refused: no destination
      }
      // With two fields, forward and backward keys do the same thing. Enter gets here only from
      // the drive field, since the branch above has returned for the other one.
      if (code == 13 || code == 72 || code == 9 || code == 64 || code == 80 || code == 15 ||
          code == 63) {
        entering_sub = !in_sub;
        in_sub = !in_sub;
      } else if (code == 38) {
        // In the drive field Alt-L opens no list; it empties the subdirectory.
        if (in_sub)
          list_directories();
        else
          sub_.clear();
      }
    }
  }

  // Alt-L: the subdirectories of drive + ":\TAXyy"; the chosen one, or the start's, goes into
  // the subdirectory field.
  void list_directories() {
    std::string path = base();
    // The base is copied because path itself is handed to VIEWDIR; the prefix test below needs the
    // original.
    const std::string from = path;
    std::string name = TRIM(sub_);
    int rows = 7;
    int top = 15;
    int col = 45;
    int key = 0;
    const ScreenImage saved = screen().save();
    VIEWDIR(rows, rev_attr(), frame_attr(), path, top, col, key, name);
    screen().restore(saved);
    // Leaving the list with any key but Enter brings back the subdirectory of the work path, not
    // the text typed before.
    const std::string chosen = key == 13 ? name : from + "\\" + start_sub_;
    const std::string lead = DIRFMT(from);
    // Only the part below the year folder fits the field: with the lead "C:\TAX94\",
    // "C:\TAX94\ABC" becomes "ABC". A choice outside that folder leaves the field empty.
    sub_ = chosen.size() >= lead.size() && UCASE(chosen.substr(0, lead.size())) == UCASE(lead)
               ? chosen.substr(lead.size())
               : std::string();
  }

  // The path when it is a directory or was created as one; none otherwise.
  std::optional<std::string> acceptable(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string probe = DIRFMT(path);
    // An existing directory is accepted at once, at any depth; the limits below apply only to
    // creating one.
    if (PATHOK(probe) != 0) return path;
    if (!create_wanted()) return std::nullopt;
    // Only one new level below the year's folder, never the source directory.
    const bool one_level = UCASE(path).starts_with(UCASE(base()) + "\\") &&
                           plain_directory_name(path.substr(base().size() + 1));
    const bool is_source = UCASE(DIRFMT(path)) == UCASE(DIRFMT(src_dir_));
    // The order matters: make_directory comes last, so nothing is created unless the other tests
    // have passed. The year folder must exist already, as it is not created here.
    if (!one_level || is_source || !dir_exists(base()) || make_directory(path) != 0) {
      refuse(" UNABLE TO CREATE DIRECTORY - any key to continue ");
      return std::nullopt;
    }
    return path;
  }

  std::string src_dir_;
  std::string start_;
  std::string year_dir_;
  std::string start_sub_;
  std::string drive_;
  std::string sub_;
};

}  // namespace

bool browser_destination(std::string_view src_dir, std::string& dest_dir) {
  // A new dialog for each call, so a refused entry is forgotten and the fields start from WORKPATH
  // again.
  DestinationDialog dialog(src_dir);
  return dialog.run(dest_dir);
}

}  // namespace ts
