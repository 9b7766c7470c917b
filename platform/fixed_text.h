// Fixed-length texts (text(n)): a value assigned to one is padded with blanks or cut on the right
// to exactly n bytes. Bytes are code page 437 and never interpreted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ts {

// The text as a text(n): blank-padded or cut on the right.
inline std::string fixed_text(std::string_view text, std::size_t n) {
  std::string out(text.substr(0, n));
  out.resize(n, ' ');
  return out;
}

// A text(N) variable: always exactly N bytes.
template <std::size_t N>
class FixedText {
 public:
  FixedText() : value_(N, ' ') {}
  FixedText(std::string_view text) : value_(fixed_text(text, N)) {}  // NOLINT: assignment form
  FixedText& operator=(std::string_view text) {
    value_ = fixed_text(text, N);
    return *this;
  }

  const std::string& str() const { return value_; }
  operator std::string_view() const { return value_; }  // NOLINT: reads as a text
  static constexpr std::size_t size() { return N; }

  friend bool operator==(const FixedText& a, const FixedText& b) = default;

 private:
  std::string value_;
};

}  // namespace ts
