/*
 * Asks whether a list of the transferred clients is wanted and prints that list, page by page, on
 * a parallel printer port. print_transferred picks the port, then lets TRFPGHDR start each page;
 * the two share the page and line counters through references. An empty list still prints a
 * header, a total of 0 and the closing form feed.
 */
#include <string>

#include "common/message_line.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/boxes.h"
#include "platform/dos.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/transfer_program/transfer_program.h"

namespace ts {
namespace {

constexpr int kLinesPerPage = 44;
const std::string kIndent(5, ' ');
const std::string kRule(68, '-');

}  // namespace

bool printout_wanted() {
  SOUNDIT(1);
  const std::uint8_t attr = screen_attr(state().REVATTR);
  Screen& s = screen();
  s.print_at(11, 20, "\xC9" + std::string(40, '\xCD') + "\xBB", attr);
  s.print_at(12, 20, "\xBA Would you like a printout of the       \xBA", attr);
  s.print_at(13, 20, "\xBA taxpayers just transferred ? (Y/N)  _  \xBA", attr);
  s.print_at(14, 20, "\xC8" + std::string(40, '\xCD') + "\xBC", attr);
  // Column 58 is the underscore of the question: the frame stands at 20 and the underscore is the
  // 38th character after it.
  s.set_cursor(13, 58);
  s.show_cursor(true);
  // A single key decides without Enter; whatever is not Y or y counts as no.
  const int code = key_code(keyboard().read_key());
  s.show_cursor(false);
  return code == 'Y' || code == 'y';
}

void TRFPGHDR(int number, int& page, int& lines, std::string_view from, std::string_view to) {
  Dos& d = dos();
  d.print_line(number);
  d.print_line(number);
  d.print_line(number,
               kIndent + "                   Tax System Prior Year Transfer                   ");
  d.print_line(number, kIndent + kRule);
  d.print_line(number);
  // The page number is printed before it is raised at the end, so the caller starts page at 1 and
  // leaves the counting to this routine.
  d.print_line(number, kIndent + "Date of transfer....: " + state().RUNDATE + std::string(31, ' ') +
                           "Page" + PADLEFT(STR(page), " ", 3));
  d.print_line(number);
  d.print_line(number, kIndent + "Drive/directory transferred from..: " + std::string(from));
  d.print_line(number, kIndent + "Drive/directory transferred to....: " + std::string(to));
  d.print_line(number);
  d.print_line(number,
               kIndent + "Client(s) Name                                                ID#   ");
  d.print_line(number, kIndent + kRule);
  lines = 0;
  ++page;
}

void print_transferred(const std::vector<TransferredClient>& clients, std::string_view from,
                       std::string_view to) {
  const std::string setting = state().SETUP(4).str();
  // A setting shorter than four characters yields a blank, which fails the range test below just
  // as a wrong digit does. "ABC2" selects LPT2.
  const char port = setting.size() >= 4 ? setting[3] : ' ';
  if (port < '1' || port > '3') raise_error(68, "printer port of SETUP(4)");
  Dos& d = dos();
  const int number = d.free_file();
  d.open("LPT" + std::string(1, port) + ":BIN", FileMode::output, number);
  int page = 1;
  int lines = 0;
  TRFPGHDR(number, page, lines, from, to);
  int printed = 0;
  for (const TransferredClient& client : clients) {
    // The count is raised before the client is printed, so client 44 triggers the first break and
    // 43 stand on page 1. The header then sets lines to 0 and client 44 is printed uncounted, so
    // page 2 holds clients 44 to 87 and the next break comes at 88.
    if (++lines == kLinesPerPage) {
      d.print_line(number);
      d.print_line(number,
                   "    *********************** Continued on Next Page *********************");
      d.print_line(number, "\f");
      TRFPGHDR(number, page, lines, from, to);
    }
    // The ID is printed from its third character on, five characters at most, so its first two do
    // not appear. The name, gap and ID fields of 43, 17 and 5 make 65 columns under the 68-column
    // rule.
    d.print_line(number, kIndent + PADRIGHT(client.name, " ", 43) + std::string(17, ' ') +
                             PADLEFT(STRIPZER(MID(client.new_id, 3, 5)), " ", 5));
    ++printed;
  }
  d.print_line(number, kIndent + kRule);
  d.print_line(number, kIndent + "Total transferred...:" + STR(printed));
  d.print_line(number);
  d.print_line(number, "\f");
  d.close(number);
}

}  // namespace ts
