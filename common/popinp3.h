// Loading the list table LISTTAB of the shared state block from a return's list table file,
// checked against its overflow file (formats: list_files.h).
#pragma once

#include <string_view>

namespace ts {

// LISTTAB re-sized to 0..150, all empty; then, when both files exist, filled from the first 150
// lines of the list table file. A first-record number beyond the overflow file's record count
// shows the "List Reference Error" box and leaves that list empty; its totals are still loaded.
// Reads only. Each line is one list; an item the line lacks (or an empty one, as in the line
// " , , " of a rejected list) reads as 0.
void load_list_table(std::string_view overflow_name, std::string_view table_name);

// POPINP3: load_list_table of CLIENTBASE + ".OVF" and CLIENTBASE + ".LST".
void POPINP3();

}  // namespace ts
