/*
 * Writes the return as one text of CRLF-ended lines: 12 header lines, the form count with two
 * lines per form, the used lengths of the eight typed arrays, their values, and a fixed trailer.
 * The header and the values come from the shared state, so the mapping and the form marks must be
 * complete before XFERSAVE runs. The text is built in memory first and committed in one step.
 */
#include "calc/dispatcher/dispatcher.h"
#include "common/message_line.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/number_text.h"
#include "platform/staged_save.h"
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"

namespace ts {

namespace {

constexpr int kHeaderLines = 12;

void fill_header(StateBlock& s) {
  auto& h = s.RETHEAD;
  h.redim(Bounds(0, kHeaderLines));
  h(1) = s.RETHDR;
  if (s.RETTYPE == "I") {
    h(2) = s.TVD(1);
    h(3) = s.TVA(1);
    h(4) = s.TVD(2);
    h(5) = s.TVD(4);
    h(6) = s.TVA(2);
    h(7) = s.TVD(5);
    h(8) = s.TVA(13);
    h(9) = s.TVH(1);
    h(10) = s.TVG(1);
    h(11) = s.TVB(1);
    h(12) = s.TVD(8);
  } else if (s.RETTYPE == "F") {
    h(2) = s.TVH(1);
    h(3) = s.TVH(2);
    h(4) = s.TVD(2);
    h(9) = s.TVH(4);
    h(10) = s.TVE(1);
    h(11) = s.TVB(1);
    h(12) = s.TVD(1);
  } else {
    h(2) = s.TVH(1);
    h(3) = s.TVH(1);
    h(4) = s.TVD(2);
    h(9) = s.TVH(3);
    h(10) = s.TVF(1);
    h(11) = s.TVB(1);
    h(12) = s.TVD(1);
  }
}

}  // namespace

void XFERSAVE(std::string_view base) {
  StateBlock& s = state();
  FIXLINE();
  FLASHMSG(" Saving Data ");
  fill_header(s);
  s.TVKINDS = 8;
  s.TVLAST.redim(Bounds(0, 8));
  // These lengths go into the file ahead of the values and also limit the value loop below, so
  // both agree; a length of 0 writes no values for that array.
  for (std::int16_t k = 1; k <= 8; ++k) s.TVLAST(k) = LASTUSED(k, 0);

  // Written whole under a new name and renamed into place: a kill or a full disk leaves no
  // return cut short.
  std::string text;
  const auto line = [&](std::string_view value) {
    text += value;
    text += "\r\n";
  };
  for (int i = 1; i <= kHeaderLines; ++i) line(s.RETHEAD(i));
  const std::int64_t forms = s.FORMSLTAB.ubound();
  line(print_number(forms));
  for (std::int64_t i = 1; i <= forms; ++i) {
    line(s.FORMSLTAB(i).FSMARK);
    line(s.FORMSLTAB(i).FSFLAG2);
  }
  line("1");
  line("0");
  for (std::int16_t k = 1; k <= 8; ++k) line(print_number(s.TVLAST(k)));
  for (std::int16_t k = 1; k <= 8; ++k) {
    visit_typed_array(s, k, [&](const auto& values) {
      for (std::int64_t j = 1; j <= s.TVLAST(k); ++j) line(RTRIM(values(j)));
    });
  }
  line(print_number(1));
  line("STARTINGNUMBERSHERE");
  line(print_number(0));
  StagedFiles save;
  save.stage(base, text);
  save.commit();
  FIXLINE();
}

}  // namespace ts
