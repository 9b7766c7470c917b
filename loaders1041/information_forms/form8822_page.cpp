// Form 8822, change of address, for each loader's return.
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/information_forms/information_forms.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

// The values are positional and must follow the member order of Form8822Entries; each triple holds
// the city, state and ZIP indexes.
constexpr Form8822Entries kFiduciaryEntries{
    233, {{161, 42, 1427}, {163, 43, 1429}, {165, 44, 1431}}, 162, 4, true};

}  // namespace

void form8822_page(const Form8822Entries& entries) {
  StateBlock& s = state();
  // The answers are consecutive: with a first answer of 233, A233 marks field 1 and A235 marks
  // field 3.
  for (int i = 0; i < 3; ++i)
    if (begins_with(s.TVA(entries.first_answer + i), 'Y')) mark_field(1 + i);
  auto city_line = [&s](const Form8822Entries::CityLine& a) {
    return CSZ(s.TVH(a.city), s.TVB(a.state), s.TVD(a.zip));
  };
  put_field(8, city_line(entries.city_lines[0]));
  // Field 10 is written only in this branch; an entered second street leaves it as it was, and
  // only the city line in field 11 changes.
  if (!is_filled(s.TVH(entries.second_street))) {
    // A blank street line: the return's own address.
    const std::string own = s.TVH(entries.own_street).str();
    // The trimming is a setting of the entries, since this function serves more than one set of
    // them.
    put_field(10, entries.trim_own_street ? TRIM(own) : own);
    put_field(11, s.HEADSTR(4));
  } else {
    put_field(11, city_line(entries.city_lines[1]));
  }
  put_field(14, city_line(entries.city_lines[2]));
}

void form8822_page() {
  form8822_page(kFiduciaryEntries);
}

}  // namespace ts
