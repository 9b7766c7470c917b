/*
 * Builds the text of the return's data file and of the second amounts file, without touching the
 * disk. fill_return_header must run first, because return_data_text writes the twenty RETHEAD
 * lines it prepares, and TVLAST must already hold current counts. The order of the lines is the
 * file format: each count stands before the entries it covers, and the amounts come last.
 */
#include "calc/dispatcher/dispatcher.h"

#include <cstdint>
#include <string_view>

#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr std::string_view kAmountsMarker = "STARTINGNUMBERSHERE";
constexpr int kHeaderLines = 20;

void add_line(std::string& out, std::string_view text = {}) {
  out += text;
  out += "\r\n";
}

template <class I>
void add_number(std::string& out, I value) {
  add_line(out, print_number(value));
}

// The highest index from the upper bound down to 1 whose cell is not zero; 0 when none is.
std::int64_t last_nonzero(const Array1<Amount>& cells) {
  for (std::int64_t i = cells.ubound(); i >= 1; --i)
    if (!cells(i).is_zero()) return i;
  return 0;
}

}  // namespace

void fill_return_header(StateBlock& s) {
  auto& h = s.RETHEAD;
  h.redim(kHeaderLines);
  const std::string& t = s.RETTYPE;
  h(1) = s.RETHDR;
  if (t == "I") {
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
    h(13) = s.TVA(9);
    h(14) = s.TVB(3);
    h(15) = s.TVE(58);
  } else if (t == "F") {
    h(2) = s.TVH(1);
    h(3) = s.TVH(2);
    h(4) = s.TVD(2);
    h(9) = s.TVH(4);
    h(10) = s.TVE(1);
    h(11) = s.TVB(1);
    h(12) = s.TVD(1);
    h(14) = s.TVB(2);
    h(15) = s.TVE(82);
  } else if (t == "N" || t == "B") {
    h(2) = s.TVH(1);
    h(3) = s.TVH(2);
    h(4) = s.TVD(2);
    h(9) = s.TVH(3);
    h(10) = s.TVE(1);
    h(11) = s.TVB(1);
    h(12) = s.TVD(1);
    h(14) = t == "N" ? s.TVB(2) : s.TVB(3);
  } else {
    h(2) = s.TVH(1);
    h(3) = s.TVH(1);
    h(4) = s.TVD(2);
    h(9) = s.TVH(3);
    h(10) = s.TVF(1);
    h(11) = s.TVB(1);
    h(12) = s.TVD(1);
    if (t == "C") {
      h(14) = s.TVB(2);
      h(15) = s.TVE(12);
    } else if (t == "S") {
      h(14) = s.TVB(4);
      h(15) = s.TVE(48);
    } else {
      h(14) = s.TVB(3);
      h(15) = s.TVE(23);
    }
  }
}

std::string return_data_text(const StateBlock& s, bool with_amounts) {
  std::string out;
  for (int i = 1; i <= kHeaderLines; ++i) add_line(out, s.RETHEAD(i));

  const std::int64_t forms = s.FORMSLTAB.ubound();
  add_number(out, forms);
  for (std::int64_t i = 1; i <= forms; ++i) {
    add_line(out, s.FORMSLTAB(i).FSMARK);
    add_line(out);
  }
  const std::int64_t screens = s.SCRTAB.ubound();
  add_number(out, screens);
  for (std::int64_t i = 1; i <= screens; ++i) add_line(out, s.SCRTAB(i).SRFLAG);

  for (std::int64_t k = 1; k <= s.TVKINDS; ++k) add_number(out, s.TVLAST(k));
  // Blank entries below TVLAST(k) are written too, so the position of a line within its kind gives
  // the entry's index.
  for (std::int64_t k = 1; k <= s.TVKINDS; ++k) {
    visit_typed_array(s, k, [&](const auto& values) {
      for (std::int64_t i = 1; i <= s.TVLAST(k); ++i) add_line(out, TRIM(values(i)));
    });
  }

  // Trailing zero amounts are dropped: 5, 0, 7, 0, 0 gives a count of 3, the marker, then 5, 0 and
  // 7. Without amounts the text ends with the count 0 and has no marker.
  const std::int64_t cells = with_amounts ? last_nonzero(s.AMOUNTS) : 0;
  add_number(out, cells);
  if (cells > 0) add_line(out, kAmountsMarker);
  for (std::int64_t i = 1; i <= cells; ++i) add_number(out, s.AMOUNTS(i));
  return out;
}

std::string second_amounts_text(const StateBlock& s) {
  std::string out;
  for (std::int64_t i = 1; i <= s.AMOUNTS2.ubound(); ++i) add_number(out, s.AMOUNTS2(i));
  return out;
}

}  // namespace ts
