// Last year's itemised lists copied into the new return's overflow file, and the new return's
// list index file written from the list table.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/state_block.h"

namespace ts {

// The arguments of one list copy: last year's list table, its overflow file (record length
// old_record; only the first 150 bytes of a record are read) and list, and the new overflow file
// and list. kind "B" marks a balance list.
struct ListCopy {
  const Array1<LISTENTRY>& old_lists;
  std::string_view old_file;
  std::int16_t old_record;
  std::int16_t old_list;
  std::string_view new_file;
  std::int16_t new_list;
  std::string_view kind;
};

// COPYOVF, COPYOVF2 and COPYOVF3: last year's list appended to the new file as a fresh chain
// (consecutive records from the file's length / 150 + 1 on, previous and next numbers as text,
// "0" at both ends), the list character chr(new_list), and LISTTAB(new_list)'s first record set.
// Nothing happens when the old list's first record is not within last year's file (a missing
// file counts as empty). A chain that loops or points outside last year's file ends where the
// guarded walk stops; the rest of the list is absent.
// COPYOVF: the description view; for kind "B" the amount is last year's second amount and the
// list's total goes to LISTTAB with second value 0, otherwise both amounts are blank and the
// totals stay. COPYOVF2 (Form 5500 list 92) and COPYOVF3 (lists 93 and 94): the bytes of their
// views carried, the bytes between them zero bytes, the rest blank.
void COPYOVF(const ListCopy& copy);
void COPYOVF2(const ListCopy& copy);
void COPYOVF3(const ListCopy& copy);

// WRITEOVF: the list index file CLIENTBASE + ".LST" (".L" + STATECODE for a state part) written
// with all 150 lines of LISTTAB; an entry whose first record lies beyond the overflow file
// (CLIENTBASE + ".OVF", or ".V" + STATECODE) shows the "INVALID RECORD NUMBER" box and is written
// as " , , ".
void WRITEOVF();

}  // namespace ts
