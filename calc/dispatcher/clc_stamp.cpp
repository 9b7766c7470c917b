#include "calc/dispatcher/dispatcher.h"

#include <algorithm>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"

namespace ts {

namespace {
constexpr int kInputPastEnd = 62;

constexpr char kEndOfText = '\x1A';

// Whether the stamp's opening double quote has no closing one before the end of the text (a
// Ctrl-Z ends it, as it ends the reads): the file was cut inside the stamp.
bool quote_left_open(std::string_view name) {
  Dos& d = dos();
  const int number = d.free_file();
  d.open(name, FileMode::binary, number);
  const std::int64_t size = d.lof(number);
  std::string bytes;
  if (size > 0) bytes = d.get_bytes(number, 1, static_cast<std::size_t>(size));
  d.close(number);
  bytes = bytes.substr(0, bytes.find(kEndOfText));
  return std::ranges::count(bytes, '"') % 2 != 0;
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
  if (quote_left_open(name)) return unreadable;
  Dos& d = dos();
  const int number = d.free_file();
  d.open(name, FileMode::input, number);
  ClcStamp read;
  try {
    QuietErrors quiet;
    read.flag = CINT(d.input_number(number));
    read.stamp = d.input_item(number);
  } catch (const RuntimeError& e) {
    d.close(number);
    if (e.number() == kInputPastEnd) return unreadable;
    throw;
  }
  d.close(number);
  return read;
}

}  // namespace ts
