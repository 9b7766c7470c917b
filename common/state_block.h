// The shared state block: the one record of shared variables that every program of the system
// sees and that survives every program start. Members keep the block's names and order; members
// that no program of the system uses have no field here (a state file's entries under names the
// block does not know are carried through in `unknown_members`).
//
// Types: integer = std::int16_t, long = std::int32_t, amount = ts::Amount, text = std::string,
// text(n) = ts::FixedText<n>; arrays are ts::BoundedArray and keep their bounds like their
// contents. The prior-year transfer program uses the same block by name: its own member DESTDIR
// lives here with the others.
//
// Default bounds. Arrays that programs index by fixed numbers get generous bounds: TVA 0-1000,
// TVD 0-4100 (a second column of values starts 2022 on), TVB, TVC, TVE to TVH 0-500, the second
// field set TVSA to TVSH likewise, AMOUNTS and SAMOUNTS 0-4400, SETUP 0-200, OPTTAB1 and OPTTAB2
// 0-2100 (a saved 80 x 25 screen from element 20 on), FORMOPT 0-200, FILETAB 0-30, PYFIELDS
// 0-1000 and the others as `StateBlock()` sets them. Arrays that programs walk to their upper
// bound and that are filled outside the system or re-sized before use (SCRTAB, FORMSLTAB,
// FORMAUX, AMOUNTS2, TVFIELDS, TVMAP, FORMTAB, SELLIST, the FLD tables, ...) start as 0 to 0.
// A state file may set other bounds for any array.
#pragma once

#include <cstdint>
#include <string>

#include "platform/amount.h"
#include "platform/bounded_array.h"
#include "platform/fixed_text.h"
#include "platform/json.h"

namespace ts {

// Statement channel (element k of CHANNELS = channel k).
struct CHANREC {
  std::int16_t CHOPEN = 0;
  FixedText<40> CHFILE;
  std::int16_t CHNUM = 0;
  std::int16_t CHWIDTH = 0;
  std::int16_t CHPAGE = 0;
  friend bool operator==(const CHANREC&, const CHANREC&) = default;
};

// Print control record (element 1 of PRTCTL).
struct PRTCTLREC {
  std::int16_t PCLISTCOUNT = 0;
  std::int16_t PCSELCOUNT = 0;
  std::int16_t PCLISTPOS = 0;
  std::int16_t PCPAGE = 0;
  std::int16_t PCRENDER = 0;
  std::int16_t PCCOPY = 0;
  FixedText<1> PCFEDCODE;
  FixedText<1> PCSTCODE;
  FixedText<1> PCPLCODE;
  std::int16_t PCPHASE = 0;
  std::int16_t PCSTCOUNT = 0;
  std::int16_t PCSTIDX = 0;
  Array1<FixedText<2>> PCSTATES{Bounds(1, 83)};
  std::int16_t PCHANDOFF = 0;
  Array1<std::int16_t> PCLPTOPEN{Bounds(1, 3)};
  Array1<std::int16_t> PCLPTNUM{Bounds(1, 3)};
  Array1<std::int16_t> PCSLOTTYPE{Bounds(1, 9)};
  Array1<std::int16_t> PCSLOTLPT{Bounds(1, 9)};
  Array1<std::int16_t> PCPASSES{Bounds(0, 9)};
  FixedText<1> PCAPPEND;
  friend bool operator==(const PRTCTLREC&, const PRTCTLREC&) = default;
};

// Form-list record (element of FORMSLTAB).
struct FORMSL {
  FixedText<50> FSTITLE;
  FixedText<1> FSMARK;
  FixedText<1> FSFLAG2;
  std::int16_t FSWORD = 0;
  friend bool operator==(const FORMSL&, const FORMSL&) = default;
};

// Input-screen record (element of SCRTAB).
struct SCRREC {
  FixedText<8> SRCODE;
  std::int16_t SRFIRST = 0;
  std::int16_t SRLAST = 0;
  FixedText<1> SRFLAG;
  friend bool operator==(const SCRREC&, const SCRREC&) = default;
};

// List-table entry (element k of LISTTAB = list k).
struct LISTENTRY {
  std::int32_t LEFIRST = 0;
  Amount LETOTAL;
  Amount LETOTAL2;
  friend bool operator==(const LISTENTRY&, const LISTENTRY&) = default;
};

// Typed-variable file-table slot (element k of FILETAB = slot k).
struct FILEREC {
  FixedText<8> FTKEY1;
  FixedText<8> FTKEY2;
  FixedText<12> FTLAYOUT;
  FixedText<40> FTDATA;
  std::int16_t FTCHAN = 0;
  std::int16_t FTOPEN = 0;
  std::int16_t FTFIELDED = 0;
  std::int16_t FTCURREC = 0;
  std::int16_t FTRECLEN = 0;
  std::int16_t FTMAXCOPY = 0;
  std::int16_t FTWORD = 0;
  std::int16_t FTFIELDS = 0;
  FixedText<1> FTFLAG1;
  std::int16_t FTVAL1 = 0;
  FixedText<1> FTFLAG2;
  std::int16_t FTVAL2 = 0;
  std::int16_t FTNOLIST = 0;
  friend bool operator==(const FILEREC&, const FILEREC&) = default;
};

// Typed-variable layout entry (element of TVMAP): type letter and index.
struct TVMAPREC {
  FixedText<1> TMTYPE;
  std::int16_t TMINDEX = 0;
  friend bool operator==(const TVMAPREC&, const TVMAPREC&) = default;
};

// Diagnostics menu-screen entry (element of DIAGTAB).
struct DIAGREC {
  FixedText<8> DGNAME;
  std::int16_t DGCURSOR = 0;
  std::int16_t DGWORD = 0;
  std::int16_t DGCHOICE = 0;
  friend bool operator==(const DIAGREC&, const DIAGREC&) = default;
};

// Form-table row (element of FORMTAB).
struct FORMMSTR {
  std::int16_t FMWORD0 = 0;
  FixedText<8> FMCODE;
  std::int16_t FMOPTIDX = 0;
  FixedText<22> FMTITLE;
  FixedText<34> FMDESC;
  std::int16_t FMLOADER = 0;
  std::int16_t FMREPWORD = 0;
  std::int16_t FMWORD72 = 0;
  FixedText<12> FMPRTCODE;
  std::int16_t FMSLOT = 0;
  std::int16_t FMKIND = 0;
  std::int16_t FMCOUNT = 0;
  FixedText<15> FMINSTTITLE;
  friend bool operator==(const FORMMSTR&, const FORMMSTR&) = default;
};

// Print-selection record (element of SELLIST and of the print front-ends' selection list).
struct FDSELREC {
  std::int16_t SLWORD0 = 0;
  FixedText<8> SLCODE;
  std::uint8_t SLBYTE10 = 0;
  FixedText<63> SLLINE;
  std::int16_t SLKIND = 0;
  std::int16_t SLCOUNT = 0;
  FixedText<15> SLTITLE;
  std::int16_t SLWORD93 = 0;
  friend bool operator==(const FDSELREC&, const FDSELREC&) = default;
};

struct StateBlock {
  StateBlock();

  std::string PROGDIR;
  std::int16_t SYSFLAG = 0;
  std::string RETHDR;
  std::string SCRTITLE;
  FixedText<1> SORTORDER;
  std::string TAXYEAR;
  std::string PROGID;
  std::string PREPNAME;
  Array1<std::string> INPARR1;
  Array1<std::string> INPARR2;
  Array1<std::string> INPARR3;
  std::int16_t NORMFG = 0;
  std::int16_t NORMBG = 0;
  std::int16_t HIFG = 0;
  std::int16_t HIBG = 0;
  std::int16_t FRAMEATTR = 0;
  std::int16_t REVATTR = 0;
  Array1<std::int16_t> COLORTAB;
  std::int16_t VIEWMODE = 0;
  std::int16_t PRTOPT = 0;
  std::int16_t LOADFLAG = 0;
  std::string NOTESFILE;
  std::string TMPFILE1;
  Array2<std::string> TRANTAB;
  std::string TMPFILE2;
  std::string TMPFILE3;
  std::string DIAGFILE;
  Array1<DIAGREC> DIAGTAB;
  FixedText<12> SLBNAME;
  FixedText<12> SCRNAME;
  std::int16_t PERSONS = 0;
  Array1<FixedText<1>> FORMOPT;
  std::int16_t SCRFLAG = 0;
  std::int16_t DATACHG = 0;
  std::int16_t CALCSTATE = 0;
  Array1<FORMSL> FORMSLTAB;
  Array1<FixedText<20>> FORMAUX;
  std::int16_t TVINDEX = 0;
  Array1<std::string> TVFIELDS;
  Array1<std::string> TVBLANKS;
  Array1<TVMAPREC> TVMAP;
  std::int16_t SVORNFLAG = 0;
  std::string RETTYPE;
  Array1<std::int16_t> RETFLAGS;
  std::int16_t DINPCOUNT = 0;
  std::int16_t PYCOUNT1 = 0;
  std::int16_t PYCOUNT2 = 0;
  std::int16_t TVKINDS = 8;
  Array1<std::int16_t> TVLAST;
  Array1<FixedText<37>> RETHEAD;
  std::int16_t SUMREQ = 0;
  Array1<std::int16_t> OPTTAB1;
  Array1<SCRREC> SCRTAB;
  std::int16_t FILECOUNT = 0;
  Array1<FILEREC> FILETAB;
  std::int16_t FILESLOT = 0;
  std::int16_t SVORNWORD2 = 0;
  Array2<std::int16_t> PYDIMS;
  std::int16_t CLCFLAG = 0;
  Array1<FixedText<1>> TVA;
  Array1<FixedText<5>> TVB;
  Array1<FixedText<7>> TVC;
  Array1<FixedText<15>> TVD;
  Array1<FixedText<21>> TVE;
  Array1<FixedText<25>> TVF;
  Array1<FixedText<32>> TVG;
  Array1<FixedText<73>> TVH;
  Array1<std::string> HEADSTR;
  Array1<Amount> PRTNUMS;
  Array1<Amount> AMOUNTS;
  Array1<Amount> AMOUNTS2;
  std::string CHKSTR;
  std::string RUNDATE;
  std::int16_t NEXTACT = 0;
  std::int16_t CALCBUSY = 0;
  Array1<FixedText<32>> SETUP;
  Array1<FixedText<10>> PRTCODES;
  Array1<Amount> SVORNNUMS;
  Array1<std::string> BIGLINES;
  Array3<std::int16_t> FORMSTAT;
  Array1<std::int16_t> FORMSTAT2;
  std::int16_t BATCHRUN = 0;
  std::int16_t ESCWORD1 = 0;
  std::int16_t ESCWORD2 = 0;
  std::int16_t PRTSTEP = 0;
  std::string PRTCALLER;
  std::int16_t PRTWORD1 = 0;
  std::int16_t PRTWORD2 = 0;
  std::int16_t KEEPST8 = 0;
  std::int16_t KEEPST9 = 0;
  std::int16_t PRTWORD3 = 0;
  std::int16_t PAGEMARK = 0;
  std::int16_t PRTWORD4 = 0;
  Array1<CHANREC> CHANNELS;
  std::int16_t CHANNEL = 0;
  Array1<FORMMSTR> FORMTAB;
  Array1<PRTCTLREC> PRTCTL;
  Array1<FDSELREC> SELLIST;
  Array1<std::string> INSTBITS;
  Array1<std::int16_t> LINECOUNT;
  FixedText<11> STMTREF;
  std::int16_t FLDCOUNT = 0;
  Array1<std::string> FLDVAL;
  Array1<std::int16_t> FLDROW;
  Array1<std::int16_t> FLDCOL;
  Array1<std::int16_t> FLDWIDTH;
  Array1<FixedText<1>> FLDTYPE;
  Array1<std::string> FLDDEF;
  Array1<std::int16_t> FLDATTR1;
  Array1<std::string> FLDTEXT1;
  std::int16_t STATEWORD = 0;
  Array1<std::string> FLDTEXT2;
  Array1<std::int16_t> FLDATTR2;
  Array1<std::string> FLDTEXT3;
  Array1<std::int16_t> PRTSEL;
  std::int16_t PAGENO = 0;
  std::int16_t PAGEWORD1 = 0;
  std::int16_t PAGEWORD2 = 0;
  std::int16_t COPYNO = 0;
  std::int16_t PAGEWORD3 = 0;
  std::string PAGESTR;
  std::int16_t FORMIDX = 0;
  std::string FORMCODE;
  std::int16_t REPWORD = 0;
  std::string REPKIND;
  std::string PAGEBASE;
  std::string HPFILE;
  std::string CGFILE;
  std::string LAYOUTFILE;
  std::string TEXTFILE;
  std::string MAPFILE;
  std::string P1FILE;
  std::string CLIENTNAME;
  std::string DESTDIR;
  std::string PATHSTR;
  std::string DATAPATH;
  std::string WORKPATH;
  std::string CLIENTBASE;
  Array1<std::string> VIEWLINES;
  std::string STATECODE;
  std::string PRTNEXT;
  std::int16_t BATCHQUIT = 0;
  Array1<Amount> SAMOUNTS;
  Array1<FixedText<1>> TVSA;
  Array1<FixedText<5>> TVSB;
  Array1<FixedText<7>> TVSC;
  Array1<FixedText<15>> TVSD;
  Array1<FixedText<21>> TVSE;
  Array1<FixedText<25>> TVSF;
  Array1<FixedText<32>> TVSG;
  Array1<FixedText<73>> TVSH;
  std::string PRTSTR1;
  std::string PRTSTR2;
  std::int16_t STATEPEND = 0;
  std::string ASSETFILE;
  std::string DEPRFILE;
  std::int16_t DEPRRECLEN = 0;
  FixedText<6> DATE1;
  FixedText<6> DATE2;
  FixedText<6> DATE3;
  Array1<std::int16_t> OPTTAB2;
  Array1<FixedText<40>> DEPRVALS;
  Array1<FixedText<40>> PYFIELDS;
  Array1<LISTENTRY> LISTTAB;
  Array1<Amount> C990DNUMS;

  // Entries of a state file under names the block does not know, in their order.
  json::Value unknown_members = json::Value::object();
};

// The process-wide block, and a fresh one (for tests and for a run without a state file).
StateBlock& state();
void reset_state();

}  // namespace ts
