// Deletion of a return's transient files: the work files whose names the programs outside the
// system leave in the shared state block, and the diagnostics report. Each delete is quiet: a
// missing file, an empty name or a refusal changes nothing, shows nothing and raises nothing.
#pragma once

namespace ts {

void KILLTMP1();    // the file named by TMPFILE2
void KILLTMP2();    // the file named by TMPFILE3
void KILLTMP3();    // the file named by TMPFILE1, then CLIENTBASE + ".bl2"
void KILLDIAGRP();  // the diagnostics report named by DIAGFILE

}  // namespace ts
