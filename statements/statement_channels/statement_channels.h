// The statement output channels (SUPPINFO, and the page header STMTHDR of PRTMISC0): each channel
// of CHANNELS (shared state block) names a plain-text statement print file that stays open across
// program starts while its open flag CHOPEN is -1.
// Every operation works on the channel CHANNEL; its line count is LINECOUNT(CHANNEL).
//
// A statement page holds at most 57 counted lines. Each page but a file's first starts with a
// form-feed line; every page starts with the 6-line page header. Lines of a file end with CR LF.
// Page numbers, line counts and widths arrive with the print run: nothing here sets them up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// The page limit of every page test of the statement layer.
inline constexpr std::int16_t kStatementPageLines = 57;

// The first step of STMTOPEN, STMTCLOSE, STMTNEWPG and STMTLINE: while the current form (FORMTAB
// row FORMIDX) is a state form, its page-loader number being negative, every statement goes to
// channel 9: CHANNEL := 9. The value stays afterwards.
void apply_state_form_rule();

// Opens the channel's file unless its open flag is -1: on a free file number (kept in CHNUM), for
// appending when the file exists, as a new file otherwise; then sets the open flag to -1.
void STMTOPEN();

// Closes the channel's file and sets its open flag to 0. A channel that is not open closes
// nothing: its recorded number may since belong to another file.
void STMTCLOSE();

// Opens the channel if needed, sets its line count to 0 and writes a form-feed line.
void STMTNEWPG();

// Writes one content line (the text without trailing blanks, blank-padded or cut to the channel
// width; unchanged for a width below 1) and counts it. After the 58th counted line of a page the
// page is ended (STMTCONTD), a new one begun (STMTNEWPG) and its header written (STMTHDR).
void STMTLINE(std::string_view text);

// Finishes the page: empty fill lines up to line 57, a spacer of width blanks, then the footer
// "Continued on Page N" centred in the width, N the channel's page number after adding 1. None of
// these lines is counted.
void STMTCONTD();

// A page break a writer makes itself so that a block stays together: STMTCONTD, STMTNEWPG and
// STMTHDR.
void break_statement_page();

// The 6-line page header, each line through STMTLINE: two empty lines, the "Supporting
// Schedules" line with the tax year and the page number, the taxpayer line of HEADSTR(1) and
// HEADSTR(6) by RETTYPE, a rule of "*" across the width and an empty line.
void STMTHDR();

// The taxpayer line of a page header: "Name: " (or "Company: ") and HEADSTR(1) left-aligned in
// 57 (54) characters, then " SSN: " and HEADSTR(6) punctuated as a social security number (or
// " EIN: " and an employer number). On a channel narrower than the line the name field gives
// way, so that the number stays whole; at 80 columns and more the line is as described.
std::string taxpayer_line(bool name_label, bool ssn, int width);

// Writes a title block on the current channel: an empty line first when the page holds more than
// its header (line count above 6), then lines[0] (title line 1) up to the last line that is not
// blank, a line of only "." as an empty line, then a rule of "-" across the channel width.
void STMTTITLE(std::span<const std::string> lines);

// Writes a total block of three lines, the amount ending at the channel width between a rule of
// "-" and one of "="; the page is broken first when the three lines do not fit on it.
void STMTTOTAL(Amount amount);

}  // namespace ts
