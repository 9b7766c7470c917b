// The cover pages "BCVR" and "CVR": the preparer's line and, on "CVR", lines centred in their
// fields.
#include <string>

#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/strings.h"
#include "statements/form1041_pages/form1041_pages.h"

namespace ts {

namespace {

bool no_preparer_lines() {
  return RTRIM(state().SETUP(115)) == "Y";
}

void clear_preparer_lines() {
  for (int field = 5; field <= 8; ++field) state().FLDVAL(field).clear();
}

// Field 5: the firm name of SETUP(62), or SETUP(61) when that is empty.
void preparer_line() {
  StateBlock& s = state();
  const std::string firm = TRIM(s.SETUP(62));
  s.FLDVAL(5) = firm.empty() ? RTRIM(s.SETUP(61)) : firm;
}

// The field's text, trimmed, centred in its width.
void centre(int field, CoverCentring centring) {
  StateBlock& s = state();
  const std::string t = TRIM(s.FLDVAL(field));
  const int width = s.FLDWIDTH(field);
  const auto length = static_cast<int>(t.size());
  if (length >= width) return;
  const int lead = centring == CoverCentring::nearest_even
                       ? CINT(static_cast<double>(width - length) / 2)
                       : (width - length) / 2;
  s.FLDVAL(field) = std::string(static_cast<std::size_t>(lead), ' ') + t;
}

}  // namespace

void business_cover_page() {
  if (no_preparer_lines())
    clear_preparer_lines();
  else
    preparer_line();
}

void centred_cover_page(CoverCentring centring) {
  if (no_preparer_lines()) {
    for (int field = 1; field <= 4; ++field) centre(field, centring);
    clear_preparer_lines();
  } else {
    preparer_line();
    for (int field = 1; field <= 8; ++field) centre(field, centring);
  }
}

void cover_page() {
  centred_cover_page(CoverCentring::nearest_even);
}

}  // namespace ts
