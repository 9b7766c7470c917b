// The values the K-1 letters of Forms 1120S and 1065 insert: PRTNUMS re-dimensioned from 0 and
// filled with the return's amounts, the due date (the 15th of a month after the year end, an
// extension applied, moved off a weekend) and the year end, as day serials.
#pragma once

namespace ts {

// Form 1120S: PRTNUMS (0..21); due the 3rd month after the year end, the 9th or TVC(131) with
// the extension TVA(90) "Y"; a blank year end TVC(2) is 12/31/93.
void SVORN15();

// Form 1065: PRTNUMS (0..20); due the 4th month after the year end, the 7th with the extension
// TVA(2) "Y"; a blank year end is December 31 of TAXYEAR.
void PVORN10();

}  // namespace ts
