// Where the screen library meets the platform: the file it reads and the screen it draws on.
#pragma once

#include <string_view>

#include "common/screen_library.h"

namespace ts {

// Opens a library file by DOS path through the file services, shared for reading.
SlbOpened slb_open_file(std::string_view dos_name);

// The text screen as a target of SLBSHOW.
SlbTarget& slb_text_screen();

}  // namespace ts
