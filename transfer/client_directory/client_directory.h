// The client directory file "CLIST.DIR" of a data directory and the client list it holds: read,
// rebuilt from last year's client data files, sorted and written back.
//
// The file: line 1 the number of client lines, then one line per client: ID "*" name "*" third
// column, each field trimmed; lines end in CR LF. The list: rows 1 to count of a table (0 TO n,
// 0 TO 3), column 1 the ID, 2 the name, 3 the third column (carried unchanged); row 0 and column
// 0 are unused. The marks run parallel to the rows. All four show a message on row 24 while they
// work and redraw the row with FIXLINE at the end (READCLSB on an empty file excepted).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bounded_array.h"

namespace ts {

using ClientList = Array2<std::string>;
using ClientMarks = Array1<std::int16_t>;

// The rows a reader gives a list beyond the count it was told of.
inline constexpr int kSpareClientRows = 50;

// The three columns of a file line: each runs from where the last one ended up to the next "*"
// (which it passes), or, when there is none, over the rest of the line (the start staying).
struct ClientLine {
  std::string id, name, third;
};
ClientLine split_client_line(std::string_view line);

// READCLSB: the clients of `file` whose ID begins with `prefix`, read as file 99. total := the
// number on the first line; the list and the marks re-dimensioned for total + 50 rows (grown
// further when more lines carry the prefix) and filled from row 1; count := the rows filled. A
// line splits at the next "*" for each column; where none is left the column is the rest of the
// line. A missing file changes nothing; an empty file leaves an empty list of 50 spare rows, count
// and total as they were, and " Reading Directory " on row 24.
void READCLSB(std::string_view file, std::int16_t& total, std::int16_t& count, ClientList& list,
              ClientMarks& marks, std::string_view prefix);

// WRITCLSB (WRITCLST): rewrites `file` with rows 1 to count of the list, whose clients carry
// `prefix`. The old file's lines of another prefix are kept after them, and a row whose third
// column is empty takes the third column the old file holds for its ID; line 1 counts every
// client line written. The file is written under a temporary name beside it and renamed into
// place; it is deleted when it would hold no client line. The list is not changed.
void WRITCLSB(const ClientList& list, std::string_view file, std::int16_t count,
              std::string_view prefix);
inline void WRITCLST(const ClientList& list, std::string_view file, std::int16_t count,
                     std::string_view prefix) {
  WRITCLSB(list, file, count, prefix);
}

// FINDCLIB: the list rebuilt from the files prefix + six characters + ".QRX" in directory `dir`
// (ordinary, read-only, hidden, system and archive files, never directories): count := their
// number; for each, column 1 the ID (the name before "."), column 2 the client name: record 1 of
// a type "N" file (60-byte records), else the first item of the first line, cut at character 251
// and trimmed; an empty file leaves the name as it was. Column 3 is not touched. The list grows
// when it has fewer rows than files. No file leaves the list unchanged.
void FINDCLIB(ClientList& list, std::int16_t& count, std::string_view dir, std::string_view prefix);

// QSORT: sorts rows 1 to count by name (upper-cased) when SORTORDER is "N", else by ID (its
// number by value), moving the three columns together. SORTORDER becomes "N" unless SYSFLAG is
// -1. A row with an empty key never moves forward; such rows end behind the others.
void QSORT(ClientList& list, std::int16_t count);

}  // namespace ts
