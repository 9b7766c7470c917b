/*
 * Prepares the screen and finds last year's data directory when the transfer starts, and closes
 * the library and files at its end. Colours travel from the state block's COLORTAB through
 * colour_table to the screen library, so COLORTAB is changed first and then handed over. TRFINIT
 * opens the library and sets its colours before it shows the main screen.
 */
#include <array>

#include "common/open_screen_library.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/transfer_program/transfer_program.h"

namespace ts {
namespace {

std::array<std::int16_t, SLB_COLORS> colour_table() {
  std::array<std::int16_t, SLB_COLORS> colours{};
  // COLORTAB counts from 1, the library's array from 0.
  for (std::size_t k = 0; k < SLB_COLORS; ++k)
    colours[k] = state().COLORTAB(static_cast<std::int64_t>(k + 1));
  return colours;
}

}  // namespace

void set_library_colour(std::int16_t attribute) {
  state().COLORTAB(1) = attribute;
  SLBSETCLR(colour_table());
  SLBUSECLR();
}

void show_list_hint() {
  screen().print_at(24, 28, " Alt-L:List Directories ", screen_attr(state().REVATTR));
}

void show_transfer_screen() {
  StateBlock& block = state();
  SLBSHOW(0, 0, "DATATRF1");
  const std::uint8_t frame = screen_attr(block.FRAMEATTR);
  screen().print_at(2, 1, std::string(80, ' '), frame);
  const int length = static_cast<int>(TRIM(block.SCRTITLE).size());
  // Centres by the trimmed length: a title of 20 characters starts at column 30 and ends at 49.
  screen().print_at(2, 40 - length / 2, block.SCRTITLE, frame);
  if (block.SYSFLAG != 0) show_list_hint();
}

std::string TRFINIT() {
  StateBlock& block = state();
  block.SLBNAME = "TAX.SLB";
  SLBOPEN(ASCIIZ(RTRIM(block.SLBNAME)));
  block.COLORTAB(1) = block.FRAMEATTR;
  block.COLORTAB(2) = block.REVATTR;
  SLBSETCLR(colour_table());
  SLBUSECLR();
  show_transfer_screen();

  std::string found;
  for (const char drive : known_drives()) {
    if (drive < 'C' || drive > 'Z') continue;
    const std::string candidate = std::string(1, drive) + std::string(kPriorYearDir);
    if (dir_exists(candidate)) {
      found = candidate;
      break;
    }
  }
  // This fallback is not tested for existence, and it ends in a backslash where a directory found
  // above does not: "D:\QRX93\" against "C:\QRX93".
  if (found.empty()) found = std::string(1, current_drive()) + std::string(kPriorYearDir) + "\\";
  block.SORTORDER = "I";
  return found;
}

void TRFCLOSE() {
  SLBCLOSE();
  dos().close_all();
}

}  // namespace ts
