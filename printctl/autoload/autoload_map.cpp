/*
 * Fills form fields from the return's values as a map file directs. AUTOLOAD reads the map record
 * by record, source_text turns the code and index into a table lookup, and element checks the
 * index and formats the value. An empty optional travels back up to mean that the field is left
 * alone. The source tables must already hold the right copy's data, since nothing here loads them.
 */
#include <string>

#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/autoload/autoload.h"

namespace ts {

namespace {

template <class Array>
bool inside(const Array& a, std::int64_t i) {
  return i >= a.lbound() && i <= a.ubound();
}

// The text of a source element; std::nullopt for a code that names no table or an index outside
// it.
template <class Array, class Form>
std::optional<std::string> element(const Array& a, std::int64_t i, Form form) {
  // The range test comes before a(i), so a bad index in the map skips the record instead of
  // reaching the array.
  if (!inside(a, i)) return std::nullopt;
  return form(a(i));
}

// A single letter picks a table, and S plus a second letter picks its TVS or SAMOUNTS counterpart:
// "A" with 12 is TVA(12), "SA" with 12 is TVSA(12). S alone is AMOUNTS2.
std::optional<std::string> source_text(const std::string& code, std::int64_t i) {
  const auto& s = state();
  const auto trimmed = [](const auto& v) { return TRIM(v); };
  // Codes V and M keep their leading blanks; the typed-variable tables lose both ends.
  const auto right_trimmed = [](const auto& v) { return RTRIM(v); };
  const auto amount = [](Amount a) { return decimal_text(a); };
  if (code.size() == 1) {
    switch (code[0]) {
      case 'A':
        return element(s.TVA, i, trimmed);
      case 'B':
        return element(s.TVB, i, trimmed);
      case 'C':
        return element(s.TVC, i, trimmed);
      case 'D':
        return element(s.TVD, i, trimmed);
      case 'E':
        return element(s.TVE, i, trimmed);
      case 'F':
        return element(s.TVF, i, trimmed);
      case 'G':
        return element(s.TVG, i, trimmed);
      case 'H':
        return element(s.TVH, i, trimmed);
      case 'N':
        return element(s.AMOUNTS, i, amount);
      case 'S':
        return element(s.AMOUNTS2, i, amount);
      case 'V':
        return element(s.HEADSTR, i, right_trimmed);
      case 'M':
        return element(s.SETUP, i, right_trimmed);
      default:
        return std::nullopt;
    }
  }
  if (code.size() == 2 && code[0] == 'S') {
    switch (code[1]) {
      case 'A':
        return element(s.TVSA, i, trimmed);
      case 'B':
        return element(s.TVSB, i, trimmed);
      case 'C':
        return element(s.TVSC, i, trimmed);
      case 'D':
        return element(s.TVSD, i, trimmed);
      case 'E':
        return element(s.TVSE, i, trimmed);
      case 'F':
        return element(s.TVSF, i, trimmed);
      case 'G':
        return element(s.TVSG, i, trimmed);
      case 'H':
        return element(s.TVSH, i, trimmed);
      case 'N':
        return element(s.SAMOUNTS, i, amount);
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

void AUTOLOAD(std::string_view map_file) {
  auto& s = state();
  const ScopedFile file(map_file, FileMode::input);
  const int n = file.number();
  while (!dos().eof(n)) {
    // All three items are read before any test, so a skipped record still leaves the file at the
    // start of the next one.
    const std::int32_t target = CLNG(dos().input_number(n));
    const std::string code = UCASE(TRIM(dos().input_item(n)));
    const std::int32_t source = CLNG(dos().input_number(n));
    if (target < 1 || target > s.FLDCOUNT || !inside(s.FLDVAL, target)) continue;
    // A source that is found but empty still overwrites the field with empty text.
    if (auto text = source_text(code, source)) s.FLDVAL(target) = std::move(*text);
  }
}

}  // namespace ts
