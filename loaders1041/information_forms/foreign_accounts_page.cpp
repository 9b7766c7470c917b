// TD F 90-22.1, the report of foreign bank and financial accounts, over the accounts of slot 10.
#include <array>
#include <functional>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "loaders1041/information_forms/information_forms.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

constexpr std::int16_t kAccountSlot = 10;
constexpr std::string_view kNoInterest =
    "No U.S. person had any financial interest in the foreign accounts.";

bool is(std::string_view value, std::string_view text) {
  return value == text;
}

std::string_view kind() {
  return state().TVA(295);
}

bool lists_persons() {
  return is(state().TVA(296), "Y");
}

// Every account record of slot 10 in file order, unpacked into the typed values, until `visit`
// answers false. The count is the file size over the record length, to the nearest whole number.
void scan_accounts(const std::function<bool()>& visit) {
  SlotRecords records(kAccountSlot);
  const StateBlock& s = state();
  const FILEREC& row = s.FILETAB(kAccountSlot);
  const std::int32_t count =
      row.FTRECLEN > 0 ? CLNG(static_cast<double>(FILESIZE(row.FTDATA)) / row.FTRECLEN) : 0;
  for (std::int32_t r = 1; r <= count; ++r) {
    records.read(r);
    if (!visit()) break;
  }
  records.close();
}

struct Counts {
  std::array<std::int32_t, 4> accounts{};  // by kind 1 to 3
  std::array<std::int32_t, 3> lines{};     // the line-5 and line-6 counts, by kind 1 and 2
};

Counts count_accounts() {
  Counts c;
  scan_accounts([&c] {
    const StateBlock& s = state();
    const int k = kind() == "1" ? 1 : kind() == "2" ? 2 : kind() == "3" ? 3 : 0;
    if (k == 0) return true;
    ++c.accounts[static_cast<std::size_t>(k)];
    if (k == 3) return true;
    ++c.lines[static_cast<std::size_t>(k)];
    if (!lists_persons()) return true;
    for (const int name : {202, 205, 208})
      if (!RTRIM(s.TVH(name)).empty()) c.lines[static_cast<std::size_t>(k)] += 2;
    return true;
  });
  return c;
}

// The filer's name lines into two fields: a blank second line leaves the first field empty.
void filer_name(int first, int second) {
  const StateBlock& s = state();
  if (!is_filled(s.TVH(2))) {
    print_field(first).clear();
    put_field(second, TRIM(s.TVH(1)));
  } else {
    put_field(first, TRIM(s.TVH(1)));
    put_field(second, TRIM(s.TVH(2)));
  }
}

// The punctuated social security number, else the employer identification number; none when
// both are blank. `with_labels` puts "SSN:  " or "EIN:  " in front.
std::string identifying_number(std::string_view ssn, std::string_view ein, bool with_labels) {
  if (is_filled(ssn)) return concat({with_labels ? "SSN:  " : "", INDASH(RTRIM(ssn), "S")});
  if (is_filled(ein)) return concat({with_labels ? "EIN:  " : "", INDASH(RTRIM(ein), "E")});
  return {};
}

void line(std::string_view text) {
  STMTLINE(text);
}

void indented(std::string_view text) {
  line(concat({"  ", RTRIM(text)}));
}

// The statement of line 5 (kind "1") or line 6 (kind "2"); `written` counts the accounts of both.
void account_statement(std::string_view wanted, std::string_view title, std::int32_t& written) {
  StateBlock& s = state();
  STMTOPEN();
  if (s.LINECOUNT(s.CHANNEL) == 0)
    STMTHDR();
  else
    line("");
  // The title block needs its lines and some to spare: begin it on a fresh page (a page break
  // leaves the count at 6, the header's lines).
  if (s.LINECOUNT(s.CHANNEL) >= 47)
    for (int guard = 0; guard < 64 && s.LINECOUNT(s.CHANNEL) != 6; ++guard) line("");
  const std::array<std::string, 2> block = {"Form TD F 90-22.1", std::string(title)};
  STMTTITLE(block);
  scan_accounts([&] {
    if (kind() != wanted) return true;
    if (written++ > 0) line(" ");
    line(concat({"Account:  ", RTRIM(s.TVG(217))}));
    indented(s.TVH(199));
    indented(identifying_number(s.TVD(1588), s.TVD(1589), false));
    for (const int address : {200, 201})
      if (is_filled(s.TVH(address))) indented(s.TVH(address));
    if (!lists_persons()) return true;
    for (int j = 0; j <= 2; ++j) {
      if (!is_filled(s.TVH(202 + 3 * j))) continue;
      line(" ");
      indented(s.TVH(202 + 3 * j));
      indented(identifying_number(s.TVD(1590 + 2 * j), s.TVD(1591 + 2 * j), false));
      for (const int address : {203 + 3 * j, 204 + 3 * j})
        if (is_filled(s.TVH(address))) indented(s.TVH(address));
    }
    return true;
  });
  STMTCLOSE();
}

// Line 5 (fields 12 to 15) or line 6 (17 to 20) of copy 1.
void account_line(std::string_view wanted, std::int32_t count, int first, std::string_view title,
                  std::int32_t& written) {
  if (count > 1) {
    put_field(first, "See Attached Schedule");
    for (int n = first + 1; n <= first + 3; ++n) print_field(n).clear();
    account_statement(wanted, title, written);
  } else if (count == 1) {
    scan_accounts([&] {
      if (kind() != wanted) return true;
      const StateBlock& s = state();
      print_field(first + 1) =
          concat({TRIM(s.TVH(199)), ";  ", identifying_number(s.TVD(1588), s.TVD(1589), true)});
      put_field(first + 2, TRIM(s.TVH(200)));
      put_field(first + 3, TRIM(s.TVH(201)));
      return false;
    });
  } else if (wanted == "1") {
    for (int n = first + 1; n <= first + 3; ++n) print_field(n).clear();
  }
}

// The account part of the copy's account: the kind-3 account whose ordinal reaches COPYNO.
void account_part() {
  std::int32_t ordinal = 0;
  scan_accounts([&ordinal] {
    if (kind() != "3") return true;
    const StateBlock& s = state();
    if (++ordinal < s.COPYNO) return true;
    if (is_filled(s.TVH(199)))
      put_field(27, RTRIM(s.TVH(199)));
    else
      filer_name(25, 27);
    const std::array<int, 5> fields = {26, 28, 31, 30, 32};
    for (int i = 0; i < 5; ++i)
      print_field(fields[static_cast<std::size_t>(i)]) = RTRIM(s.TVG(218 + i));
    const std::string_view how = s.TVA(297);
    if (how == "1") mark_field(33);
    if (how == "2") mark_field(34);
    if (how == "3") {
      mark_field(35);
      put_field(36, RTRIM(s.TVE(81)));
    }
    const std::string_view type = s.TVA(298);
    for (int t = 1; t <= 4; ++t)
      if (type == std::to_string(t)) mark_field(36 + t);
    return false;
  });
}

}  // namespace

void foreign_accounts_page() {
  if (!slot_file_exists(kAccountSlot)) return;
  const Counts counts = count_accounts();
  const StateBlock& s = state();
  filer_name(2, 3);
  put_field(8, CSZLIMIT(s.TVE(1), s.TVB(1), s.TVD(1), 44));
  bool stop = false;
  if (is(s.TVA(293), "Y")) {
    mark_field(21);
    stop = true;
  }
  if (is(s.TVA(294), "Y")) {
    mark_field(22);
    stop = true;
  }
  mark_field(10);
  if (s.COPYNO != 1) {
    for (int n = 11; n <= 24; ++n) print_field(n).clear();
  } else if (is(s.TVA(292), "Y")) {
    // No financial interest: line 5 says so, and lines 5 and 6 list nothing.
    mark_field(11);
    put_field(13, kNoInterest);
  } else {
    if (counts.accounts[1] > 0) mark_field(11);
    if (counts.accounts[2] > 0) mark_field(16);
    std::int32_t written = 0;
    account_line("1", counts.lines[1], 12,
                 "Line 5 - Signature Authority with No Financial Interest", written);
    account_line("2", counts.lines[2], 17,
                 "Line 6 - Financial Interest in Account Owned by a Domestic Entity", written);
  }
  if (stop) return;
  if (s.COPYNO == 1) {
    if (counts.accounts[3] > 0) put_field(23, decimal_text(counts.accounts[3]));
  } else if (counts.accounts[3] > 1) {
    mark_field(24);
  }
  account_part();
}

}  // namespace ts
