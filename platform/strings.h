// String routines of the run time and of the helper library, on byte strings in code page 437
// (never UTF-8). Positions count from 1. LEFT, RIGHT and MID never read past the end; a negative
// length or a start below 1 is run-time error 5 (illegal function call), as in the run time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ts {

// UCASE: a-z become A-Z; every other byte, the accented letters of code page 437 included, stays.
std::string UCASE(std::string_view text);

// Blanks (code 32) removed on the left, the right, or both sides.
std::string LTRIM(std::string_view text);
std::string RTRIM(std::string_view text);
std::string TRIM(std::string_view text);

// Helper library: trailing blanks and NUL characters removed.
std::string TRIMRIGHT(std::string_view text);
// Helper library: true when the text is empty or made only of blanks and NUL characters.
bool BLANKTEST(std::string_view text);

std::string LEFT(std::string_view text, std::int64_t n);
std::string RIGHT(std::string_view text, std::int64_t n);
// MID$(text, start) and MID$(text, start, n).
std::string MID(std::string_view text, std::int64_t start);
std::string MID(std::string_view text, std::int64_t start, std::int64_t n);

// INSTR([start,] text, pattern): the position of the first occurrence at or after start, 0 when
// none. The empty pattern is contained in every text: it is found at start while start is at most
// LEN(text) + 1.
std::int64_t INSTR(std::string_view text, std::string_view pattern);
std::int64_t INSTR(std::int64_t start, std::string_view text, std::string_view pattern);

// Helper library routines.
// Code of the first character, -1 for the empty text.
int FIRSTCHAR(std::string_view text);
std::int64_t TEXTLEN(std::string_view text);
// The first / last n characters, or the whole text when it is shorter; n below 0 gives "".
std::string LEFTTEXT(std::string_view text, std::int64_t n);
std::string RIGHTTEXT(std::string_view text, std::int64_t n);
// n characters from position start (1-based); parts outside the text are left out.
std::string MIDTEXT(std::string_view text, std::int64_t start, std::int64_t n);
// Reverse search: the position of the last occurrence of pattern, 0 when none (the empty pattern
// is found after the last character, at LEN(text) + 1).
std::int64_t RINSTR(std::string_view text, std::string_view pattern);

// Bit n of a bit string: byte n \ 8 (the first byte is 0) under the mask 128 >> (n MOD 8).
// GETBIT of a bit beyond the text is false; SETBIT there, or any negative n, is error 5.
bool GETBIT(std::string_view bits, std::int64_t n);
void SETBIT(std::string& bits, std::int64_t n, bool on);

// The names the statement layer's documents use for the same helper-library routines.
inline bool ISBLANK(std::string_view text) {
  return BLANKTEST(text);
}
inline std::string RTRIMZ(std::string_view text) {
  return TRIMRIGHT(text);
}

// The texts one after the other. For a literal before a temporary text ("{" + name() + "}"),
// which GCC 12 in Release reports falsely as an overlapping copy (-Wrestrict).
std::string concat(std::initializer_list<std::string_view> parts);

}  // namespace ts
