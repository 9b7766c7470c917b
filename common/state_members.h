// The members of the shared state block and the fields of its records, one per line in the
// block's order. The block is declared from these lists (common/state_block.h) and carried in
// the state file through them (common/state_json.cpp): a member or field exists only by its line
// here, so nothing the block holds can be left out of the state file.
//
// Each list takes a macro X and calls X(type, NAME) for a member that starts at zero or blank,
// or X(type, NAME, initial value). Arrays of the block get their bounds in `StateBlock()`.
#pragma once

// These lists are X-macros: a user defines X, expands a list and gets one piece of code per line,
// so declaring a record and carrying it in the state file run over the same names in the same
// order. The block list comes last and its arrays hold the records listed before it, so each
// record type must be declared before the block's members are. A comma inside a type's angle
// brackets would split the macro argument, while one inside parentheses, as in Bounds(1, 83), does
// not.
#define TS_CHANREC_FIELDS(X) \
  X(std::int16_t, CHOPEN)    \
  X(FixedText<40>, CHFILE)   \
  X(std::int16_t, CHNUM)     \
  X(std::int16_t, CHWIDTH)   \
  X(std::int16_t, CHPAGE)

// Arrays inside a record take their bounds here, as the third argument, unlike the block's own
// arrays. Both ends count: Bounds(1, 83) gives PCSTATES 83 entries, and Bounds(0, 9) gives
// PCPASSES ten where PCSLOTTYPE, starting at 1, has nine.
#define TS_PRTCTLREC_FIELDS(X)                      \
  X(std::int16_t, PCLISTCOUNT)                      \
  X(std::int16_t, PCSELCOUNT)                       \
  X(std::int16_t, PCLISTPOS)                        \
  X(std::int16_t, PCPAGE)                           \
  X(std::int16_t, PCRENDER)                         \
  X(std::int16_t, PCCOPY)                           \
  X(FixedText<1>, PCFEDCODE)                        \
  X(FixedText<1>, PCSTCODE)                         \
  X(FixedText<1>, PCPLCODE)                         \
  X(std::int16_t, PCPHASE)                          \
  X(std::int16_t, PCSTCOUNT)                        \
  X(std::int16_t, PCSTIDX)                          \
  X(Array1<FixedText<2>>, PCSTATES, Bounds(1, 83))  \
  X(std::int16_t, PCHANDOFF)                        \
  X(Array1<std::int16_t>, PCLPTOPEN, Bounds(1, 3))  \
  X(Array1<std::int16_t>, PCLPTNUM, Bounds(1, 3))   \
  X(Array1<std::int16_t>, PCSLOTTYPE, Bounds(1, 9)) \
  X(Array1<std::int16_t>, PCSLOTLPT, Bounds(1, 9))  \
  X(Array1<std::int16_t>, PCPASSES, Bounds(0, 9))   \
  X(FixedText<1>, PCAPPEND)

// Element of FORMSLTAB. Renaming a field here makes a state file that carries the old name
// unusable, because an unknown record field is an error, whereas an unknown member of the block is
// only carried along.
#define TS_FORMSL_FIELDS(X) \
  X(FixedText<50>, FSTITLE) \
  X(FixedText<1>, FSMARK)   \
  X(FixedText<1>, FSFLAG2)  \
  X(std::int16_t, FSWORD)

// Element of SCRTAB. An entry with only SRLAST set, say entry 3 with 12, travels as {"3":
// {"SRLAST": 12}}; the fields left out come back as zero or blank.
#define TS_SCRREC_FIELDS(X) \
  X(FixedText<8>, SRCODE)   \
  X(std::int16_t, SRFIRST)  \
  X(std::int16_t, SRLAST)   \
  X(FixedText<1>, SRFLAG)

// Element of LISTTAB. LEFIRST is the one 32-bit integer in these lists; as std::int16_t it could
// not go past 32,767.
#define TS_LISTENTRY_FIELDS(X) \
  X(std::int32_t, LEFIRST)     \
  X(Amount, LETOTAL)           \
  X(Amount, LETOTAL2)

// Element of FILETAB; FILESLOT selects the current one. LOADLAYOUT reads the file named by
// FTLAYOUT and sets FTRECLEN and FTFIELDS, so it has to run before OPENTVDATA, which raises error
// 59 for a record length below 1. OPENTVDATA opens FTDATA, keeps the file number in FTCHAN and
// sets FTOPEN, then FTFIELDED, to -1; any other value means not open or not bound. CLOSETVDATA
// zeroes both flags but leaves FTCHAN as it was, so the number means something only while FTOPEN
// is -1.
#define TS_FILEREC_FIELDS(X) \
  X(FixedText<8>, FTKEY1)    \
  X(FixedText<8>, FTKEY2)    \
  X(FixedText<12>, FTLAYOUT) \
  X(FixedText<40>, FTDATA)   \
  X(std::int16_t, FTCHAN)    \
  X(std::int16_t, FTOPEN)    \
  X(std::int16_t, FTFIELDED) \
  X(std::int16_t, FTCURREC)  \
  X(std::int16_t, FTRECLEN)  \
  X(std::int16_t, FTMAXCOPY) \
  X(std::int16_t, FTWORD)    \
  X(std::int16_t, FTFIELDS)  \
  X(FixedText<1>, FTFLAG1)   \
  X(std::int16_t, FTVAL1)    \
  X(FixedText<1>, FTFLAG2)   \
  X(std::int16_t, FTVAL2)    \
  X(std::int16_t, FTNOLIST)

// One layout field, matched by index with TVFIELDS. For TMTYPE "A" to "H", TMINDEX is the element
// of that letter's typed array which UNPACKTV fills: "D" with 4 goes to element 4 of the array for
// "D". For any other letter the field is a filler and TMINDEX is its width, so "X" with 6 skips
// six characters; a negative width raises error 5.
#define TS_TVMAPREC_FIELDS(X) \
  X(FixedText<1>, TMTYPE)     \
  X(std::int16_t, TMINDEX)

#define TS_DIAGREC_FIELDS(X) \
  X(FixedText<8>, DGNAME)    \
  X(std::int16_t, DGCURSOR)  \
  X(std::int16_t, DGWORD)    \
  X(std::int16_t, DGCHOICE)

// Element of FORMTAB. The width of a text is part of its value: a ten-letter FMTITLE is written as
// ten letters, and the twelve blanks up to 22 come back from the width given here.
#define TS_FORMMSTR_FIELDS(X) \
  X(std::int16_t, FMWORD0)    \
  X(FixedText<8>, FMCODE)     \
  X(std::int16_t, FMOPTIDX)   \
  X(FixedText<22>, FMTITLE)   \
  X(FixedText<34>, FMDESC)    \
  X(std::int16_t, FMLOADER)   \
  X(std::int16_t, FMREPWORD)  \
  X(std::int16_t, FMWORD72)   \
  X(FixedText<12>, FMPRTCODE) \
  X(std::int16_t, FMSLOT)     \
  X(std::int16_t, FMKIND)     \
  X(std::int16_t, FMCOUNT)    \
  X(FixedText<15>, FMINSTTITLE)

// Element of SELLIST. SLBYTE10 holds 0 to 255, and std::uint8_t is normally a character type, so
// an X that prints fields through a stream must widen it first or it comes out as a character.
#define TS_FDSELREC_FIELDS(X) \
  X(std::int16_t, SLWORD0)    \
  X(FixedText<8>, SLCODE)     \
  X(std::uint8_t, SLBYTE10)   \
  X(FixedText<63>, SLLINE)    \
  X(std::int16_t, SLKIND)     \
  X(std::int16_t, SLCOUNT)    \
  X(FixedText<15>, SLTITLE)   \
  X(std::int16_t, SLWORD93)

// TVKINDS is the only line here with an initial value, so X must accept two or three arguments,
// and a fresh block holds 8 there, not zero. A new array also needs its bounds set in the
// constructor. After a member is renamed, the value under the old name in an existing file is
// carried along but no longer loaded. TVFIELDS and TVMAP belong together: LOADLAYOUT sizes both
// from 0 to the field count and uses them from 1. CLOSEALLTV closes slots 1 to FILECOUNT, so a
// slot beyond that count stays open.
#define TS_STATE_BLOCK_MEMBERS(X)    \
  X(std::string, PROGDIR)            \
  X(std::int16_t, SYSFLAG)           \
  X(std::string, RETHDR)             \
  X(std::string, SCRTITLE)           \
  X(FixedText<1>, SORTORDER)         \
  X(std::string, TAXYEAR)            \
  X(std::string, PROGID)             \
  X(std::string, PREPNAME)           \
  X(Array1<std::string>, INPARR1)    \
  X(Array1<std::string>, INPARR2)    \
  X(Array1<std::string>, INPARR3)    \
  X(std::int16_t, NORMFG)            \
  X(std::int16_t, NORMBG)            \
  X(std::int16_t, HIFG)              \
  X(std::int16_t, HIBG)              \
  X(std::int16_t, FRAMEATTR)         \
  X(std::int16_t, REVATTR)           \
  X(Array1<std::int16_t>, COLORTAB)  \
  X(std::int16_t, VIEWMODE)          \
  X(std::int16_t, PRTOPT)            \
  X(std::int16_t, LOADFLAG)          \
  X(std::string, NOTESFILE)          \
  X(std::string, TMPFILE1)           \
  X(Array2<std::string>, TRANTAB)    \
  X(std::string, TMPFILE2)           \
  X(std::string, TMPFILE3)           \
  X(std::string, DIAGFILE)           \
  X(Array1<DIAGREC>, DIAGTAB)        \
  X(FixedText<12>, SLBNAME)          \
  X(FixedText<12>, SCRNAME)          \
  X(std::int16_t, PERSONS)           \
  X(Array1<FixedText<1>>, FORMOPT)   \
  X(std::int16_t, SCRFLAG)           \
  X(std::int16_t, DATACHG)           \
  X(std::int16_t, CALCSTATE)         \
  X(Array1<FORMSL>, FORMSLTAB)       \
  X(Array1<FixedText<20>>, FORMAUX)  \
  X(std::int16_t, TVINDEX)           \
  X(Array1<std::string>, TVFIELDS)   \
  X(Array1<std::string>, TVBLANKS)   \
  X(Array1<TVMAPREC>, TVMAP)         \
  X(std::int16_t, SVORNFLAG)         \
  X(std::string, RETTYPE)            \
  X(Array1<std::int16_t>, RETFLAGS)  \
  X(std::int16_t, DINPCOUNT)         \
  X(std::int16_t, PYCOUNT1)          \
  X(std::int16_t, PYCOUNT2)          \
  X(std::int16_t, TVKINDS, 8)        \
  X(Array1<std::int16_t>, TVLAST)    \
  X(Array1<FixedText<37>>, RETHEAD)  \
  X(std::int16_t, SUMREQ)            \
  X(Array1<std::int16_t>, OPTTAB1)   \
  X(Array1<SCRREC>, SCRTAB)          \
  X(std::int16_t, FILECOUNT)         \
  X(Array1<FILEREC>, FILETAB)        \
  X(std::int16_t, FILESLOT)          \
  X(std::int16_t, SVORNWORD2)        \
  X(Array2<std::int16_t>, PYDIMS)    \
  X(std::int16_t, CLCFLAG)           \
  X(Array1<FixedText<1>>, TVA)       \
  X(Array1<FixedText<5>>, TVB)       \
  X(Array1<FixedText<7>>, TVC)       \
  X(Array1<FixedText<15>>, TVD)      \
  X(Array1<FixedText<21>>, TVE)      \
  X(Array1<FixedText<25>>, TVF)      \
  X(Array1<FixedText<32>>, TVG)      \
  X(Array1<FixedText<73>>, TVH)      \
  X(Array1<std::string>, HEADSTR)    \
  X(Array1<Amount>, PRTNUMS)         \
  X(Array1<Amount>, AMOUNTS)         \
  X(Array1<Amount>, AMOUNTS2)        \
  X(std::string, CHKSTR)             \
  X(std::string, RUNDATE)            \
  X(std::int16_t, NEXTACT)           \
  X(std::int16_t, CALCBUSY)          \
  X(Array1<FixedText<32>>, SETUP)    \
  X(Array1<FixedText<10>>, PRTCODES) \
  X(Array1<Amount>, SVORNNUMS)       \
  X(Array1<std::string>, BIGLINES)   \
  X(Array3<std::int16_t>, FORMSTAT)  \
  X(Array1<std::int16_t>, FORMSTAT2) \
  X(std::int16_t, BATCHRUN)          \
  X(std::int16_t, ESCWORD1)          \
  X(std::int16_t, ESCWORD2)          \
  X(std::int16_t, PRTSTEP)           \
  X(std::string, PRTCALLER)          \
  X(std::int16_t, PRTWORD1)          \
  X(std::int16_t, PRTWORD2)          \
  X(std::int16_t, KEEPST8)           \
  X(std::int16_t, KEEPST9)           \
  X(std::int16_t, PRTWORD3)          \
  X(std::int16_t, PAGEMARK)          \
  X(std::int16_t, PRTWORD4)          \
  X(Array1<CHANREC>, CHANNELS)       \
  X(std::int16_t, CHANNEL)           \
  X(Array1<FORMMSTR>, FORMTAB)       \
  X(Array1<PRTCTLREC>, PRTCTL)       \
  X(Array1<FDSELREC>, SELLIST)       \
  X(Array1<std::string>, INSTBITS)   \
  X(Array1<std::int16_t>, LINECOUNT) \
  X(FixedText<11>, STMTREF)          \
  X(std::int16_t, FLDCOUNT)          \
  X(Array1<std::string>, FLDVAL)     \
  X(Array1<std::int16_t>, FLDROW)    \
  X(Array1<std::int16_t>, FLDCOL)    \
  X(Array1<std::int16_t>, FLDWIDTH)  \
  X(Array1<FixedText<1>>, FLDTYPE)   \
  X(Array1<std::string>, FLDDEF)     \
  X(Array1<std::int16_t>, FLDATTR1)  \
  X(Array1<std::string>, FLDTEXT1)   \
  X(std::int16_t, STATEWORD)         \
  X(Array1<std::string>, FLDTEXT2)   \
  X(Array1<std::int16_t>, FLDATTR2)  \
  X(Array1<std::string>, FLDTEXT3)   \
  X(Array1<std::int16_t>, PRTSEL)    \
  X(std::int16_t, PAGENO)            \
  X(std::int16_t, PAGEWORD1)         \
  X(std::int16_t, PAGEWORD2)         \
  X(std::int16_t, COPYNO)            \
  X(std::int16_t, PAGEWORD3)         \
  X(std::string, PAGESTR)            \
  X(std::int16_t, FORMIDX)           \
  X(std::string, FORMCODE)           \
  X(std::int16_t, REPWORD)           \
  X(std::string, REPKIND)            \
  X(std::string, PAGEBASE)           \
  X(std::string, HPFILE)             \
  X(std::string, CGFILE)             \
  X(std::string, LAYOUTFILE)         \
  X(std::string, TEXTFILE)           \
  X(std::string, MAPFILE)            \
  X(std::string, P1FILE)             \
  X(std::string, CLIENTNAME)         \
  X(std::string, DESTDIR)            \
  X(std::string, PATHSTR)            \
  X(std::string, DATAPATH)           \
  X(std::string, WORKPATH)           \
  X(std::string, CLIENTBASE)         \
  X(Array1<std::string>, VIEWLINES)  \
  X(std::string, STATECODE)          \
  X(std::string, PRTNEXT)            \
  X(std::int16_t, BATCHQUIT)         \
  X(Array1<Amount>, SAMOUNTS)        \
  X(Array1<FixedText<1>>, TVSA)      \
  X(Array1<FixedText<5>>, TVSB)      \
  X(Array1<FixedText<7>>, TVSC)      \
  X(Array1<FixedText<15>>, TVSD)     \
  X(Array1<FixedText<21>>, TVSE)     \
  X(Array1<FixedText<25>>, TVSF)     \
  X(Array1<FixedText<32>>, TVSG)     \
  X(Array1<FixedText<73>>, TVSH)     \
  X(std::string, PRTSTR1)            \
  X(std::string, PRTSTR2)            \
  X(std::int16_t, STATEPEND)         \
  X(std::string, ASSETFILE)          \
  X(std::string, DEPRFILE)           \
  X(std::int16_t, DEPRRECLEN)        \
  X(FixedText<6>, DATE1)             \
  X(FixedText<6>, DATE2)             \
  X(FixedText<6>, DATE3)             \
  X(Array1<std::int16_t>, OPTTAB2)   \
  X(Array1<FixedText<40>>, DEPRVALS) \
  X(Array1<FixedText<40>>, PYFIELDS) \
  X(Array1<LISTENTRY>, LISTTAB)      \
  X(Array1<Amount>, C990DNUMS)
