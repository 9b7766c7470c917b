/*
 * Holds the settings that differ between the three return types and hands out the set for a
 * letter. The sets are function-local statics, so the pointer DiagnosticsRun keeps to one stays
 * valid until the program ends.
 */
#include "diagnostics/program/program.h"
#include "platform/rt_error.h"

namespace ts {

const DiagnosticsBuild& diagnostics_build(char return_type) {
  // The two empty labels leave group sources 3 and 4 without a name, and DIAGWRITE then uses the
  // message's own heading.
  static const DiagnosticsBuild kForm1120 = {"CVETKA",
                                             "c00dmult.dat",
                                             "cvetka",
                                             " CORPORATION DIAGNOSTICS",
                                             {"FORM 6252", "FORM 4684", "", ""},
                                             CVETKA2,
                                             "INPUT"};
  static const DiagnosticsBuild kForm1120S = {
      "SVETKA",
      "s00dmult.dat",
      "svetka",
      " S-CORPORATION DIAGNOSTICS",
      {"FORM 8825", "SCHEDULE K-1", "FORM 6252", "FORM 4684"},
      SVETKA2,
      "INPUT"};
  static const DiagnosticsBuild kForm1065 = {
      "PVETKA",
      "p00dmult.dat",
      "pvetka",
      " PARTNERSHIP DIAGNOSTICS",
      {"FORM 8825", "SCHEDULE K-1", "FORM 6252", "FORM 4684"},
      PVETKA2,
      "Pelkant"};
  switch (return_type) {
    case 'C':
      return kForm1120;
    case 'S':
      return kForm1120S;
    case 'P':
      return kForm1065;
    default:
      // A letter other than C, S or P raises run-time error 5, BASIC's illegal function call.
      raise_error(5);
  }
}

}  // namespace ts
