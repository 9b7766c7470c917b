#include "common/screen_library_source.h"

namespace ts {

// The file services and the text screen are not yet available here: no file opens, and screens
// are drawn into a process-wide cell array.
SlbOpened slb_open_file(std::string_view) {
  return {nullptr, SLB_NOT_OPEN};
}

SlbTarget& slb_text_screen() {
  static SlbCellArray screen;
  return screen;
}

}  // namespace ts
