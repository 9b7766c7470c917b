// The federal auto-load driver of the Form 1065, 1120 and 1120S families (PTALVERO, CTALVERO,
// STALVERO): the field layout and values of one form page, from the form's layout file, its text
// page or its data record and auto-load map, then the page loader or the forms renderer.
#pragma once

#include <string_view>

namespace ts {

// The three builds of the driver; they differ in the return form's code (tested on page 4 of the
// batch statement reset) and in the records per copy of typed-variable slot 1.
enum class LoadFamily { f1065, f1120, f1120s };

// One run of the driver for the current print-list entry: JOBPARAMS, FORMSETUP, the batch
// statement reset, the page load, then the start of RETTYPE + "00Murk" + n + ".exe" when the form
// has loader n > 0, no text page and the loader exists, else of "Dravolin". Run-time errors go to
// the error screen: Enter retries, any other answer sets NEXTACT 10, closes the print channels
// and starts "BATCH".
void run_autoload_driver(LoadFamily family);

// AUTOLOAD: the map file's records (target field, source code, source index) copy values of the
// return into FLDVAL. A record whose target is outside 1..FLDCOUNT, whose source index is outside
// its table or whose code names no table is skipped. The caller tests that the file exists.
void AUTOLOAD(std::string_view map_file);

}  // namespace ts
