// The diagnostics program, built once per return type (CVETKA, SVETKA, PVETKA): the check-rule
// list and the group list, the walk over the rules and the form copies with the report file it
// writes, the menu, viewing and printing of the report, the error trap, and the exits.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

// A reference to a typed value: its type letter ("A" to "H") and index.
struct DiagOperand {
  char type = ' ';
  std::int16_t index = 0;
};

// One check rule of the rule list (DFORMREC).
struct DFORMREC {
  std::int16_t number = 0;  // keys the message; 0 or below: checked only inside a group
  std::int16_t DiagCode = 0;
  std::array<DiagOperand, 4> S{};  // S1 to S4
  std::int16_t Ctr = 0;
  std::int16_t N1 = 0;
  std::int16_t N2 = 0;
  std::int16_t N3 = 0;
};

// One entry of the group list (DMULTREC): a form that exists in several copies.
struct DMULTREC {
  std::string name;
  std::int16_t source = 0;  // 1 to 50 a typed-variable slot; above 50 an itemised list
  std::int16_t count = 0;   // consecutive rules that check the form
  std::int16_t first = 0;   // the number of the first of them
};

// The rule procedure of a return type: sets flag non-zero when the rule fails. It gets the rule
// and the list-entry buffers (68 bytes of a Schedule D entry, 105 of a Form 4797 entry) by
// reference; what it changes stays.
using DiagRuleProcedure = void (*)(std::int16_t& flag, DFORMREC& rule, std::string& schedule_d,
                                   std::string& form4797);

// What differs between the three builds.
struct DiagnosticsBuild {
  std::string_view program_id;
  std::string_view group_list;             // "c00dmult.dat"
  std::string_view rule_prefix;            // "cvetka": the rule list is prefix + TAXYEAR + ".dat"
  std::string_view title;                  // " CORPORATION DIAGNOSTICS"
  std::array<std::string_view, 4> labels;  // headings of group sources 1 to 4 ("" none)
  DiagRuleProcedure rules;
  std::string_view error_exit;  // started after an error
};

// The build of CVETKA, SVETKA or PVETKA.
const DiagnosticsBuild& diagnostics_build(char return_type);

// The whole program: PROGID, the error trap, start-up, the menu, and the start of the next
// program by NEXTACT (8 "Pelkant", 138 "lombaxt", else "INPUT"). Never returns.
[[noreturn]] void run_diagnostics(const DiagnosticsBuild& build);

// The rule procedures of the three return types, each a table of check kinds by DiagCode in
// diagnostics/rules/ (form1120_rules.cpp, form1120s_rules.cpp, form1065_rules.cpp). A kind the
// return type's table lacks leaves the flag alone.
void CVETKA2(std::int16_t& flag, DFORMREC& rule, std::string& schedule_d, std::string& form4797);
void SVETKA2(std::int16_t& flag, DFORMREC& rule, std::string& schedule_d, std::string& form4797);
void PVETKA2(std::int16_t& flag, DFORMREC& rule, std::string& schedule_d, std::string& form4797);

// What DIAGMSG gave for a key: the lines counted as the report writes them (each with its line
// end, written at once), and the heading unless it left it alone.
struct DiagMessage {
  std::string text;
  std::optional<std::string> heading;
};

// The state of one run of the diagnostics program and its steps (one .cpp each).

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
  // The messages looked up in this walk, by rule number (their key): a rule fails for many
  // copies and entries, and nothing writes the message file during a walk, so it is read once
  // per rule.
  std::map<std::int16_t, DiagMessage> messages;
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
