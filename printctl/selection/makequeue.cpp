/*
 * Fills SELLIST with the entries to print and sets the counters in PRTCTL(1). PCSELCOUNT counts
 * entries, while PCLISTCOUNT counts an entry with several instances once for each instance to be
 * printed. The instance bits are completed on the way, so that list and bits agree.
 */
#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/strings.h"
#include "printctl/selection/selection.h"

namespace ts {

namespace {

void every_entry(SelectionList& sel, PRTCTLREC& pc) {
  auto& s = state();
  const auto n = to_int16(sel.ubound());
  pc.PCLISTCOUNT = n;
  pc.PCSELCOUNT = n;
  s.SELLIST.redim(Bounds(0, n));
  std::int16_t c = 1;
  for (std::int16_t i = 1; i <= n; ++i) {
    const FDSELREC& e = sel(i);
    if (e.SLKIND != 0) {
      // Dropped entries are taken off both counters, which began at n; c does not advance, so
      // SELLIST is filled without gaps.
      if (e.SLCOUNT < 1 || (s.STATEWORD != 0 && INSTR(e.SLLINE, "4562") > 0)) {
        pc.PCLISTCOUNT = to_int16(pc.PCLISTCOUNT - 1);
        pc.PCSELCOUNT = to_int16(pc.PCSELCOUNT - 1);
        continue;
      }
      set_instance_bits(s.INSTBITS(e.SLKIND), e.SLCOUNT);
    }
    FDSELREC& copy = s.SELLIST(c);
    copy = e;
    set_mark(copy, true);
    ++c;
    // The entry was already counted once: 5 entries, one of them with 3 instances, give 5 + 3 - 1
    // = 7.
    if (e.SLCOUNT > 1) pc.PCLISTCOUNT = to_int16(pc.PCLISTCOUNT + e.SLCOUNT - 1);
  }
}

void marked_entries(SelectionList& sel, PRTCTLREC& pc) {
  auto& s = state();
  pc.PCLISTCOUNT = 0;
  pc.PCSELCOUNT = 0;
  pc.PCLISTPOS = 0;
  for (std::int64_t i = 1; i <= sel.ubound(); ++i) {
    FDSELREC& e = sel(i);
    if (!is_marked(e)) continue;
    pc.PCSELCOUNT = to_int16(pc.PCSELCOUNT + 1);
    pc.PCLISTCOUNT = to_int16(pc.PCLISTCOUNT + 1);
    if (e.SLKIND == 0) continue;
    // Takes back the provisional 1; the number of chosen instances is added instead at the end of
    // the loop.
    pc.PCLISTCOUNT = to_int16(pc.PCLISTCOUNT - 1);
    if (e.SLCOUNT == 0) {
      pc.PCSELCOUNT = to_int16(pc.PCSELCOUNT - 1);
      // Without its mark the entry is passed over by the copy loop below, which keeps the number
      // of marks equal to PCSELCOUNT.
      set_mark(e, false);
      continue;
    }
    std::string& bits = s.INSTBITS(e.SLKIND);
    std::int16_t chosen = count_instance_bits(bits, e.SLCOUNT);
    if (chosen == 0) {
      // Marked without a chosen instance: every instance is printed.
      set_instance_bits(bits, e.SLCOUNT);
      chosen = count_instance_bits(bits, e.SLCOUNT);
    }
    pc.PCLISTCOUNT = to_int16(pc.PCLISTCOUNT + chosen);
  }
  if (pc.PCSELCOUNT < 1) return;
  s.SELLIST.redim(Bounds(0, pc.PCSELCOUNT));
  std::int16_t c = 1;
  for (std::int64_t i = 1; i <= sel.ubound() && c <= pc.PCSELCOUNT; ++i)
    if (is_marked(sel(i))) s.SELLIST(c++) = sel(i);
}

}  // namespace

void MAKEQUEUE(SelectionList& selection) {
  auto& s = state();
  PRTCTLREC& pc = s.PRTCTL(1);
  if (pc.PCFEDCODE.str() == "A" || s.STATEWORD != 0)
    every_entry(selection, pc);
  else
    marked_entries(selection, pc);
}

}  // namespace ts
