/*
 * Loads last year's return: read() puts the data fields into the shared PYFIELDS and each list's
 * first record number and two totals into lists_. Type N is the exception: its fields stay in a
 * random-access file that is kept open and read on demand, and its lists come from a separate LST
 * file. read() has to run before field() or the list table gives anything useful.
 */
#include <array>

#include "exemptcalc/field_access/field_access.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"
#include "transfer/transfer_tables/transfer_tables.h"

namespace ts {

namespace {

constexpr std::array<PriorYearType, 6> kTypes = {{
    {'C', 643, 60, 150, 6, 11},
    {'S', 573, 60, 490, 26, 30},
    {'P', 567, 60, 490, 27, 31},
    {'F', 560, 60, 790, 0, 0},
    {'N', 0, 97, 150, 0, 0},
    {'B', 977, 94, 390, 0, 0},
}};

// PYFIELDS of type N: only field 10 is used (the carried-forward amount).
constexpr std::int16_t kForm990Fields = 10;

}  // namespace

const PriorYearType* prior_year_type(char type) {
  for (const PriorYearType& row : kTypes)
    if (row.type == type) return &row;
  return nullptr;
}

PriorYearReturn::PriorYearReturn(const PriorYearType& kind, std::string base)
    : kind_(kind), base_(std::move(base)), lists_(Bounds(0, kind.lists)) {}

std::string PriorYearReturn::companion(std::string_view extension) const {
  return concat({base_, ".", extension});
}

void PriorYearReturn::read_list_entries(int number) {
  Dos& d = dos();
  // The end of file is tested before each item, so a file that stops partway through an entry
  // leaves the rest of the table as constructed.
  for (std::int16_t k = 1; k <= kind_.lists && !d.eof(number); ++k) {
    LISTENTRY& entry = lists_(k);
    entry.LEFIRST = CLNG(d.input_number(number));
    if (d.eof(number)) break;
    entry.LETOTAL = d.input_amount(number);
    if (d.eof(number)) break;
    entry.LETOTAL2 = d.input_amount(number);
  }
}

void PriorYearReturn::read() {
  StateBlock& s = state();
  Dos& d = dos();
  const bool form990 = kind_.type == 'N';
  s.PYFIELDS.redim(Bounds(0, form990 ? kForm990Fields : kind_.fields));
  const std::string name = data_file();
  if (form990) {
    about_file(name, [&] { form990_.emplace(name, FileMode::random, kForm990RecordLength); });
    const std::string lists = companion("LST");
    // A type N return without an LST file is no error; its list entries stay as constructed.
    if (!file_exists(lists)) return;
    const int number = d.free_file();
    about_file(lists, [&] {
      d.open(lists, FileMode::input, number);
      read_list_entries(number);
      d.close(number);
    });
    return;
  }
  const int number = d.free_file();
  about_file(name, [&] {
    d.open(name, FileMode::input, number);
    if (!d.eof(number)) s.PYFIELDS(1) = prior_year_name(d.input_item(number));
    for (std::int16_t k = 2; k <= kind_.fields && !d.eof(number); ++k)
      s.PYFIELDS(k) = d.input_item(number);
    // One item between the last field and the lists is read and dropped; otherwise it would become
    // the first LEFIRST and shift every later value by one.
    if (!d.eof(number)) d.input_item(number);
    read_list_entries(number);
    d.close(number);
  });
}

std::string PriorYearReturn::field(std::int16_t field) const {
  if (form990_) return GETNFLD(form990_->number(), field);
  return RTRIM(state().PYFIELDS(field));
}

}  // namespace ts
