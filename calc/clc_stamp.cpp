/*
 * Builds the name and line of the recalculation stamp file and reads such a file back. Reading
 * opens the file twice: a binary look at the last byte turns away a line cut short, then a
 * sequential pass takes the flag and the stamp in that order.
 */
#include "calc/clc_stamp.h"

#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"

namespace ts {

namespace {
constexpr int kInputPastEnd = 62;

// Whether the file's last byte ends a line, as every stamp that SAVECLC wrote does.
bool ends_with_line_end(std::string_view name) {
  Dos& d = dos();
  const int number = d.free_file();
  d.open(name, FileMode::binary, number);
  const std::int64_t size = d.lof(number);
  std::string last;
  // Positions count from 1, so position `size` is the last byte; an empty file leaves the text
  // empty and fails the test.
  if (size > 0) last = d.get_bytes(number, size, 1);
  d.close(number);
  return last == "\n" || last == "\r";
}
}  // namespace

std::string clc_file_name(const StateBlock& s) {
  return s.CLIENTBASE + ".CLC";
}

std::string clc_stamp_text(const StateBlock& s) {
  return write_number(s.CLCFLAG) + "," + write_text(s.SETUP(80)) + "\r\n";
}

std::optional<ClcStamp> read_clc_stamp(std::string_view name) {
  if (!file_exists(name)) return std::nullopt;
  const ClcStamp unreadable{};
  if (!ends_with_line_end(name)) return unreadable;
  Dos& d = dos();
  const int number = d.free_file();
  d.open(name, FileMode::input, number);
  ClcStamp read;
  try {
    QuietErrors quiet;
    read.flag = CINT(d.input_number(number));
    read.stamp = d.input_item(number);
  } catch (const RuntimeError& e) {
    // Closed before either exit, so the file number is released. Only error 62, an item missing at
    // the end, counts as a truncated stamp.
    d.close(number);
    if (e.number() == kInputPastEnd) return unreadable;
    throw;
  }
  d.close(number);
  return read;
}

}  // namespace ts
