// A small JSON value with a parser and a writer, for the state file.
//
// Strings are the system's byte strings in code page 437: on the way out bytes 128-255 become
// their code page 437 characters in UTF-8, bytes 0-31 and 127 become \u escapes; on the way in a
// character outside code page 437 is an error. Numbers keep their decimal text, so that amounts
// with four decimals pass through exactly. Objects keep the order of their keys.
//
// The writer's layout is fixed (two-space indents, arrays of scalars on one line), so that
// writing a parsed text of its own gives the same bytes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ts::json {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  enum class Kind { null, boolean, number, string, array, object };

  Value() = default;
  static Value boolean(bool b);
  static Value integer(std::int64_t n);
  // A number given as JSON number text ("12", "-0.5"); Error when the text is not one.
  static Value number(std::string_view text);
  static Value string(std::string bytes);
  static Value array();
  static Value object();

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::null; }
  bool is_bool() const { return kind_ == Kind::boolean; }
  bool is_number() const { return kind_ == Kind::number; }
  bool is_string() const { return kind_ == Kind::string; }
  bool is_array() const { return kind_ == Kind::array; }
  bool is_object() const { return kind_ == Kind::object; }

  bool as_bool() const { return flag_; }
  // The bytes of a string, or the text of a number.
  const std::string& text() const { return text_; }
  // A number that is a whole number in range, else nullopt.
  std::optional<std::int64_t> as_int() const;

  // Arrays and objects: number of items or members; item or member value i.
  std::size_t size() const { return items_.size(); }
  const Value& at(std::size_t i) const { return items_.at(i); }
  Value& at(std::size_t i) { return items_.at(i); }
  void push_back(Value v);

  // Objects.
  const std::string& key(std::size_t i) const { return keys_.at(i); }
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // Replaces the member's value, or appends the member.
  void set(std::string_view key, Value v);
  // Appends a member whose key the object does not hold yet.
  void append(std::string_view key, Value v);
  bool erase(std::string_view key);

  friend bool operator==(const Value&, const Value&) = default;

 private:
  Kind kind_ = Kind::null;
  bool flag_ = false;
  std::string text_;
  std::vector<Value> items_;
  std::vector<std::string> keys_;
};

// Most values one text may hold (a state file holds some tens of thousands), so that a small
// text of many tiny values cannot take gigabytes.
inline constexpr std::size_t kMaxValues = 1'000'000;

// Parses one JSON text (UTF-8); Error with the line number, and the names of the members that
// hold the fault, when it is malformed or holds more than kMaxValues values.
Value parse(std::string_view text);

// `value` with the members of each object in the order that `model` gives them at the same
// place (members `model` lacks follow in their own order), so that a text read and written back
// keeps its order.
Value in_order_of(Value value, const Value& model);

// Writes a value in the fixed layout, ending with a line end.
std::string write(const Value& value);

}  // namespace ts::json
