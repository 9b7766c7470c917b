/*
 * Decides which forms of the 1041 family a return needs, and how many pages or copies. FEDREQF
 * lets common_rule answer first, then walks a chain of codes that test typed variables, amount
 * cells, data-file slots and companion files. Longer rules sit in helpers that take the same count
 * and change it in place. The rules read the shared state of the loaded return; the TDF rule also
 * opens a data file and unpacks its records there.
 */
#include <initializer_list>
#include <string>

#include "calc/shared/shared.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/form_list/form_list.h"
#include "printctl/form_list/rule_terms.h"

namespace ts {

namespace {

using namespace rules;

bool any_rounds_nonzero(std::initializer_list<int> cells) {
  for (int i : cells)
    if (rounds_nonzero(i)) return true;
  return false;
}

// The TVA(274) override of the passive-activity forms: "F" forces, "S" suppresses.
void passive_override(std::int16_t& count) {
  // Called after the form's own test so that the flag has the last word; any other first character
  // leaves that test's result standing.
  const auto& flag = state().TVA(274);
  if (begins_with(flag, 'F'))
    count = -1;
  else if (begins_with(flag, 'S'))
    count = 0;
}

void form_2210(std::int16_t& count) {
  auto& s = state();
  // This answer rules the form out before any other reason is looked at; 2210F is the form that
  // requires it.
  if (begins_with(s.TVA(197), 'Y')) {
    count = 0;
    return;
  }
  bool needed =
      ISSET(s.TVC(18)) != 0 || begins_with(s.TVA(577), 'Y') || begins_with(s.TVA(200), 'F');
  for (int i = 1320; i <= 1323; ++i) needed = needed || is_filled(s.TVD(i));
  // All four conditions must hold, and both limits are exclusive: 90000 less 50000 is exactly
  // 40000 and does not qualify, while 90000 less 49999 does.
  if (begins_with(s.TVA(201), 'Y') && amount_cell(25) > Amount(75000) &&
      VAL(s.TVD(1314)) - VAL(s.TVD(1315)) > 40000 && begins_with(s.TVA(203), 'Y'))
    needed = true;
  if (needed) count = -1;
  // Comes last so that "S" beats every reason collected above.
  if (begins_with(s.TVA(200), 'S')) count = 0;
}

// Restores FILESLOT however the count of slot 10 ends.
class SlotGuard {
 public:
  SlotGuard() : saved_(state().FILESLOT) {}
  ~SlotGuard() { state().FILESLOT = saved_; }
  SlotGuard(const SlotGuard&) = delete;
  SlotGuard& operator=(const SlotGuard&) = delete;

 private:
  std::int16_t saved_;
};

// Counts the records of slot 10 with a nonblank TVG(203) and "3" in TVA(295). The guard restores
// FILESLOT on leaving the block, also when an error is thrown.
void form_tdf(std::int16_t& count) {
  auto& s = state();
  constexpr std::int16_t kSlot = 10;
  if (slot_exists(kSlot)) {
    const SlotGuard guard;
    s.FILESLOT = kSlot;
    LOADLAYOUT();
    OPENTVDATA();
    // A "Y" in either cell skips the record count, so just the form-list fallback at the end can
    // set a count.
    if (s.TVA(293).str() != "Y" && s.TVA(294).str() != "Y") {
      const FILEREC& rec = s.FILETAB(kSlot);
      // Raised before the division below, which needs a nonzero record length: 1024 bytes in
      // records of 256 give 4 records.
      if (rec.FTRECLEN == 0) raise_error(11);
      const std::int32_t records =
          CLNG(static_cast<double>(FILESIZE(rec.FTDATA)) / static_cast<double>(rec.FTRECLEN));
      for (std::int32_t m = 1; m <= records; ++m) {
        dos().get(s.FILETAB(kSlot).FTCHAN, m);
        UNPACKTV();
        if (!TRIM(s.TVG(203)).empty() && s.TVA(295).str() == "3") count = to_int16(count + 1);
      }
    }
    CLOSETVDATA(kSlot);
    s.FILETAB(kSlot).FTOPEN = 0;
    s.FILETAB(kSlot).FTFIELDED = 0;
  }
  // With no record counted, a TDF or TDF-1 entry in the form list still asks for one copy.
  if (count < 1 && (present_in_form_list("TDF") || present_in_form_list("TDF-1"))) count = 1;
}

}  // namespace

void FEDREQF(std::string_view code, std::int16_t& count) {
  if (common_rule(code, count)) return;
  auto& s = state();
  // A nonzero cell 896 takes up one more line besides the records of the slot.
  const auto records_extra_896 = [&](int slot) {
    return slot_records(slot) + (nonzero(896) ? 1 : 0);
  };

  if (code == "1041") {
    count = -1;
  } else if (code == "41T") {
    // 10 records to a page: 23 give 3.
    if (any_rounds_nonzero({141, 142, 143}) && slot_exists(1))
      count = to_int16(ceiling_div(slot_records(1), 10));
  } else if (code == "J" || code == "2848" || code == "8822") {
    need(count, present_in_form_list(code));
  } else if (code == "1041ES" || code == "1041A") {
    need(count, nonzero(162) || nonzero(163) || nonzero(164) || nonzero(165) ||
                    begins_with(s.TVA(145), '4'));
  } else if (code == "C") {
    // C and CEZ exclude each other through cell 186: zero selects C, an amount above zero selects
    // CEZ.
    need(count, slot_exists(3) && amount_cell(186).is_zero());
  } else if (code == "CEZ") {
    need(count, slot_exists(3) && amount_cell(186) > Amount(0));
  } else if (code == "41D") {
    need(count, any_rounds_nonzero({215, 218, 221}) || nonzero(224) || nonzero(225));
  } else if (code == "EA") {
    // Needed from the fourth line on, counting the extra one: 3 records and a nonzero cell 896
    // make 4.
    need(count, slot_exists(4) && records_extra_896(4) > 3);
  } else if (code == "EB") {
    // KEM gets the number of pages at 3 lines each, so 7 records plus the extra line give 3; other
    // programs get -1 and leave the number to the instance count.
    if (slot_exists(4) || rounds_nonzero(776))
      count = s.PROGID != "KEM" ? std::int16_t{-1} : to_int16(ceiling_div(records_extra_896(4), 3));
  } else if (code == "EC") {
    // Starts from "all blank" and lets any filled item break it, so a single entry is enough to
    // need the form.
    bool all_blank = !slot_exists(7) && amount_cell(274).is_zero();
    for (int i : {1283, 1284, 1285, 1287, 1289}) all_blank = all_blank && !is_filled(s.TVD(i));
    need(count, !all_blank);
  } else if (code == "F") {
    need(count, slot_exists(5));
  } else if (code == "2210") {
    form_2210(count);
  } else if (code == "2210F") {
    if (begins_with(s.TVA(197), 'Y')) {
      // The "F" and "S" flags count here just as in form_2210, with "S" again applied last.
      need(count, ISSET(s.TVC(18)) != 0 || begins_with(s.TVA(200), 'F'));
      if (begins_with(s.TVA(200), 'S')) count = 0;
    }
  } else if (code == "2758") {
    need(count, begins_with(s.TVA(204), 'Y'));
  } else if (code == "3800") {
    bool any = is_filled(s.TVD(1056)) || any_rounds_nonzero({589, 605});
    // In these three cells a text beginning with "0" counts as no entry, whereas TVD(1056) counts
    // whenever it is filled.
    for (int i : {1057, 1058, 1059})
      any = any || (is_filled(s.TVD(i)) && !begins_with(s.TVD(i), '0'));
    need(count, any);
  } else if (code == "4562") {
    // The number of activities itself is the count here; DEPR below turns the same number into a
    // yes or no.
    count = depreciation_activity_count();
  } else if (code == "DEPR") {
    need(count, depreciation_activity_count() > 0);
  } else if (code == "4797A") {
    need(count, any_rounds_nonzero(
                    {611, 612, 614, 615, 616, 617, 623, 624, 627, 628, 629, 630, 631, 632}) ||
                    is_filled(s.TVD(1125)));
  } else if (code == "4797B") {
    Amount n;
    // The running sum is made whole after each addition, so cents do not build up: five cells of
    // 0.40 end at 0, not 2.
    for (int i = 827; i <= 831; ++i) n = Amount(CLNG(n + amount_cell(i)));
    need(count, n > Amount(0) || any_rounds_nonzero({825, 826}));
  } else if (code == "4835") {
    need(count, slot_exists(8));
  } else if (code == "4952") {
    need(count, any_rounds_nonzero({655, 656}));
  } else if (code == "6198") {
    need(count, slot_exists(9));
  } else if (code == "6252") {
    need(count, slot_exists(2));
  } else if (code == "8271") {
    need(count, is_filled(s.TVD(859)) || amount_cell(2258) > Amount(0));
  } else if (code == "8582") {
    need(count, any_rounds_nonzero({2920, 2424, 2433}));
    passive_override(count);
  } else if (code == "8582 WKS") {
    need(count, any_rounds_nonzero({2420, 2424, 2433}));
    passive_override(count);
  } else if (code == "AMT PAS") {
    // The file's presence is the whole test; its contents are not read. The passive flag can still
    // override it.
    need(count, file_exists(s.CLIENTBASE + ".sp4"));
    passive_override(count);
  } else if (code == "PTP WKS") {
    need(count, file_exists(s.CLIENTBASE + ".sp5"));
  } else if (code == "8582CR") {
    need(count, nonzero(4285));
  } else if (code == "8736") {
    need(count, begins_with(s.TVA(225), 'Y'));
  } else if (code == "8800") {
    need(count, begins_with(s.TVA(236), 'Y'));
  } else if (code == "8801") {
    need(count, any_rounds_nonzero({713, 714}));
  } else if (code == "K1") {
    // One copy for each record of slot 1. A TVA(1) beginning with "G" moves those copies to GT, so
    // K1 and GT do not both get a count; LET ignores that letter.
    if (amount_cell(21) >= Amount(0) || amount_cell(7) < Amount(0) || begins_with(s.TVA(5), 'Y'))
      if (slot_exists(1) && !begins_with(s.TVA(1), 'G')) count = to_int16(slot_records(1));
  } else if (code == "GT") {
    if (slot_exists(1) && begins_with(s.TVA(1), 'G')) count = to_int16(slot_records(1));
  } else if (code == "LET") {
    if (slot_exists(1)) count = to_int16(slot_records(1));
  } else if (code == "TDF") {
    form_tdf(count);
  }
}

}  // namespace ts
