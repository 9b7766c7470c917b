// The transfer of one client of last year's data directory into the current year's: last year's
// return read, the current year's arrays set up from the return type's definition files, last
// year's values placed through the type's field-mapping table, and the new return data file
// written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/scoped_file.h"
#include "common/state_block.h"

namespace ts {

// What last year's return of a type holds: the fields of its data file (0 for type N, whose
// fields are read one by one from its random file), its list entries, the record length of its
// overflow file and its balance lists (0 to 0 for none).
struct PriorYearType {
  char type;
  std::int16_t fields;
  std::int16_t lists;
  std::int16_t overflow_record;
  std::int16_t balance_first;
  std::int16_t balance_last;
};

// The row of a return type C, S, P, F, N or B; none for another letter.
const PriorYearType* prior_year_type(char type);

// Last year's return of one client while it is transferred: its files' base name (last year's
// directory + ID), its list table (entries 0 to the type's list count; first record, total and
// second value) and, for type N, the open Form 990 random file (closed by close_form990() or
// with the object).
class PriorYearReturn {
 public:
  PriorYearReturn(const PriorYearType& kind, std::string base);

  const PriorYearType& kind() const { return kind_; }
  const std::string& base() const { return base_; }
  std::string data_file() const { return base_ + ".QRX"; }
  // The companion file of an extension ("OVF", "LST", ...).
  std::string companion(std::string_view extension) const;

  // Reads last year's fields into PYFIELDS (0 to the type's field count, or 0 to 10 for type N)
  // and its list entries. Types other than N: the sequential data file (the name item up to a
  // character 251 after its first position, fields 2 on, one item skipped, then the list
  // entries). Type N: the data file opened as the Form 990 file and the entries of its ".LST";
  // a missing ".LST" leaves the list table empty. Reading stops at the end of a file.
  void read();

  // Last year's field `field` for a field row of the map: GETNFLD of the Form 990 file for type
  // N, else PYFIELDS(field) without trailing blanks.
  std::string field(std::int16_t field) const;
  int form990_file() const { return form990_ ? form990_->number() : 0; }
  // Closes the Form 990 random file once the new return is saved.
  void close_form990() { form990_.reset(); }
  const Array1<LISTENTRY>& lists() const { return lists_; }

 private:
  void read_list_entries(int number);

  const PriorYearType& kind_;
  std::string base_;
  Array1<LISTENTRY> lists_;
  std::optional<ScopedFile> form990_;
};

// The client's new ID: new_id when it is not empty, else "40" + old_id from its third
// character on (the year prefix replaced).
std::string transfer_new_id(std::string_view old_id, std::string_view new_id);

// A date MMDDYY one calendar year on; a month end stays a month end (022895 gives 022996,
// 022996 gives 022897). "" for a text that is not a valid date.
std::string next_year_date(std::string_view date);
// The day after a date, as MMDDYY; "" for a text that is not a valid date.
std::string day_after(std::string_view date);

// The field mapping and carry-forward: the rows of the type's mapping table (when it exists)
// applied in file order to last year's fields, with the conversions of the new year, into the
// typed arrays and the present flags of FORMSLTAB. The beginning date (target C 1) is the day
// after last year's ending date of the map's ending-date row (target C 2), wherever it stands.
void map_prior_year_fields(const PriorYearReturn& last);

// FORMSLTAB(form)'s present flag set (character 251).
void mark_form_present(std::int16_t form);

// Deletes the new client's earlier files: in to_dir (ending in "\"), the ordinary files named
// exactly id or id + "." + an extension (without regard to case); nothing for an id that is not
// a valid client ID.
void delete_client_files(std::string_view to_dir, std::string_view id);

// XFERSAVE: the transfer's return data file `base` from the typed arrays and the form list: 12
// header lines of 37 characters by RETTYPE, the form count with the two flag lines of each form,
// the lines "1" and "0", the eight last-used counts (0 for an all-blank array), the values
// without trailing blanks, the amount count 1, "STARTINGNUMBERSHERE" and the amount 0.
void XFERSAVE(std::string_view base);

// XFERCLIENT: carries the client old_id of from_dir into to_dir (both ending in "\") under
// transfer_new_id(old_id, new_id) and returns that ID. When last year's data file is missing the
// box "FILE NOT FOUND" shows and nothing is touched; that, or an ID that is not a valid client ID,
// gives none (not transferred). The new client's earlier files are deleted before anything is
// written. Missing definition files are run-time errors.
std::optional<std::string> XFERCLIENT(std::string_view from_dir, std::string_view to_dir,
                                      std::string_view old_id, std::string_view new_id);

}  // namespace ts
