/*
 * Reads the two text tables of a run: the group list once at start-up, and the rule list again at
 * the start of each walk DIAGWALK carries out. Both give a count and then that many records, item
 * by item in a fixed order. Rereading the rules also drops changes that rule procedures made to
 * them in an earlier walk.
 */
#include "common/name_format.h"
#include "common/open_screen_library.h"
#include "common/scoped_file.h"
#include "common/state_block.h"
#include "diagnostics/program/program.h"
#include "platform/dos.h"
#include "platform/integers.h"

namespace ts {

namespace {

std::int16_t read_integer(int file) {
  return CINT(dos().input_number(file));
}

char read_letter(int file) {
  const std::string item = dos().input_item(file);
  // front() is undefined on an empty string, so an empty item becomes a blank type letter.
  return item.empty() ? ' ' : item.front();
}

}  // namespace

void DIAGINIT(DiagnosticsRun& run) {
  ScopedFile file(run.build->group_list, FileMode::input);
  const int n = file.number();
  dos().line_input(n);
  const std::int16_t count = read_integer(n);
  dos().line_input(n);
  run.groups.clear();
  for (std::int16_t k = 0; k < count; ++k) {
    DMULTREC g;
    g.name = dos().input_item(n);
    g.source = read_integer(n);
    g.count = read_integer(n);
    g.first = read_integer(n);
    run.groups.push_back(g);
  }
  file.close();
  BIGNAME();
  OPENSCRN();
}

void DIAGRULES(DiagnosticsRun& run) {
  ScopedFile file(std::string(run.build->rule_prefix) + state().TAXYEAR + ".dat", FileMode::input);
  const int n = file.number();
  const std::int16_t count = read_integer(n);
  dos().line_input(n);
  run.rules.clear();
  for (std::int16_t k = 0; k < count; ++k) {
    DFORMREC r;
    r.number = read_integer(n);
    r.DiagCode = read_integer(n);
    for (DiagOperand& s : r.S) {
      s.type = read_letter(n);
      s.index = read_integer(n);
    }
    r.Ctr = read_integer(n);
    r.N1 = read_integer(n);
    r.N2 = read_integer(n);
    r.N3 = read_integer(n);
    // Read and dropped to keep the items in step: without this call the next rule's number would
    // be taken from the description.
    dos().input_item(n);  // the description
    run.rules.push_back(r);
  }
}

}  // namespace ts
