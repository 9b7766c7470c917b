#include <string>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "common/typed_vars.h"
#include "loaders1041/grantor_letter/grantor_letter.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

constexpr int kLetterLines = 55;
constexpr std::string_view kLetterFile = "f00grant.dat";

// The letter text: its first 55 lines; a shorter file gives empty lines for the rest.
std::vector<std::string> read_letter() {
  std::vector<std::string> lines(kLetterLines + 1);
  const int number = dos().free_file();
  dos().open(kLetterFile, FileMode::input, number);
  for (int k = 1; k <= kLetterLines && !dos().eof(number); ++k) lines[k] = dos().line_input(number);
  dos().close(number);
  return lines;
}

// Replaces `width` characters from column `column` with the text left-justified in the width. A
// line too short for the overlay is first filled with blanks to the overlay's end, so the text is
// never lost; a long enough line keeps its length.
void place(std::string& line, std::size_t column, std::int16_t width, std::string_view text) {
  const std::size_t end = column - 1 + static_cast<std::size_t>(width);
  if (line.size() < end) line.resize(end, ' ');
  line.replace(column - 1, static_cast<std::size_t>(width), PADRIGHT(text, " ", width));
}

// An overlay of a value blank-trimmed first.
void overlay(std::string& line, std::size_t column, std::int16_t width, std::string_view value) {
  place(line, column, width, TRIM(value));
}

struct Share {
  int cell;
  std::initializer_list<int> trust;  // the trust's cells added
};

// The recipient's share of each trust amount, in the order the page computes them.
const Share kShares[] = {
    {4000, {4}},  {4001, {2126, 777}}, {4002, {5}},  {4017, {2473}}, {4003, {2466}},
    {4004, {6}},  {4005, {221}},       {4006, {8}},  {4007, {9}},    {4008, {10}},
    {4009, {11}}, {4020, {2128, 778}}, {4010, {13}}, {4011, {14}},   {4012, {15}},
    {4013, {16}}, {4014, {17}},        {4015, {18}}, {4016, {2146}}, {4018, {864}},
};

struct Row {
  int cell;
  std::string_view label;
};

constexpr Row kIncome[] = {
    {4000, "Interest Income - Enter on Line 1, Sch. B, Form 1040"},
    {4002, "Dividend Income - Enter on Line 5, Sch. B, Form 1040"},
    {4017, "Cap. Gain Divs. (incl. above) - Enter on Ln 7, Sch. B, Form 1040"},
    {4004, "Business Income or (Loss) - Enter on Sch. C, Form 1040"},
    {4005, "Capital Gain or (Loss) - Enter on Sch. D, Form 1040"},
    {4006, "Rents, Royalties, etc. - Enter on Sch. E, Form 1040"},
    {4007, "Farm Income or (Loss) - Enter on Sch. F, Form 1040"},
    {4008, "Ordinary Gain or (Loss) - Enter on Form 4797, Form 1040"},
    {4009, "Other Income - Enter on Form 1040, Line 21"},
};

constexpr Row kDeductions[] = {
    {4010, "Other Interest - Deductible (*) - Enter on Sch. A, Form 1040"},
    {4011, "Taxes - Non-Investment (*) - Enter on Ln 6, Sch. A, Form 1040"},
    {4012, "Fiduciary Fees (*) - Enter on Ln 22, Sch. A, Form 1040"},
    {4013, "Charitable Deduction (*) - Enter on Line 15, Sch. A, Form 1040"},
    {4014, "Atty., Acct., Tax Prep. Fees (*) - Ln. 21, Sch. A, Form 1040"},
    {4015, "Other Ded. NOT Subject to 2% (*) - Ln. 22, Sch. A, Form 1040"},
    {4016, "Other Ded. Subject to 2% (*) - Enter on Line 27, Sch. A, Form 1040"},
};

// Writes the rows whose cell is not 0 from line `line` on; returns the first line after them.
int amount_rows(std::vector<std::string>& lines, int line, std::span<const Row> rows) {
  const StateBlock& s = state();
  for (const Row& row : rows) {
    const Amount value = s.AMOUNTS(row.cell);
    if (value.is_zero()) continue;
    std::string text = PADRIGHT(row.label, " ", 78);
    text.replace(65, 11, format_using("#########,.", value));
    lines[static_cast<std::size_t>(line++)] = text;
  }
  return line;
}

void letter(std::vector<std::string>& lines) {
  StateBlock& s = state();
  overlay(lines[4], 17, 38, s.TVH(1));
  overlay(lines[4], 67, 10, INDASH(s.TVD(2), "E"));
  overlay(lines[5], 17, 39, s.TVH(2));
  overlay(lines[6], 17, 39, s.TVH(3));
  overlay(lines[7], 17, 39, s.TVH(4));
  place(lines[8], 17, 39, CSZ(s.TVE(1), s.TVB(1), s.TVD(1)));
  overlay(lines[8], 66, 8, INDASH(s.TVC(1), "D"));
  overlay(lines[9], 66, 8, INDASH(s.TVC(2), "D"));
  overlay(lines[12], 17, 38, s.TVH(92));
  overlay(lines[13], 17, 38, s.TVH(93));
  overlay(lines[14], 17, 38, s.TVH(94));
  overlay(lines[14], 66, 11, INDASH(s.TVD(806), "S"));

  // The two percentages apply separately; their products are added and rounded once.
  const double first = VAL(s.TVD(808)) * 0.01;
  const double second = VAL(s.TVD(810)) * 0.01;
  for (const Share& share : kShares) {
    double trust = 0;
    for (int c : share.trust) trust += s.AMOUNTS(c).to_double();
    s.AMOUNTS(share.cell) = round_whole(Amount::from_double(trust * first + trust * second));
  }

  lines[22] = "                                  I N C O M E";
  lines[23] = "                                 -------------";
  const int n = amount_rows(lines, 25, kIncome);
  lines[static_cast<std::size_t>(n + 1)] = "                              D E D U C T I O N S ";
  lines[static_cast<std::size_t>(n + 2)] = "                             ---------------------";
  const int m = amount_rows(lines, n + 4, kDeductions);
  bool deductions = false;
  for (const Row& row : kDeductions) deductions = deductions || !s.AMOUNTS(row.cell).is_zero();
  if (deductions)
    lines[static_cast<std::size_t>(m + 3)] =
        "* Expenses may have been allocated to tax-exempt income and are reported net.";
}

}  // namespace

void grantor_letter_page1() {
  StateBlock& s = state();
  // The transmittal letters come first, before the recipient's record is read.
  const std::string_view letters = s.SETUP(73);
  if (is_filled(letters) && !begins_with(letters, 'N')) {
    SETTRAN();
    TRANFILES(1);
    K1LETTERS();
  }
  for (int c = 4000; c <= 4025; ++c) s.AMOUNTS(c) = Amount();
  if (slot_file_exists(1) && s.TVA(1).str() == "G") {
    std::vector<std::string> lines = read_letter();
    SlotRecords recipients(1);
    recipients.read(s.COPYNO);
    recipients.close();
    letter(lines);
    for (int k = 1; k <= kLetterLines; ++k) s.FLDVAL(k) = lines[static_cast<std::size_t>(k)];
  }
  put_field(kLetterLines, "");
}

}  // namespace ts
