// The client-list browser of the prior-year transfer: last year's clients twenty to a page in
// two columns of ten (rows 9 to 18), marks, the help window, the sort dialog and the destination
// dialog, in FRAMEATTR with the highlight in REVATTR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/screen_attr.h"
#include "common/state_block.h"
#include "transfer/client_directory/client_directory.h"

namespace ts {

// SELECTB: runs the browser over rows 1 to count of `list` (whose IDs carry `prefix`) until Esc,
// Alt-P or an accepted destination ends it. key := the last key's text: character 27, the F10
// key, or character 0 + character 25 for Alt-P; cur := the highlighted client. Keys act by their
// number (the character code, or the scan code of an extended key: "P" acts like Down, "D" like
// F10), except that Alt-D (scan code 32) does nothing where Space toggles a mark:
//   Enter, Space  toggle the mark and move on (nothing without clients)
//   Tab/Down, Shift-Tab/Up  next, previous client (wrapping); Home, End  first, last of the page
//   Left, Right  the other half; PgUp/F9, PgDn  previous, next page (wrapping)
//   F1  help; Alt-S  sort dialog (sort := "N" or "I"; the list is re-sorted by SORTORDER, which
//       the browser leaves alone, and the directory file is rewritten on leaving)
//   F10  destination dialog: dest_dir := drive + ":\TAX" + TAXYEAR [+ "\" + subdirectory]; a
//       subdirectory is one name of 1 to 8 letters, digits, "_" or "-", created on request only
//       one level below that folder; the browser ends only with an accepted destination other
//       than src_dir
// When the sort order was changed, the list is sorted again (count > 1) and written to
// DIRFMT(src_dir) + "Clist.DIR" with WRITCLST before the browser returns.
void SELECTB(ClientList& list, std::int16_t& count, ClientMarks& marks, std::string& key,
             std::int16_t& cur, std::string_view src_dir, std::string& dest_dir, std::string& sort,
             std::string_view prefix);

// The browser's two attributes, FRAMEATTR and REVATTR of the shared state block.
inline std::uint8_t frame_attr() {
  return screen_attr(state().FRAMEATTR);
}
inline std::uint8_t rev_attr() {
  return screen_attr(state().REVATTR);
}

// The attribute of the windows' shadows.
inline constexpr std::uint8_t kShadowAttr = 8;

// The parts of the browser, each saving and restoring the screen it draws over.
// The help window (rows 4 to 17, columns 15 to 67) until Esc; its key lines by SYSFLAG.
void browser_help();
// The sort dialog: "N" or "I" when one was chosen, "" after Esc.
std::string browser_sort_choice(std::string_view sort);
// The destination dialog: true when an acceptable destination other than src_dir was chosen,
// then in dest_dir.
bool browser_destination(std::string_view src_dir, std::string& dest_dir);

}  // namespace ts
