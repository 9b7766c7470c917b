/*
 * Adds separators to a plain number text according to a kind letter. INDASH returns the text with
 * just its trailing blanks removed if it is blank, does not begin with a digit, already has a
 * separator or has an unknown kind.
 */
#include "common/name_format.h"
#include "platform/strings.h"

namespace ts {

std::string INDASH(std::string_view text, std::string_view kind) {
  const std::string t = TRIM(text);
  std::string fallback = TRIMRIGHT(text);
  if (t.empty() || t.front() < '0' || t.front() > '9') return fallback;
  if (t.find_first_of("-/()") != std::string::npos) return fallback;
  // Characters i to j of t; a range past its end gives what exists.
  const auto part = [&t](std::int64_t i, std::int64_t j) { return MIDTEXT(t, i, j - i + 1); };
  const std::string k = UCASE(kind);
  // Cuts by position without checking the date: "010595" becomes "01/05/95".
  if (k == "D") return part(1, 2) + "/" + part(3, 4) + "/" + part(5, 6);
  if (k == "E") return part(1, 2) + "-" + MIDTEXT(t, 3, TEXTLEN(t));
  if (k == "P") {
    if (TEXTLEN(t) > 10) return fallback;
    return concat({"(", part(1, 3), ")", part(4, 6), "-", part(7, 10)});
  }
  if (k == "S") return part(1, 3) + "-" + part(4, 5) + "-" + part(6, 9);
  // "123456789" becomes "12345-6789".
  if (k == "Z") return TEXTLEN(t) > 5 ? part(1, 5) + "-" + part(6, 9) : t;
  return fallback;
}

}  // namespace ts
