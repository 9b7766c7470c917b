/*
 * Checks the return against the rule list and leaves the report file behind. A rule whose number
 * starts a group is run with the rules after it as a block, once per form copy or list entry;
 * other rules with a positive number run once. DIAGFORM calls the build's rule procedure, and
 * DIAGWRITE opens the report at the first failure, so a walk with none creates no file.
 */
#include <algorithm>

#include "common/list_files.h"
#include "common/message_line.h"
#include "common/overflow_file.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "diagnostics/program/program.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr std::int16_t kScheduleD = 53, kForm4797 = 54;

// Rules first..last (1-based, within the list) for the current copy or entry.
void check_group_rules(DiagnosticsRun& run, std::size_t first, std::size_t last,
                       std::int32_t copy) {
  // Set afresh for each copy, since DIAGWRITE uses the flag to put a group heading before the
  // copy's first message and not before later ones.
  run.copy = copy;
  run.copy_has_diagnostic = false;
  for (std::size_t j = first; j <= last; ++j) DIAGFORM(run, j);
}

void walk_copies(DiagnosticsRun& run, std::size_t first, std::size_t last) {
  StateBlock& s = state();
  const std::int16_t slot = run.group->source;
  // LOADLAYOUT and OPENTVDATA are given no slot, so it is put in the state before they are called.
  s.FILESLOT = slot;
  if (!file_exists(s.FILETAB(slot).FTDATA)) return;
  LOADLAYOUT();
  OPENTVDATA();
  const FILEREC& file = s.FILETAB(slot);
  // Length over record length: 1200 bytes in records of 400 give 3 copies. A record length of 0
  // gives none instead of a division by zero.
  const std::int32_t copies =
      file.FTRECLEN > 0 ? CLNG(static_cast<double>(dos().lof(file.FTCHAN)) / file.FTRECLEN) : 0;
  for (std::int32_t c = 1; c <= copies; ++c) {
    dos().get(s.FILETAB(slot).FTCHAN, c);
    UNPACKTV();
    s.COPYNO = static_cast<std::int16_t>(c);
    check_group_rules(run, first, last, c);
  }
  CLOSETVDATA(slot);
}

// The entries of list 53 or 54: the overflow file is only read, nothing is written back.
void walk_entries(DiagnosticsRun& run, std::size_t first, std::size_t last) {
  StateBlock& s = state();
  const std::string name = s.CLIENTBASE + ".OVF";
  if (!file_exists(name)) return;
  POPINP3();
  const std::int16_t list = run.group->source;
  const std::int32_t start = s.LISTTAB(list).LEFIRST;
  std::int32_t counter = 0;
  OverflowFile overflow(name);
  if (start <= 0) return;
  std::string& buffer = list == kScheduleD ? run.schedule_d : run.form4797;
  overflow.walk(list, start, [&](std::int32_t, OVFREC& entry) {
    // Takes the first 68 or 105 bytes of the entry, as the buffer is long; the rule procedures get
    // this buffer by reference and may change it.
    buffer.assign(entry.bytes(), 0, buffer.size());
    check_group_rules(run, first, last, ++counter);
    // The chain goes on from the next-record field as the rules left it.
    if (entry.bytes().compare(0, buffer.size(), buffer) != 0)
      entry.set_field(0, buffer.size(), buffer);
    return true;
  });
}

}  // namespace

void DIAGWALK(DiagnosticsRun& run) {
  StateBlock& s = state();
  // An existing report is kept as it is, so the rules run again only once that file is gone.
  if (file_exists(s.DIAGFILE)) return;
  FLASHMSG("Checking Return");
  run.messages.clear();
  DIAGRULES(run);
  const std::size_t n = run.rules.size();
  for (std::size_t i = 1; i <= n;) {
    const DFORMREC& rule = run.rules[i - 1];
    if (rule.number <= 0) {
      ++i;
      continue;
    }
    const auto g = std::find_if(run.groups.begin(), run.groups.end(),
                                [&](const DMULTREC& d) { return d.first == rule.number; });
    if (g == run.groups.end()) {
      run.group.reset();
      DIAGFORM(run, i);
      ++i;
      continue;
    }
    run.group = *g;
    // A group of no rules still moves on, so the walk cannot stand still.
    const std::size_t count = static_cast<std::size_t>(std::max<std::int16_t>(g->count, 1));
    // A block is cut at the end of the list: with 40 rules, a group of 5 at rule 38 checks 38 to
    // 40, and i then becomes 43 and ends the loop.
    const std::size_t last = std::min(n, i + count - 1);
    if (g->source >= 1 && g->source <= 50) {
      walk_copies(run, i, last);
    } else if (g->source == kScheduleD || g->source == kForm4797) {
      walk_entries(run, i, last);
    } else {
      // Only lists 53 and 54 have entry buffers: another list cannot be walked.
      FLASHMSG("Group " + TRIM(g->name) + " skipped");
    }
    run.group.reset();
    i += count;
  }
  // Tells the error trap that no rule is under check any more.
  run.current = 0;
  if (run.report != 0) dos().close(run.report);
  run.report = 0;
}

void DIAGFORM(DiagnosticsRun& run, std::size_t i) {
  run.current = i;
  std::int16_t flag = 0;
  // The procedure works on a copy that is then stored back, so its changes are still there when
  // the same rule meets the next copy or entry.
  DFORMREC rule = run.rules[i - 1];
  run.build->rules(flag, rule, run.schedule_d, run.form4797);
  run.rules[i - 1] = rule;
  if (flag != 0) DIAGWRITE(run, rule);
}

}  // namespace ts
