/*
 * Loads one prefix's clients in a single pass over the file. The number on the first line only
 * sizes the arrays; the end of the file ends the reading.
 */
#include "common/message_line.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "transfer/client_directory/client_directory.h"

namespace ts {
namespace {

constexpr int kFile = 99;

void dimension(ClientList& list, ClientMarks& marks, std::int64_t upper) {
  list.redim(Bounds(0, upper), Bounds(0, 3));
  marks.redim(Bounds(0, upper));
}

}  // namespace

void READCLSB(std::string_view file, std::int16_t& total, std::int16_t& count, ClientList& list,
              ClientMarks& marks, std::string_view prefix) {
  if (!file_exists(file)) return;
  FLASHMSG(" Reading Directory ");
  about_file(file, [&] { dos().open(file, FileMode::input, kFile); });
  if (dos().lof(kFile) == 0) {
    dimension(list, marks, kSpareClientRows);
    dos().close(kFile);
    return;
  }
  total = CINT(VAL(dos().line_input(kFile)));
  // A first line of 120 gives rows 0 to 170, and a negative number counts as 0 here though total
  // keeps it.
  dimension(list, marks, std::max<std::int64_t>(total, 0) + kSpareClientRows);
  std::int64_t kept = 0;
  while (!dos().eof(kFile)) {
    const std::string line = dos().line_input(kFile);
    // Exactly two characters are compared, so a longer prefix would match no line.
    if (line.substr(0, 2) != prefix) continue;
    // The 64-bit counter can pass 32767, so the overflow is caught here before the cast to count.
    if (++kept > INT16_MAX) raise_error(6, "more client lines than a count holds");
    if (kept > list.ubound(1)) {  // more lines than the first line said: room for 50 more
      list.redim_preserve(Bounds(0, list.ubound(1) + kSpareClientRows), Bounds(0, 3));
      // The list has already grown, so its new bound is taken as it is.
      marks.redim_preserve(Bounds(0, list.ubound(1)));
    }
    const ClientLine columns = split_client_line(line);
    list(kept, 1) = columns.id;
    list(kept, 2) = columns.name;
    list(kept, 3) = columns.third;
  }
  count = static_cast<std::int16_t>(kept);
  dos().close(kFile);
  FIXLINE();
}

}  // namespace ts
