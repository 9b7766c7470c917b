// The definition files of the current year's return type as the transfer reads them: the
// typed-variable file table (DATFL), the form list (FORMSL) and the input definition (INPDEF),
// each opened by plain name in the current directory; and the name item of last year's client
// data file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts {

// DATFL, type + "00datfl.dat": PYDIMS(1 to 3, 1 to 2), FILECOUNT and one FILETAB slot per file
// (the two keys, the layout name rebuilt as type + "00" + name + the second character of TAXYEAR
// + ".dat" with FTRECLEN and FTFIELDS from that layout's first two items, then FTMAXCOPY,
// FTWORD, FTFLAG1, FTVAL1, FTFLAG2, FTVAL2, FTNOLIST). Returns the data-file suffix of each slot.
// A layout name or suffix of anything but letters, digits and "." (or holding "..") is error 64.
std::vector<std::string> read_file_table(char type);

// FORMSL, type + "00FRMSL.dat": FORMSLTAB dimensioned 0 to the number of forms, flags blank.
void read_form_list(char type);

// INPDEF, type + "00inp.dat": DINPCOUNT, PYCOUNT1, PYCOUNT2, and TVA to TVH re-dimensioned to
// the upper bounds it gives.
void read_input_definition(char type);

// The client name of item 1 of last year's data file: the text before character 251 when that
// character stands after the first position, else the item whole.
std::string prior_year_name(std::string_view item);

}  // namespace ts
