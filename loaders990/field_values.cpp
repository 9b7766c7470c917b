/*
 * Holds three page helpers: emptying a run of fields, marking the accounting method and writing a
 * page's numbered lists.
 */
#include <string>

#include "common/popinp3.h"
#include "common/state_block.h"
#include "loaders990/page_operations.h"
#include "statements/statement_channels.h"

namespace ts {

void clear_fields(int first, int last) {
  // Both ends are included; with first above last nothing is emptied.
  for (int field = first; field <= last; ++field) state().FLDVAL(field).clear();
}

void accounting_method_marks(int cash, int accrual, int other, int other_text) {
  const StateBlock& s = state();
  switch (answer_of(s.TVA(3))) {
    case 'C':
      mark_field(cash);
      break;
    case 'A':
      mark_field(accrual);
      break;
    case 'O':
      mark_field(other);
      put_field(other_text, s.TVD(4));
      break;
    default:
      break;
  }
}

void write_page_lists(std::span<const PageList> lists) {
  const StateBlock& s = state();
  // The list routines need both the loaded table and an open channel, so the loop must stay
  // between these calls and STMTCLOSE.
  POPINP3();
  STMTOPEN();
  for (const PageList& row : lists) {
    if (row.field == 0)
      LISTONLY(row.list, s.TVA(row.answer), row.title1, row.title2);
    else
      LISTFIELD(row.list, s.TVA(row.answer), row.field, row.title1, row.title2);
  }
  STMTCLOSE();
}

}  // namespace ts
