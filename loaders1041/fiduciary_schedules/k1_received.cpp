/*
 * Turns the typed values of the Schedule K-1 record unpacked last into one K1Received, choosing
 * the cells by entity type, so schedule_e_tables calls it straight after each read.
 */
#include <string>

#include "common/state_block.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

K1Received k1_received() {
  const StateBlock& s = state();
  K1Received r;
  // The bound is tested before the cell is touched; a missing or empty first field leaves the type
  // blank and falls to the S corporation cells.
  if (s.TVFIELDS.ubound() >= 1 && !s.TVFIELDS(1).empty()) r.entered_type = s.TVFIELDS(1).front();
  r.type = r.entered_type == 'P' || r.entered_type == 'E' ? r.entered_type : 'S';
  std::string_view activity, second_value, second_answer;
  switch (r.type) {
    case 'P':
      r.name = s.TVH(127).str();
      r.ein = s.TVD(944).str();
      r.at_risk_blank = !is_filled(s.TVD(945));
      r.foreign = s.TVA(187).str() == "2";
      r.loss_column = s.TVA(188).str() == "Y";
      r.additional = s.TVD(954).str();
      activity = s.TVA(213);
      second_value = s.TVD(947);
      second_answer = s.TVA(266);
      break;
    case 'E':
      r.name = s.TVH(115).str();
      r.ein = s.TVD(857).str();
      activity = s.TVA(210);
      second_value = s.TVD(865);
      second_answer = s.TVA(262);
      break;
    default:
      r.name = s.TVH(126).str();
      r.ein = s.TVD(903).str();
      r.at_risk_blank = !is_filled(s.TVD(904));
      r.loss_column = s.TVA(185).str() == "Y";
      activity = s.TVA(211);
      second_value = s.TVD(906);
      second_answer = s.TVA(271);
  }
  // With activity "Y", a blank second value gives nonpassive, a filled one with answer "N"
  // passive, and a filled one with answer "Y" nonpassive.
  r.passive = activity != "Y" || (is_filled(second_value) && second_answer != "Y");
  return r;
}

}  // namespace ts
