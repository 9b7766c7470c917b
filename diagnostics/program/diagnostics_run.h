// The state of one run of the diagnostics program and its steps (one .cpp each).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/program/diagnostics_program.h"

namespace ts {

struct DiagnosticsRun {
  const DiagnosticsBuild* build = nullptr;
  std::vector<DMULTREC> groups;
  std::vector<DFORMREC> rules;  // rule i is rules[i - 1]
  std::size_t current = 0;      // the rule under check (1..), 0 outside the walk
  int report = 0;               // file number of the report while it is written, 0 else
  std::string heading_text;     // the last message heading read
  std::string last_heading;     // the last heading written (lasts the whole run)
  // Inside a group: its source, the copy or entry number, whether that copy has a diagnostic.
  std::optional<DMULTREC> group;
  std::int32_t copy = 0;
  bool copy_has_diagnostic = false;
  std::string schedule_d = std::string(68, ' ');
  std::string form4797 = std::string(105, ' ');
};

void DIAGINIT(DiagnosticsRun& run);
void DIAGRULES(DiagnosticsRun& run);
void DIAGMENU(DiagnosticsRun& run);
int DIAGCOPIES();  // the count 1 to 9, or 0 for Esc
void DIAGWALK(DiagnosticsRun& run);
void DIAGFORM(DiagnosticsRun& run, std::size_t i);
void DIAGWRITE(DiagnosticsRun& run, const DFORMREC& rule);
void DIAGVIEW(DiagnosticsRun& run);
void DIAGPRINT();
void DIAGPANEL(int n);
void DIAGEND();
void DIAGTRAP(DiagnosticsRun& run);

}  // namespace ts
