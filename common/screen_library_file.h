// The screen-library file on the DOS drives: opened by DOS path for reading, read at offsets.
#pragma once

#include <string_view>

#include "common/screen_library_format.h"

namespace ts {

// Opens a library file by DOS path, for reading only. A missing file gives SLB_NOT_OPEN.
SlbOpened slb_open_file(std::string_view dos_name);

// The status of a failed file operation: SLB_NOT_OPEN for a missing file; 256 + the operating
// system's error number (3 path not found, 4 no handle left, 5 access denied) for a refusal;
// for a device fault (not ready, I/O error, ...) the run-time error number as the device code.
SlbStatus slb_status_of_error(int runtime_error);

}  // namespace ts
