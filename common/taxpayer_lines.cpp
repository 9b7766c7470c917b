/*
 * Formats two lines from the typed arrays of the shared block; RETTYPE picks the sources of the
 * second.
 */
#include "common/name_format.h"
#include "common/print_run.h"
#include "common/state_block.h"

namespace ts {

std::string TPNAMELINE() {
  const StateBlock& s = state();
  return FULLNAME(s.TVD(1), s.TVA(1), s.TVD(2), s.TVD(4), s.TVA(2), s.TVD(5));
}

std::string TPCSZLINE() {
  const StateBlock& s = state();
  if (s.RETTYPE == "I") return CSZ(s.TVG(1), s.TVB(1), s.TVD(8));
  if (s.RETTYPE == "F" || s.RETTYPE == "N" || s.RETTYPE == "B")
    return CSZ(s.TVE(1), s.TVB(1), s.TVD(1));
  // Every other RETTYPE, the empty text included, ends up here.
  return CSZ(s.TVF(1), s.TVB(1), s.TVD(1));
}

}  // namespace ts
