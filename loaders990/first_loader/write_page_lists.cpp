/*
 * Writes a page's table of numbered lists, in table order, within one opening of the statement
 * channel. POPINP3 runs once before them all, and a row's field number chooses between LISTONLY
 * and LISTFIELD.
 */
#include "common/popinp3.h"
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void write_page_lists(std::span<const PageList> lists) {
  const StateBlock& s = state();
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
