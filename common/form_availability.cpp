/*
 * Decides whether a form may be printed by looking for its code in the list file of the current
 * return type. PRTALLOW takes the return type from the shared state and lets listed scan the file.
 * A listed code leads to show_unavailable when the caller asks for the announcement.
 */
#include "common/form_availability.h"

#include <string>

#include "common/message_line.h"
#include "common/scoped_file.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/boxes.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/screen.h"

namespace ts {

namespace {

bool listed(std::string_view name, std::string_view code) {
  const ScopedFile file(name, FileMode::input);
  // The end is tested before each line, so an empty list holds no code.
  while (!dos().eof(file.number()))
    if (dos().line_input(file.number()) == code) return true;
  return false;
}

void show_unavailable(std::string_view title) {
  // Taken before the box is drawn, so that the restore brings back what the box covers.
  const ScreenImage saved = screen().save();
  SOUNDIT(1);
  const auto attr = screen_attr(state().REVATTR);
  BOXDRAW(10, 10, 17, 70, 1, attr, attr);
  // Centred on column 40: a heading of 20 characters starts at column 30.
  const std::string heading = "FORM : " + std::string(title);
  screen().print_at(12, 40 - static_cast<int>(heading.size()) / 2, heading, attr);
  screen().print_at(14, 16, "This form is unavailable in the current release.", attr);
  screen().print_at(16, 34, "Press Any Key", attr);
  WAIT4KEY(4);
  screen().restore(saved);
}

}  // namespace

std::int16_t PRTALLOW(std::string_view code, std::string_view title, std::int16_t show) {
  const std::string name = state().RETTYPE + "00Allow.dat";
  // The existence test comes first, so listed is not asked to open a missing file.
  if (!file_exists(name) || !listed(name, code)) return -1;
  if (show != 0) show_unavailable(title);
  return 0;
}

}  // namespace ts
