// The run time's window service: numbered windows over ts::screen().
//
// A window is `rows` x `cols` cells of interior with a frame around it (frame kinds as BOXDRAW's
// styles 1-4, 0 for none), centred on the screen. Positions inside a window are relative to its
// interior: row 1, column 1 is the first interior cell; row 0 and column 0 are the frame. Window
// printing is clipped to the window (frame included) and to the screen. Closing a window puts
// back what was under it, and the cursor.
//
//   ts::windows()                     the process-wide service; ts::reset_windows() drops all
//   current()                         the number of the top window, 0 when none is open
//   open(number, rows, cols, frame, attr, option)
//                                     draws the frame in attr; option -1 also clears the
//                                     interior to blanks in attr, 0 leaves it as it is
//   print(row, col, text, attr)       in the top window
//   locate(row, col)                  the cursor, relative to the top window
//   close()                           the top window;  close_all()
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace ts {

class Windows {
 public:
  int current() const { return open_.empty() ? 0 : open_.back().number; }
  void open(int number, int rows, int cols, int frame, std::uint8_t attr, int option);
  void print(int row, int col, std::string_view text, std::uint8_t attr);
  void locate(int row, int col);
  void close();
  void close_all();

  // The screen position of the top window's interior cell (1, 1); (1, 1) with no window.
  int origin_row() const { return open_.empty() ? 1 : open_.back().top + 1; }
  int origin_col() const { return open_.empty() ? 1 : open_.back().left + 1; }

 private:
  struct Window {
    int number;
    int top, left, bottom, right;  // the frame's screen box
    ScreenImage under;
    CursorState cursor;
  };
  std::vector<Window> open_;
};

Windows& windows();
void reset_windows();

}  // namespace ts
