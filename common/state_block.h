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
//
// The members and the records' fields are declared only through their lists in
// common/state_members.h, the one list the state file is read and written by: a member declared
// here by hand would not survive a program start.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "common/state_members.h"
#include "platform/amount.h"
#include "platform/bounded_array.h"
#include "platform/fixed_text.h"
#include "platform/json.h"
#include "platform/rt_error.h"

namespace ts {

#define TS_DECLARE_MEMBER(Type, name, ...) Type name{__VA_ARGS__};

// Statement channel (element k of CHANNELS = channel k).
struct CHANREC {
  TS_CHANREC_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const CHANREC&, const CHANREC&) = default;
};

// Print control record (element 1 of PRTCTL).
struct PRTCTLREC {
  TS_PRTCTLREC_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const PRTCTLREC&, const PRTCTLREC&) = default;
};

// Form-list record (element of FORMSLTAB).
struct FORMSL {
  TS_FORMSL_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const FORMSL&, const FORMSL&) = default;
};

// Input-screen record (element of SCRTAB).
struct SCRREC {
  TS_SCRREC_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const SCRREC&, const SCRREC&) = default;
};

// List-table entry (element k of LISTTAB = list k).
struct LISTENTRY {
  TS_LISTENTRY_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const LISTENTRY&, const LISTENTRY&) = default;
};

// Typed-variable file-table slot (element k of FILETAB = slot k).
struct FILEREC {
  TS_FILEREC_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const FILEREC&, const FILEREC&) = default;
};

// Typed-variable layout entry (element of TVMAP): type letter and index.
struct TVMAPREC {
  TS_TVMAPREC_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const TVMAPREC&, const TVMAPREC&) = default;
};

// Diagnostics menu-screen entry (element of DIAGTAB).
struct DIAGREC {
  TS_DIAGREC_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const DIAGREC&, const DIAGREC&) = default;
};

// Form-table row (element of FORMTAB).
struct FORMMSTR {
  TS_FORMMSTR_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const FORMMSTR&, const FORMMSTR&) = default;
};

// Print-selection record (element of SELLIST and of the print front-ends' selection list).
struct FDSELREC {
  TS_FDSELREC_FIELDS(TS_DECLARE_MEMBER)
  friend bool operator==(const FDSELREC&, const FDSELREC&) = default;
};

struct StateBlock {
  StateBlock();

  TS_STATE_BLOCK_MEMBERS(TS_DECLARE_MEMBER)

  // Entries of a state file under names the block does not know, in their order.
  json::Value unknown_members = json::Value::object();
};

#undef TS_DECLARE_MEMBER

// visit_members(a, b, f) calls f("NAME", a.NAME, b.NAME) for every member of a record or of the
// block, in the list's order; `a` and `b` are two objects of the one type, either may be const.
#define TS_VISIT_MEMBER(Type, name, ...) f(#name, a.name, b.name);
#define TS_MEMBER_VISITOR(Type, LIST)                    \
  template <class A, class B, class F>                   \
  requires std::same_as<std::remove_const_t<A>, Type> && \
      std::same_as<std::remove_const_t<B>, Type>         \
  void visit_members(A& a, B& b, F&& f) {                \
    LIST(TS_VISIT_MEMBER)                                \
  }

TS_MEMBER_VISITOR(CHANREC, TS_CHANREC_FIELDS)
TS_MEMBER_VISITOR(PRTCTLREC, TS_PRTCTLREC_FIELDS)
TS_MEMBER_VISITOR(FORMSL, TS_FORMSL_FIELDS)
TS_MEMBER_VISITOR(SCRREC, TS_SCRREC_FIELDS)
TS_MEMBER_VISITOR(LISTENTRY, TS_LISTENTRY_FIELDS)
TS_MEMBER_VISITOR(FILEREC, TS_FILEREC_FIELDS)
TS_MEMBER_VISITOR(TVMAPREC, TS_TVMAPREC_FIELDS)
TS_MEMBER_VISITOR(DIAGREC, TS_DIAGREC_FIELDS)
TS_MEMBER_VISITOR(FORMMSTR, TS_FORMMSTR_FIELDS)
TS_MEMBER_VISITOR(FDSELREC, TS_FDSELREC_FIELDS)
TS_MEMBER_VISITOR(StateBlock, TS_STATE_BLOCK_MEMBERS)

#undef TS_MEMBER_VISITOR
#undef TS_VISIT_MEMBER

// The process-wide block, and a fresh one (for tests and for a run without a state file).
StateBlock& state();
void reset_state();

// Amount cell n of the return: AMOUNTS(n).
inline Amount& amount_cell(int n) {
  return state().AMOUNTS(n);
}

// The widths of the typed values TVA to TVH (kinds 1 to 8): 1, 5, 7, 15, 21, 25, 32 and 73.
inline constexpr std::array<std::int16_t, 8> kTypedValueWidths = {1, 5, 7, 15, 21, 25, 32, 73};

// Calls `visit` with the typed array of `kind` (1 to 8: TVA to TVH) of a block (const or not);
// error 5 for a kind outside 1 to 8.
template <class Block, class Visit>
decltype(auto) visit_typed_array(Block& s, std::int64_t kind, Visit&& visit) {
  switch (kind) {
    case 1:
      return visit(s.TVA);
    case 2:
      return visit(s.TVB);
    case 3:
      return visit(s.TVC);
    case 4:
      return visit(s.TVD);
    case 5:
      return visit(s.TVE);
    case 6:
      return visit(s.TVF);
    case 7:
      return visit(s.TVG);
    case 8:
      return visit(s.TVH);
    default:
      raise_error(5, "no typed array of that kind");
  }
}

}  // namespace ts
