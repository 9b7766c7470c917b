/*
 * Marks in advance the entries that the caller asks for through PRTCALLER, along with related
 * forms. The loop stops at the first match whose code has no "#", so the extra marks for a form
 * are made while that match is handled. Instance choices go into INSTBITS, and a batch request
 * adds the companion entries at the end.
 */
#include <string>

#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/strings.h"
#include "printctl/form_list/rule_terms.h"
#include "printctl/selection/selection.h"

namespace ts {

namespace {

constexpr std::int16_t kBatchPrint = 666;

bool contains(const FDSELREC& e, std::string_view text) {
  return INSTR(e.SLCODE, text) > 0;
}

// Marks the first entry after `from` whose code, upper-cased (and blank-trimmed when `trim`), is
// `code`; from 0, the first of the list.
void mark_first(SelectionList& sel, std::int64_t from, std::string_view code, bool trim) {
  for (std::int64_t j = from + 1; j <= sel.ubound(); ++j) {
    const std::string c = UCASE(trim ? TRIM(sel(j).SLCODE) : sel(j).SLCODE.str());
    if (c == code) {
      set_mark(sel(j), true);
      return;
    }
  }
}

// Sets instance bit k of the entry when k names one of its instances.
void choose_instance(const FDSELREC& e, std::int32_t k) {
  if (k < 1 || k > e.SLCOUNT) return;
  set_instance_bit(state().INSTBITS(e.SLKIND), k, true);
}

}  // namespace

void PRESELECT(PrintBuild build, SelectionList& sel) {
  auto& s = state();
  std::string companion = "SUPPLE";
  for (std::int64_t i = 1; i <= sel.ubound(); ++i) {
    if (!contains(sel(i), s.PRTCALLER)) continue;
    set_mark(sel(i), true);
    const std::string t = TRIM(sel(i).SLCODE);
    std::int32_t accounts = 0;  // FKEM "TDF": the accounts to choose
    if (build == PrintBuild::fkem) {
      // The entry just before this one is marked too; i > 1 keeps the index inside the list.
      if (t == "4797B" && i > 1) set_mark(sel(i - 1), true);
      if (t == "K1") companion = "LET";
      if (t == "TDF") {
        const Amount k = s.AMOUNTS(2416);
        // At least one account is chosen, even when the amount is zero.
        accounts = k > Amount(1) ? CLNG(k) : 1;
      }
      if (t == "8582") {
        mark_first(sel, i, "8582 WKS", false);
        mark_first(sel, i, "AMT PAS", true);
      }
    } else if (build == PrintBuild::bkem) {
      if (t == "SCH. C") {
        for (std::int64_t j = 1; j <= sel.ubound(); ++j)
          if (contains(sel(j), "SCH. CB")) set_mark(sel(j), true);
        // Cleared so that no instance is chosen below.
        s.PRTWORD1 = 0;
      }
    } else if (s.PRTCALLER == "990") {
      // A code that contains "990" may also be "990EZ", so this mark is undone and the exact code
      // is looked up from the start of the list.
      set_mark(sel(i), false);
      mark_first(sel, 0, begins_with(s.TVA(1), 'E') ? "990EZ" : "990", true);
    }
    if (build == PrintBuild::fkem && t == "TDF") {
      for (std::int32_t k = 1; k <= accounts; ++k) choose_instance(sel(i), k);
    } else if (s.PRTWORD1 != 0) {
      choose_instance(sel(i), s.PRTWORD1);
    }
    if (!contains(sel(i), "#")) break;
  }
  if (s.NEXTACT == kBatchPrint)
    for (std::int64_t j = 1; j <= sel.ubound(); ++j)
      if (contains(sel(j), companion)) set_mark(sel(j), true);
}

}  // namespace ts
