/*
 * Fills the table of header strings that printed forms draw on: client names, address line,
 * preparer block, dates and client number. LOADVARR sizes the table first, then writes the name
 * lines and the preparer block, where a matching preparer record overrides values taken from the
 * setup strings. Identifying numbers may stay unformatted until the end of that block, where
 * INDASH is applied to them. The order matters, because later assignments replace earlier ones.
 */
#include <string>

#include "common/name_format.h"
#include "common/preparer.h"
#include "common/print_run.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/clock.h"
#include "platform/strings.h"
#include "printctl/front_end/front_end.h"
#include "printctl/page_fields/page_fields.h"
#include "printctl/selection/selection.h"

namespace ts {

namespace {

bool blank(std::string_view text) {
  return BLANKTEST(text);
}

// The header lines of an individual return of the companion program: the name record of the
// two persons.
void individual_names() {
  auto& s = state();
  auto& h = s.HEADSTR;
  const std::string d1 = RTRIM(s.TVD(1)), d2 = RTRIM(s.TVD(2)), a1 = RTRIM(s.TVA(1));
  const std::string d4 = RTRIM(s.TVD(4)), d5 = RTRIM(s.TVD(5)), a2 = RTRIM(s.TVA(2));
  std::string line = d1 + " ";
  if (!a1.empty()) line += a1 + ". ";
  line += d2;
  if (!blank(s.TVB(30))) line += ", " + RTRIM(s.TVB(30));
  h(2) = line;
  if (s.PERSONS == 2 || s.PERSONS == 3) {
    line = d4 + " ";
    if (!a2.empty()) line += a2 + ". ";
    // A second person without an own TVD(5) takes over the first person's TVD(2).
    line += d5.empty() ? d2 : d5;
    if (!blank(s.TVB(31))) line += ", " + RTRIM(s.TVB(31));
    h(3) = line;
  }
  std::string line1 = TRIM(s.TVD(2)) + ", ";
  if (!blank(s.TVB(30))) line1 += RTRIM(s.TVB(30)) + ", ";
  line1 += TRIM(s.TVD(1));
  if (!blank(s.TVA(1))) line1 += " " + s.TVA(1).str() + ".";
  // Stored before the second person is added, so h(8) keeps the first person alone.
  h(8) = line1;
  std::string line2;
  if (s.PERSONS == 2) {
    // A Y in TVA(7) drops the first person from the joint line; a Y in TVA(12) leaves out the
    // second.
    if (begins_with(s.TVA(7), 'Y')) line1.clear();
    if (!begins_with(s.TVA(12), 'Y')) {
      if (!line1.empty()) line1 += " & ";
      const std::string last2 = TRIM(s.TVD(5));
      // A shared last part is not repeated in the joint line, but the second person's own line
      // needs it. With TVD(1) "F", TVD(2) "L", TVD(4) "G" and the other fields blank, h(5) becomes
      // "L, F & G" and h(9) "L, G".
      if (last2.empty() || last2 == TRIM(s.TVD(2))) {
        line2 = TRIM(s.TVD(2)) + ", ";
      } else {
        line1 += last2 + ", ";
        line2 += last2 + ", ";
      }
      const auto both = [&](const std::string& more) {
        line1 += more;
        line2 += more;
      };
      if (!blank(s.TVB(31))) both(RTRIM(s.TVB(31)) + ", ");
      if (!blank(s.TVD(4))) both(TRIM(s.TVD(4)));
      if (!blank(s.TVA(2))) both(" " + s.TVA(2).str() + ".");
    }
  }
  // Unless PERSONS is 2, h(5) equals h(8) and h(9) is empty.
  h(5) = line1;
  h(9) = line2;
  h(6) = RTRIM(s.TVD(3));
  h(7) = RTRIM(s.TVD(6));
}

// The preparer's identifying numbers from a matching record of the preparer file.
void from_record(const PREPREC& rec) {
  auto& s = state();
  auto& h = s.HEADSTR;
  const std::string s69 = s.SETUP(69).str(), s70 = s.SETUP(70).str();
  if (rec.self_employed == "Y") h(17) = std::string("X");
  if (is_filled(rec.name)) h(11) = RTRIM(rec.name);
  // The record's firm replaces the whole address block from the setup strings, so lines of two
  // firms are not mixed.
  if (is_filled(rec.firm)) {
    h(10) = RTRIM(rec.firm);
    h(12) = RTRIM(rec.street);
    h(13) = RTRIM(rec.city);
    if (!RTRIM(rec.state).empty()) h(13) += ", " + RTRIM(rec.state);
    h(14) = CSZ(RTRIM(rec.city), RTRIM(rec.state), RTRIM(rec.zip));
    h(15) = INDASH(rec.zip, "Z");
    h(16) = "";
    h(19) = RTRIM(rec.ein);
  }
  // h(26) takes the first number found in the order record EIN, SETUP(69), record SSN, SETUP(70).
  // This runs after the firm block so that a blank EIN copied there can still be replaced from
  // SETUP(69).
  if (is_filled(rec.ein)) {
    h(19) = h(26) = RTRIM(rec.ein);
  } else if (is_filled(s69)) {
    h(19) = h(26) = INDASH(s69, "E");
  } else if (is_filled(rec.ssn)) {
    h(26) = INDASH(TRIM(rec.ssn), "S");
  } else {
    h(26) = INDASH(TRIM(s70), "S");
  }
  // h(27) prefers the personal number: record SSN, SETUP(70), record EIN, then SETUP(69). The last
  // two cases leave h(18) as it was.
  if (is_filled(rec.ssn)) {
    h(18) = h(27) = TRIM(rec.ssn);
  } else if (is_filled(s70)) {
    h(18) = h(27) = TRIM(s70);
  } else if (is_filled(rec.ein)) {
    h(27) = RTRIM(rec.ein);
  } else {
    h(27) = INDASH(s69, "E");
  }
}

}  // namespace

void LOADVARR() {
  auto& s = state();
  auto& h = s.HEADSTR;
  h.redim(Bounds(0, 30));
  BIGNAME();
  h(1) = s.CLIENTNAME;
  if (s.RETTYPE == "I")
    individual_names();
  else
    h(6) = RTRIM(s.TVD(2));
  h(4) = TPCSZLINE();

  const std::string date = clock().DATE();  // MM-DD-YYYY
  // MM-DD-YYYY becomes MMDDYY; offset 8 picks the last two digits of the year.
  const std::string today = date.substr(0, 2) + date.substr(3, 2) + date.substr(8, 2);
  const auto setup = [&](int i) { return s.SETUP(i).str(); };

  // A Y in SETUP(74) leaves out the whole preparer block, while h(25) and the client number are
  // still set.
  if (!begins_with(setup(74), 'Y')) {
    h(10) = TRIM(setup(61));
    h(11) = TRIM(setup(62));
    h(12) = TRIM(setup(63));
    h(13) = RTRIM(setup(64));
    if (!RTRIM(setup(65)).empty()) h(13) += ", " + RTRIM(setup(65));
    h(14) = CSZ(setup(64), setup(65), setup(66));
    h(15) = INDASH(setup(66), "Z");
    h(16) = INDASH(setup(67), "P");
    h(19) = INDASH(setup(69), "E");
    h(20) = INDASH(today, "D");
    const std::string s69 = TRIM(setup(69)), s70 = TRIM(setup(70));
    const auto firm_number = [&] {
      return s69.empty() ? INDASH(s70, "S") : INDASH(setup(69), "E");
    };
    if (!begins_with(setup(81), 'Y')) {
      h(27) = s70.empty() ? INDASH(s69, "E") : s70;
      h(18) = s70;
      h(26) = firm_number();
      h(19) = INDASH(setup(69), "E");
      if (!RTRIM(setup(70)).empty()) h(17) = "X";
    } else {
      const std::string code = preparer_code();
      // Without a preparer code the setup strings serve as the source, and h(17) is left blank
      // instead of marked.
      if (code.empty()) {
        h(27) = s70.empty() ? INDASH(s69, "E") : INDASH(setup(70), "S");
        h(18) = s70;
        h(19) = INDASH(setup(69), "E");
        h(26) = firm_number();
        h(17) = " ";
      } else if (const auto rec = find_preparer(code)) {
        from_record(*rec);
      }
    }
    h(18) = INDASH(h(18), "S");
    // h(19) may have been through INDASH before, so that function has to accept its own output.
    h(19) = INDASH(h(19), "E");
    const std::string phone = TRIM(setup(67));
    // Up to 10 characters are split 3-3-4, so "0123456789" gives "012-345-6789"; longer text is
    // shown as entered.
    if (!phone.empty() && phone.size() <= 10)
      h(21) = MIDTEXT(phone, 1, 3) + "-" + MIDTEXT(phone, 4, 3) + "-" + MIDTEXT(phone, 7, 4);
    else
      h(21) = phone;
    // SETUP(68) comes first, with SETUP(67) standing in when it is blank.
    h(24) = !is_filled(setup(68)) ? INDASH(setup(67), "P") : INDASH(setup(68), "P");
  }
  if (begins_with(setup(76), 'Y')) h(23) = INDASH(today, "D");
  h(25) = INDASH(today, "D");
  const std::string number = STRIPZER(RIGHTTEXT(s.CLIENTBASE, 7));
  // Drops the last character of the stripped number, so "1234" gives "123".
  h(30) = number.empty() ? number : number.substr(0, number.size() - 1);
}

}  // namespace ts
