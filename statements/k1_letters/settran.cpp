// SETTRAN: the table of the letter files.
#include "common/state_block.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

// In each row column 1 is the default, column 2 the working file and column 3 the client's copy.
// Row 4 gets only its default, since client_files fills the rest per state.
void SETTRAN() {
  StateBlock& s = state();
  auto& t = s.TRANTAB;
  t.redim(Bounds(0, 5), Bounds(0, 3));
  const std::string& base = s.CLIENTBASE;
  t(1, 1) = "TranFd.Dft";
  t(1, 2) = "TranFd.Dat";
  t(1, 3) = base + ".FDZ";
  t(2, 1) = "TranSC.Dft";
  t(2, 2) = "TranSC.Dat";
  t(2, 3) = base + ".ZDS";
  t(3, 1) = "TranPR.Dft";
  t(3, 2) = "TranPR.Dat";
  t(3, 3) = base + ".ZDP";
  t(4, 1) = "TranST.Dft";
  t(5, 1) = "TranK1.Dft";
  t(5, 2) = "TranK1.Dat";
  t(5, 3) = base + ".K1Z";
}

}  // namespace ts
