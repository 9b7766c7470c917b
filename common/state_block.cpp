/*
 * Holds the process-wide state block and gives its arrays their starting bounds. state() and
 * reset_state() share the owning pointer in block_slot(): the first fills it when empty, the
 * second replaces its block. A reset destroys the former block, so a reference obtained from
 * state() must not be used after it.
 */
#include "common/state_block.h"

#include <memory>

namespace ts {

namespace {
// Made at the first look, so that a reset before it makes the only one.
std::unique_ptr<StateBlock>& block_slot() {
  static std::unique_ptr<StateBlock> slot;
  return slot;
}
}  // namespace

// A state file stores only differences from a block built here, so changing a bound or a blank
// also changes how existing state files read back.
StateBlock::StateBlock() {
  INPARR1.redim(0);
  INPARR2.redim(0);
  INPARR3.redim(0);
  COLORTAB.redim(20);
  TRANTAB.redim(5, 3);
  DIAGTAB.redim(50);
  FORMOPT.redim(200);
  FORMSLTAB.redim(0);
  FORMAUX.redim(0);
  TVFIELDS.redim(0);
  // The blank template of each value type, as the start-up program sets them.
  TVBLANKS.redim(Bounds(1, 8));
  // The widths count from 0 and TVBLANKS from 1: k = 3 puts 15 blanks in TVBLANKS(4).
  for (int k = 0; k < 8; ++k)
    TVBLANKS(k + 1) = std::string(static_cast<std::size_t>(kTypedValueWidths[k]), ' ');
  TVMAP.redim(0);
  RETFLAGS.redim(20);
  TVLAST.redim(8);
  RETHEAD.redim(20);
  OPTTAB1.redim(2100);
  SCRTAB.redim(0);
  FILETAB.redim(30);
  PYDIMS.redim(10, 10);
  TVA.redim(1000);
  TVB.redim(500);
  TVC.redim(500);
  TVD.redim(4100);
  TVE.redim(500);
  TVF.redim(500);
  TVG.redim(500);
  TVH.redim(500);
  HEADSTR.redim(30);
  PRTNUMS.redim(50);
  AMOUNTS.redim(4400);
  AMOUNTS2.redim(0);
  SETUP.redim(200);
  PRTCODES.redim(20);
  SVORNNUMS.redim(10);
  BIGLINES.redim(1);
  FORMSTAT.redim(20, 20, 10);
  FORMSTAT2.redim(12);
  CHANNELS.redim(9);
  FORMTAB.redim(0);
  PRTCTL.redim(1);
  SELLIST.redim(0);
  INSTBITS.redim(50);
  LINECOUNT.redim(9);
  FLDVAL.redim(0);
  FLDROW.redim(0);
  FLDCOL.redim(0);
  FLDWIDTH.redim(0);
  FLDTYPE.redim(0);
  FLDDEF.redim(0);
  FLDATTR1.redim(0);
  FLDTEXT1.redim(0);
  FLDTEXT2.redim(0);
  FLDATTR2.redim(0);
  FLDTEXT3.redim(0);
  PRTSEL.redim(3);
  VIEWLINES.redim(20);
  SAMOUNTS.redim(4400);
  TVSA.redim(1000);
  TVSB.redim(500);
  TVSC.redim(500);
  TVSD.redim(4100);
  TVSE.redim(500);
  TVSF.redim(500);
  TVSG.redim(500);
  TVSH.redim(500);
  OPTTAB2.redim(2100);
  DEPRVALS.redim(0);
  PYFIELDS.redim(1000);
  LISTTAB.redim(150);
  C990DNUMS.redim(48);
}

StateBlock& state() {
  std::unique_ptr<StateBlock>& slot = block_slot();
  if (!slot) slot = std::make_unique<StateBlock>();
  return *slot;
}
void reset_state() {
  // The new block is complete before the old one is destroyed.
  block_slot() = std::make_unique<StateBlock>();
}

}  // namespace ts
