#include "diagnostics/rules/rule_terms.h"

#include "common/dates.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts::rule_terms {

std::string operand(const DiagOperand& s) {
  return GETVAR(std::string(1, s.type), s.index);
}

std::string typed(char type, std::int64_t index) {
  return GETVAR(std::string(1, type), static_cast<std::int16_t>(index));
}

bool blank(std::string_view value) {
  return value.empty() || value.front() == ' ';
}

bool yes(std::string_view value) {
  return !value.empty() && value.front() == 'Y';
}

double value(std::string_view text) {
  return VAL(text);
}

Amount amount(std::string_view text) {
  return Amount::from_double(VAL(text));
}

std::int64_t length(std::string_view text) {
  return TEXTLEN(TRIM(text));
}

std::int32_t date(std::string_view text) {
  std::string trimmed = TRIM(text);
  if (trimmed.empty()) return 0;
  return DAYSERIAL(trimmed);
}

Amount cell(std::int64_t n) {
  return state().AMOUNTS(n);
}

bool each_slot2_record(const std::function<void()>& each) {
  StateBlock& s = state();
  const std::int16_t kept = s.FILESLOT;
  s.FILESLOT = 2;
  if (!file_exists(s.FILETAB(2).FTDATA)) {
    s.FILESLOT = kept;
    return false;
  }
  LOADLAYOUT();
  OPENTVDATA();
  const FILEREC& slot = s.FILETAB(2);
  const std::int32_t records =
      slot.FTRECLEN > 0 ? CLNG(static_cast<double>(dos().lof(slot.FTCHAN)) / slot.FTRECLEN) : 0;
  for (std::int32_t r = 1; r <= records; ++r) {
    dos().get(s.FILETAB(2).FTCHAN, r);
    UNPACKTV();
    each();
  }
  CLOSETVDATA(2);
  s.FILESLOT = kept;
  return true;
}

}  // namespace ts::rule_terms
