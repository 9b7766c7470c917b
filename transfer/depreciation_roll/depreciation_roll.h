// The depreciation carry-forward of the per-client transfer: last year's asset file rolled into
// the new year, and the activity records with the Section 179 carryover of the client's own
// business and of each Form 8825 property.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// activity_code(letter, instance), the code of an activity.
#include "depreciation/asset_record/asset_record.h"

namespace ts {

// The activity record `code` written into the activity file `name`, laid out by the depreciation
// input definition (LOMBAXTF): every field blank, field 0 := code and, when carryover is not
// empty, field 9 := carryover. It replaces the first record whose field 0 begins with the code's
// three characters (so a second transfer into the same ID replaces its own record), else it goes
// after the last record. Without the definition file nothing is written; false then. A
// definition without a field 9 is error 9.
bool write_activity_record(std::string_view name, std::string_view code,
                           std::string_view carryover);

// XFER8825E: last year's asset file (187-byte records) rolled into new_assets, record for
// record; nothing when old_assets does not exist. Records are counted as the file length over
// 187 to the nearest. An asset whose type (byte 15) is "S" or "T" is not carried: its record
// number stays a hole of NUL bytes, and a skipped last record shortens the file. Activity codes
// convert by RETTYPE ("000" to "A" 0; 1065: "F..." to "B" 0; 1041: "C..." to "B" 1, then
// "F..." to "D" 1); a code "8..." takes the record k of new_base + "88" (laid out by RETTYPE +
// "0088254.DAT") whose field 1 begins with the same three characters (letter "C" for 1065, "D"
// for 1041, "B" otherwise, instance k), and "E..." the record k of new_base + "E" (RETTYPE +
// "00SCHE4.DAT", letter "C"); without such a record or layout the code stays. The prior amounts
// take the year's (45 += 72, 52 += 32, 144 += 152, 173 += 181) as whole numbers (halves to
// even), a sum of 0 blank; the year fields 72, 105, 112, 119, 152 and 181 are blanked. Every
// other byte is carried unchanged. The new files of the schedules are only read.
void XFER8825E(std::string_view old_assets, std::string_view new_assets, std::string_view new_base);

// XFERDEPR: the activity record of the client's own business ("A" 0) in new_activity, its
// carryover field the amount text without trailing blanks when its value is not 0.
void XFERDEPR(std::string_view new_activity, std::string_view amount);

// XFERDP3: the activity record `key` of one Form 8825 property in new_activity, with the Section
// 179 carryover recomputed from the first record of last year's activity file (1200-byte
// records) whose first three characters are those of `code`, last year's property code. Nothing
// is written when last year's file has no such record or does not exist.
void XFERDP3(std::string_view new_activity, std::string_view old_activity, std::string_view key,
             std::string_view code);

}  // namespace ts
