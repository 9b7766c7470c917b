// ROSTENB: finds last year's data directory, takes the path, loads or rebuilds last year's client
// list, lets the user mark clients in the browser and carries the marked ones into DESTDIR, with
// a stop between two clients and a printed list of the clients transferred. It leaves only by
// starting "MAIN", with NEXTACT as it found it.
#include "programs/transfer/rostenb.h"

#include <optional>
#include <string>
#include <vector>

#include "common/error_screen.h"
#include "common/message_line.h"
#include "common/screen_attr.h"
#include "common/screen_library.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "exemptcalc/path_check/path_check.h"
#include "platform/dos.h"
#include "platform/field_input.h"
#include "platform/file_services.h"
#include "platform/fixed_text.h"
#include "platform/rt_error.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/staged_save.h"
#include "platform/strings.h"
#include "transfer/client_browser/client_browser.h"
#include "transfer/client_transfer/client_transfer.h"
#include "transfer/paths/paths.h"
#include "transfer/screen_speaker/screen_speaker.h"
#include "transfer/transfer_check/transfer_check.h"
#include "transfer/transfer_program/transfer_program.h"

namespace ts {
namespace {

constexpr int kPathRow = 5;
constexpr int kPathCol = 53;
constexpr int kPathWidth = 25;
const std::string kF10 = std::string(1, '\0') + "D";

std::uint8_t frame_attr() {
  return screen_attr(state().FRAMEATTR);
}
std::uint8_t rev_attr() {
  return screen_attr(state().REVATTR);
}

class TransferProgram {
 public:
  void run() {
    dos().close_all();
    install_error_screen([this] { leave(); }, kRetryOnEnterOrR);
    StateBlock& block = state();
    saved_nextact_ = block.NEXTACT;
    block.NEXTACT = 20;
    block.PROGID = "ROSTEN";
    found_ = TRFINIT();
    for (;;) {
      path_entry();
      // Esc in the browser: the library opened again and the path field reset.
      TRFCLOSE();
      found_ = TRFINIT();
    }
  }

 private:
  [[noreturn]] void leave() {
    state().NEXTACT = saved_nextact_;
    TRFCLOSE();
    start_program(std::string(kExitProgram));
  }

  void empty_list() {
    list_.redim(Bounds(0, 1), Bounds(0, 3));
    marks_.redim(Bounds(0, 1));
    count_ = 0;
  }

  // The path field until a valid path was browsed and the browser left with Esc.
  void path_entry() {
    path_text_ = fixed_text(found_, kPathWidth);
    for (;;) {
      int code = 13;
      if (state().SYSFLAG == -1) {
        screen().set_cursor(kPathRow, kPathCol);
        screen().show_cursor(true);
        EditFieldSpec spec{kPathRow, kPathCol, kPathWidth, "A", "U", ""};
        spec.edit_attr = rev_attr();
        spec.normal_attr = frame_attr();
        code = edit_field(path_text_, spec).key;
      }
      empty_list();
      if (code == 27) leave();
      if (code == 38) {
        if (state().SYSFLAG != 0) directory_list();
      } else if (code == 13 || code == 80) {
        if (valid_path()) {
          FIXLINE();
          load_list();
          browse();
          // Without the path field there is nothing to go back to: the program ends.
          if (state().SYSFLAG != -1) leave();
          return;
        }
        // Without the path field the same directory would fail for ever.
        if (state().SYSFLAG != -1) leave();
      }
    }
  }

  bool valid_path() {
    std::string p = FULLPATH(TRIM(path_text_));
    if (state().SYSFLAG != 0) screen().print_at(kPathRow, kPathCol, p, frame_attr());
    if (PATHOK(p) != 0) {
      prior_dir_ = DIRFMT(p);
      dir_file_ = prior_dir_ + "CLIST.DIR";
      return true;
    }
    SOUNDIT(1);
    screen().show_cursor(false);
    std::string message = "Invalid Drive or Path";
    SHOWLINE(message);
    WAIT4KEY(4);
    FIXLINE();
    show_list_hint();
    return false;
  }

  void directory_list() {
    screen().show_cursor(false);
    const ScreenImage saved = screen().save();
    std::string start = TRIM(path_text_);
    if (start.empty()) start = current_dir();
    int rows = 0;
    int top = 7;
    int col = kPathCol;
    int key = 0;
    std::string name;
    VIEWDIR(rows, state().FRAMEATTR, state().REVATTR, start, top, col, key, name);
    if (key == 13) {
      path_text_ = fixed_text(name, kPathWidth);
      state().SCRFLAG = -1;
    }
    screen().restore(saved);
  }

  // Last year's list from the directory file, or rebuilt from the client files when the file
  // does not list exactly the clients there are.
  void load_list() {
    prefix_ = prior_year_prefix();
    const std::int16_t listed = file_exists(dir_file_) ? CNTPREFIX(dir_file_, prefix_) : 0;
    const int found = FCOUNT(DIRFMT(TRIM(prior_dir_)) + prefix_ + "??????.QRX", kAttrAnyFile);
    if (found != listed || !directory_lists_files(dir_file_, prior_dir_, prefix_)) {
      FLASHMSG(" Rebuilding the Directory ");
      list_.redim(Bounds(0, found + kSpareClientRows), Bounds(0, 3));
      marks_.redim(Bounds(0, found + kSpareClientRows));
      FINDCLIB(list_, count_, prior_dir_, prefix_);
      FIXLINE();
      if (count_ > 1) QSORT(list_, count_);
      WRITCLSB(list_, dir_file_, count_, prefix_);
    } else {
      std::int16_t total = 0;
      READCLSB(dir_file_, total, count_, list_, marks_, prefix_);
    }
  }

  void browse() {
    StateBlock& block = state();
    for (;;) {
      block.CLIENTBASE.clear();
      std::string key;
      std::int16_t cur = 0;
      std::string sort = block.SORTORDER.str();
      std::string dest = block.DESTDIR;
      SELECTB(list_, count_, marks_, key, cur, prior_dir_, dest, sort, prefix_);
      block.DESTDIR = dest;
      block.SORTORDER = sort;
      if (key == "\x1B") return;
      if (key == kF10) transfer_run();
    }
  }

  bool marked(std::int64_t row) const {
    return row >= 1 && row <= count_ && marks_.allocated() && row <= marks_.ubound() &&
           marks_(row) != 0;
  }

  void transfer_run() {
    int marked_rows = 0;
    for (std::int64_t i = 1; i <= count_; ++i) marked_rows += marked(i) ? 1 : 0;
    if (marked_rows == 0) return;

    const ScreenImage saved = screen().save();
    const std::string to = DIRFMT(state().DESTDIR);
    const std::string from = DIRFMT(prior_dir_);
    FIXLINE();
    const std::optional<FileLock> lock = take_transfer_lock();
    if (!lock) return;
    SelectionFile selection;
    selection.write(list_);

    FLASHMSG(" Verifying source and destination filenames ");
    std::int16_t result = 0;
    XFERCHECK(result, from, to, marks_, list_);
    std::int16_t stop = result;
    FIXLINE();
    set_library_colour(state().REVATTR);
    SLBSHOW(0, 0, "PRIOR4");
    set_library_colour(state().FRAMEATTR);

    std::vector<TransferredClient> transferred;
    if (result != -1) {
      // The clients' saves are made durable together, a batch of them at a time. No later step
      // of the loop reads a client's return data file or list index while it waits: the check
      // gave each client of the run a new ID of its own.
      StagedBatch saves;
      for (std::int64_t i = 1; i <= count_; ++i) {
        if (!marked(i)) continue;
        stop = 0;
        const std::string name = selection.line(i);
        screen().print_at(13, 40, PADRIGHT(name, " ", 25), screen_attr(state().REVATTR + 128));
        if (const auto new_id = XFERCLIENT(from, to, list_(i, 1), RTRIM(list_(i, 2)))) {
          transferred.push_back({name, *new_id});
          marks_(i) = 0;  // done: a later run does not offer it again
        }
        stop = STOPXFER();
        if (stop != 0) break;
      }
      saves.commit();
    }

    screen().restore(saved);
    selection.read_back(list_);
    if (stop == 0) {
      if (printout_wanted()) print_transferred(transferred, from, to);
      marks_.redim(Bounds(0, list_.ubound(1)));
    }
    screen().restore(saved);
  }

  std::int16_t saved_nextact_ = 0;
  std::string found_;
  std::string path_text_;
  std::string prior_dir_;
  std::string dir_file_;
  std::string prefix_;
  ClientList list_;
  ClientMarks marks_;
  std::int16_t count_ = 0;
};

}  // namespace

void ROSTENB_main() {
  TransferProgram program;
  program.run();
}

}  // namespace ts
