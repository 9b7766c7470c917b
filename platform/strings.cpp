/*
 * String functions on bytes, with positions that count from 1 and 0 for "not found". LEFT, RIGHT
 * and MID check their arguments, raise an illegal call for bad ones, and leave the work to
 * LEFTTEXT, RIGHTTEXT and MIDTEXT, which clip instead of raising. GETBIT and SETBIT treat a string
 * as a row of bits, highest bit of the first byte first.
 */
#include "platform/strings.h"

#include <algorithm>

#include "platform/rt_error.h"

namespace ts {

namespace {

constexpr int kIllegalCall = 5;

bool blank_or_nul(char c) {
  return c == ' ' || c == '\0';
}

std::size_t clamp_size(std::int64_t n, std::size_t limit) {
  // Negative values must go before the cast, which would turn -1 into a huge size.
  if (n <= 0) return 0;
  return std::min(static_cast<std::size_t>(n), limit);
}

void check_length(std::int64_t n) {
  if (n < 0) raise_error(kIllegalCall, "negative length");
}

void check_start(std::int64_t start) {
  if (start < 1) raise_error(kIllegalCall, "start position below 1");
}

}  // namespace

// Changes only the ASCII letters a to z, whatever the locale; other bytes pass through.
std::string UCASE(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string LTRIM(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTRIM(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TRIM(std::string_view text) {
  return LTRIM(RTRIM(text));
}

// Unlike RTRIM, this also drops trailing NUL bytes, mixed with spaces in any order.
std::string TRIMRIGHT(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && blank_or_nul(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

bool BLANKTEST(std::string_view text) {
  // An empty text counts as blank.
  return std::all_of(text.begin(), text.end(), blank_or_nul);
}

std::string LEFT(std::string_view text, std::int64_t n) {
  check_length(n);
  return LEFTTEXT(text, n);
}

std::string RIGHT(std::string_view text, std::int64_t n) {
  check_length(n);
  return RIGHTTEXT(text, n);
}

std::string MID(std::string_view text, std::int64_t start) {
  check_start(start);
  // The text's whole length is enough from any start; MIDTEXT clips the excess.
  return MIDTEXT(text, start, static_cast<std::int64_t>(text.size()));
}

std::string MID(std::string_view text, std::int64_t start, std::int64_t n) {
  check_start(start);
  check_length(n);
  return MIDTEXT(text, start, n);
}

std::int64_t INSTR(std::string_view text, std::string_view pattern) {
  return INSTR(1, text, pattern);
}

std::int64_t INSTR(std::int64_t start, std::string_view text, std::string_view pattern) {
  check_start(start);
  auto from = static_cast<std::size_t>(start - 1);
  // A start just past the end is allowed, so an empty pattern is found there: INSTR(4, "abc", "")
  // gives 4.
  if (from > text.size()) return 0;
  std::size_t at = text.find(pattern, from);
  return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

int FIRSTCHAR(std::string_view text) {
  // The cast keeps bytes above 127 positive, so -1 can only mean an empty text.
  return text.empty() ? -1 : static_cast<unsigned char>(text.front());
}

std::int64_t TEXTLEN(std::string_view text) {
  return static_cast<std::int64_t>(text.size());
}

std::string LEFTTEXT(std::string_view text, std::int64_t n) {
  return std::string(text.substr(0, clamp_size(n, text.size())));
}

std::string RIGHTTEXT(std::string_view text, std::int64_t n) {
  std::size_t count = clamp_size(n, text.size());
  return std::string(text.substr(text.size() - count));
}

std::string MIDTEXT(std::string_view text, std::int64_t start, std::int64_t n) {
  if (n <= 0) return {};
  __extension__ typedef __int128 Wide;  // start + n must not overflow
  Wide first = std::max<Wide>(start, 1);
  // Positions below 1 use up length: start -1 with n 4 ends at position 2, so "ABCDE" gives "AB".
  // Past the end it clips: start 4 with n 10 gives "DE".
  Wide last = std::min<Wide>(static_cast<Wide>(start) + n - 1, static_cast<Wide>(text.size()));
  if (first > last) return {};
  return std::string(
      text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

std::int64_t RINSTR(std::string_view text, std::string_view pattern) {
  std::size_t at = text.rfind(pattern);
  return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

bool GETBIT(std::string_view bits, std::int64_t n) {
  if (n < 0) raise_error(kIllegalCall, "negative bit number");
  auto byte = static_cast<std::size_t>(n / 8);
  if (byte >= bits.size()) return false;
  // Bit 10 lies in byte 1 with mask 128 >> 2 = 32.
  auto mask = static_cast<unsigned char>(128u >> (n % 8));
  return (static_cast<unsigned char>(bits[byte]) & mask) != 0;
}

void SETBIT(std::string& bits, std::int64_t n, bool on) {
  if (n < 0) raise_error(kIllegalCall, "negative bit number");
  auto byte = static_cast<std::size_t>(n / 8);
  // Reading past the end gives false, but writing there is an error, since the string is never
  // grown.
  if (byte >= bits.size()) raise_error(kIllegalCall, "bit beyond the bit string");
  auto mask = static_cast<unsigned char>(128u >> (n % 8));
  auto value = static_cast<unsigned char>(bits[byte]);
  bits[byte] = static_cast<char>(on ? (value | mask) : (value & ~mask));
}

std::string concat(std::initializer_list<std::string_view> parts) {
  // Adding up the sizes first lets one reservation hold the whole result.
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (std::string_view part : parts) out.append(part);
  return out;
}

}  // namespace ts
