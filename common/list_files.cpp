/*
 * Holds a record of a list's overflow file as one string of bytes and converts its fields to and
 * from text, numbers and amounts. The OVFREC getters and setters share fixed offsets and go
 * through field and set_field, apart from the single list byte. Setting one field leaves the other
 * bytes as they were read. The free functions at the end fit amounts into a field and turn a file
 * length into record numbers.
 */
#include "common/list_files.h"

#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {
constexpr std::size_t kNextAt = 0;
constexpr std::size_t kPreviousAt = 10;
constexpr std::size_t kChainWidth = 10;
constexpr std::size_t kListAt = 20;
constexpr std::size_t kDescriptionAt = 21;
constexpr std::size_t kFirstAmountAt = 51;
constexpr std::size_t kSecondAmountAt = 61;
}  // namespace

OVFREC::OVFREC() : bytes_(kOvfRecordLength, ' ') {}

// A long image is cut and a short one is filled with NULs, so the string has the full record
// length whatever was read.
OVFREC::OVFREC(std::string_view image) : bytes_(image.substr(0, kOvfRecordLength)) {
  bytes_.resize(kOvfRecordLength, '\0');
}

std::string OVFREC::field(std::size_t offset, std::size_t width) const {
  return bytes_.substr(offset, width);
}

// Cuts or blank-fills the text to the exact width, because a replacement of another length would
// shift every later field.
void OVFREC::set_field(std::size_t offset, std::size_t width, std::string_view text) {
  std::string value(text.substr(0, width));
  value.resize(width, ' ');
  bytes_.replace(offset, width, value);
}

double OVFREC::next_value() const {
  return VAL(field(kNextAt, kChainWidth));
}
double OVFREC::previous_value() const {
  return VAL(field(kPreviousAt, kChainWidth));
}
void OVFREC::set_next(std::int32_t record) {
  set_field(kNextAt, kChainWidth, NUMSTR(record));
}
void OVFREC::set_previous(std::int32_t record) {
  set_field(kPreviousAt, kChainWidth, NUMSTR(record));
}

int OVFREC::list_number() const {
  // Without the unsigned step, list numbers from 128 up could come back negative.
  return static_cast<unsigned char>(bytes_[kListAt]);
}
void OVFREC::set_list(int list) {
  bytes_[kListAt] = static_cast<char>(static_cast<unsigned char>(list));
}

std::string OVFREC::description() const {
  return field(kDescriptionAt, kDescriptionWidth);
}
std::string OVFREC::first_amount_text() const {
  return field(kFirstAmountAt, kAmountWidth);
}
std::string OVFREC::second_amount_text() const {
  return field(kSecondAmountAt, kAmountWidth);
}
Amount OVFREC::first_amount() const {
  return val_amount(first_amount_text());
}
Amount OVFREC::second_amount() const {
  return val_amount(second_amount_text());
}
void OVFREC::set_description(std::string_view text) {
  set_field(kDescriptionAt, kDescriptionWidth, text);
}
void OVFREC::set_first_amount(Amount value) {
  set_field(kFirstAmountAt, kAmountWidth, amount_field_text(value));
}
// Stores the text as given, cut to the field if too long, whereas set_first_amount raises an error
// for an amount that cannot fit.
void OVFREC::set_first_amount_text(std::string_view text) {
  set_field(kFirstAmountAt, kAmountWidth, text);
}
bool OVFREC::empty_slot() const {
  return BLANKTEST(description()) && BLANKTEST(first_amount_text());
}

std::string amount_field_text(Amount value, std::size_t width) {
  std::string text = decimal_text(value);
  // Gives up decimals one at a time until the text fits: at width 10, 1234567.891 becomes
  // 1234567.89. A whole part that is too long raises the error below and is never cut.
  for (int places = 3; text.size() > width && places >= 0; --places)
    text = decimal_text(round_half_up(value, places));
  if (text.size() > width) raise_error(6, "amount does not fit its list field");
  return text;
}

std::int64_t ovf_record_count(std::int64_t length) {
  // Whole division leaves an incomplete last record out of the count.
  return length / static_cast<std::int64_t>(kOvfRecordLength);
}

std::int32_t ovf_append_number(std::int64_t length) {
  return CLNG(static_cast<double>(length) / static_cast<double>(kOvfRecordLength) + 1.0);
}

std::string list_table_line(std::int32_t first, Amount total, Amount second) {
  return STR(first) + ", " + STR(total) + ", " + STR(second);
}

}  // namespace ts
