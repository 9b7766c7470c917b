/*
 * Reads JSON text into a tree of Value objects and writes such a tree back as indented text.
 * Strings in the tree hold code page 437 bytes, converted from UTF-8 by the parser and back again
 * by the writer. The parser is a recursive descent over one shared position: value picks a reader
 * from the next character, and object and array call it again for their items. Numbers stay in the
 * tree as text, so they are written back digit for digit.
 */
#include "platform/json.h"

#include <charconv>
#include <cstdio>
#include <list>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/cp437.h"

namespace ts::json {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the JSON number at the start of text, 0 when there is none.
std::size_t number_length(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  if (i >= text.size() || !is_digit(text[i])) return 0;
  // A leading 0 ends the whole part: "012" has length 1, so the parser then meets "12" as stray
  // text and Value::number refuses the string.
  if (text[i] == '0') {
    ++i;
  } else {
    while (i < text.size() && is_digit(text[i])) ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    // A point with no digit after it spoils the whole number: "1." gives 0, not the length of the
    // "1".
    if (i >= text.size() || !is_digit(text[i])) return 0;
    while (i < text.size() && is_digit(text[i])) ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size() || !is_digit(text[i])) return 0;
    while (i < text.size() && is_digit(text[i])) ++i;
  }
  return i;
}

// Each reader starts with pos_ on the first character of its item and leaves it just after the
// last one. Errors leave through fail, which throws, so no reader returns a partial result.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Value document() {
    skip_space();
    Value v = value(0);
    skip_space();
    if (pos_ != text_.size()) fail("text after the end of the value");
    return v;
  }

 private:
  static constexpr int kMaxDepth = 64;

  // Lines are counted only once an error occurs, from the start of the text to pos_. The names in
  // keys_ are joined with points, so an error in member b of member a ends in "(in a.b)"; array
  // positions are not shown.
  [[noreturn]] void fail(std::string_view what) const {
    std::size_t line = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') ++line;
    }
    std::string where;
    for (const std::string& key : keys_) where += (where.empty() ? "" : ".") + key;
    if (!where.empty()) where = " (in " + where + ")";
    throw Error("line " + std::to_string(line) + ": " + std::string(what) + where);
  }

  void skip_space() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void expect(char c) {
    if (!take(c)) fail(std::string("expected '") + c + "'");
  }

  // Near the end of the text substr gives a shorter view, which cannot equal the word, so "tru"
  // needs no bounds test of its own.
  bool take_word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  Value value(int depth) {
    // Bounds the recursion, and with it the stack that nested brackets can use. The outermost
    // value has depth 0, so depth 64 is still read and 65 fails. The count on the next line covers
    // the whole document, not one level.
    if (depth > kMaxDepth) fail("values nested too deeply");
    if (++values_ > kMaxValues) fail("more than " + std::to_string(kMaxValues) + " values");
    if (pos_ >= text_.size()) fail("unexpected end of text");
    char c = text_[pos_];
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') return Value::string(string());
    if (take_word("true")) return Value::boolean(true);
    if (take_word("false")) return Value::boolean(false);
    if (take_word("null")) return Value();
    std::size_t n = number_length(text_.substr(pos_));
    if (n == 0) fail("not a JSON value");
    Value v = Value::number(text_.substr(pos_, n));
    pos_ += n;
    return v;
  }

  Value object(int depth) {
    expect('{');
    Value obj = Value::object();
    skip_space();
    if (take('}')) return obj;
    // Checked through a set, so that an object of many members is read in linear time.
    std::unordered_set<std::string> names;
    for (;;) {
      skip_space();
      // A name must follow each comma, so a trailing one, as in {"a":1,}, is refused here.
      if (pos_ >= text_.size() || text_[pos_] != '"') fail("expected a member name");
      std::string key = string();
      if (!names.insert(key).second) fail("member \"" + key + "\" appears twice");
      skip_space();
      expect(':');
      skip_space();
      keys_.push_back(key);
      Value item = value(depth + 1);
      keys_.pop_back();
      // append does not search for the key, which is enough here because names has already ruled
      // out a repeat; set would scan all earlier members each time.
      obj.append(key, std::move(item));
      skip_space();
      if (take('}')) return obj;
      expect(',');
    }
  }

  Value array(int depth) {
    expect('[');
    Value arr = Value::array();
    skip_space();
    if (take(']')) return arr;
    for (;;) {
      skip_space();
      // Only an empty array may close at once: after a comma value must find an item, so "[1,]"
      // fails on the bracket.
      arr.push_back(value(depth + 1));
      skip_space();
      if (take(']')) return arr;
      expect(',');
    }
  }

  unsigned hex4() {
    if (pos_ + 4 > text_.size()) fail("short \\u escape");
    unsigned v = 0;
    auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, v, 16);
    // from_chars stops at the first character that is not a hex digit, so "12G4" shows up as an
    // end before the fourth position rather than as an error code.
    if (ec != std::errc() || end != text_.data() + pos_ + 4) fail("bad \\u escape");
    pos_ += 4;
    return v;
  }

  // One UTF-8 character; fails on a malformed sequence.
  char32_t utf8_char() {
    std::optional<Utf8Char> ch = decode_utf8(text_.substr(pos_));
    if (!ch) fail("malformed UTF-8");
    pos_ += ch->length;
    return ch->code_point;
  }

  void put_char(std::string& out, char32_t ch) {
    // Only bytes 128-255 travel as characters; the others are ASCII or escapes.
    std::optional<std::uint8_t> b = cp437_from_code_point(ch);
    // A code point from 0x80 up that maps to a byte below 128 is refused as well: write_string
    // puts such bytes out as ASCII or escapes, so the character would not come back as itself.
    if (!b || (ch >= 0x80 && *b < 0x80)) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(ch));
      fail(std::string("character ") + buf + " is not in code page 437");
    }
    out += static_cast<char>(*b);
  }

  std::string string() {
    expect('"');
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) fail("unterminated string");
      char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        return out;
      }
      // The cast matters where char is signed: UTF-8 bytes from 128 up would be negative there and
      // pass for control characters.
      if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
      if (c != '\\') {
        put_char(out, utf8_char());
        continue;
      }
      ++pos_;
      if (pos_ >= text_.size()) fail("unterminated string");
      char e = text_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          put_char(out, hex4());
          break;
        default:
          fail("bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t values_ = 0;
  // Member names from the outermost object down to the value being read, so that an error
  // names the member it is in.
  std::vector<std::string> keys_;
};

void write_string(std::string& out, const std::string& bytes) {
  out += '"';
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", b);
      out += buf;
    } else {
      append_utf8(out, b < 0x80 ? char32_t{b} : cp437_glyph(b));
    }
  }
  out += '"';
}

bool is_scalar(const Value& v) {
  return !v.is_array() && !v.is_object();
}

void write_value(std::string& out, const Value& v, int indent) {
  switch (v.kind()) {
    case Value::Kind::null:
      out += "null";
      return;
    case Value::Kind::boolean:
      out += v.as_bool() ? "true" : "false";
      return;
    case Value::Kind::number:
      out += v.text();
      return;
    case Value::Kind::string:
      write_string(out, v.text());
      return;
    case Value::Kind::array:
    case Value::Kind::object:
      break;
  }
  bool obj = v.is_object();
  if (v.size() == 0) {
    out += obj ? "{}" : "[]";
    return;
  }
  // An array stays on one line only while its items are all scalars, as in [1, 2]. A nested array
  // or object, even an empty one, puts each item on its own line, and a non-empty object is always
  // spread out.
  bool inline_items = !obj;
  for (std::size_t i = 0; inline_items && i < v.size(); ++i) inline_items = is_scalar(v.at(i));
  out += obj ? '{' : '[';
  std::string pad(static_cast<std::size_t>(indent + 2), ' ');
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0) out += inline_items ? ", " : ",";
    if (!inline_items) {
      out += '\n';
      out += pad;
    }
    if (obj) {
      write_string(out, v.key(i));
      out += ": ";
    }
    write_value(out, v.at(i), indent + 2);
  }
  if (!inline_items) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent), ' ');
  }
  out += obj ? '}' : ']';
}

}  // namespace

Value Value::boolean(bool b) {
  Value v;
  v.kind_ = Kind::boolean;
  v.flag_ = b;
  return v;
}

Value Value::integer(std::int64_t n) {
  Value v;
  v.kind_ = Kind::number;
  v.text_ = std::to_string(n);
  return v;
}

Value Value::number(std::string_view text) {
  // number_length accepts a valid prefix, so its result must cover the whole text: "12x" gives 2
  // of 3 characters and throws.
  if (text.empty() || number_length(text) != text.size()) {
    throw Error("not a JSON number: " + std::string(text));
  }
  Value v;
  v.kind_ = Kind::number;
  v.text_ = std::string(text);
  return v;
}

Value Value::string(std::string bytes) {
  Value v;
  v.kind_ = Kind::string;
  v.text_ = std::move(bytes);
  return v;
}

Value Value::array() {
  Value v;
  v.kind_ = Kind::array;
  return v;
}

Value Value::object() {
  Value v;
  v.kind_ = Kind::object;
  return v;
}

// Converts only text that is a plain decimal integer within 64 bits. "1.0" and "1e3" leave
// characters unread and give std::nullopt, although their values are whole.
std::optional<std::int64_t> Value::as_int() const {
  if (kind_ != Kind::number) return std::nullopt;
  std::int64_t n = 0;
  auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), n);
  if (ec != std::errc() || end != text_.data() + text_.size()) return std::nullopt;
  return n;
}

// Leaves keys_ alone: an item is paired with a key by index only in an object, where set and
// append add to both lists.
void Value::push_back(Value v) {
  items_.push_back(std::move(v));
}

// A linear search that returns the first match. The pointer leads into items_, so do not keep it
// across a call that adds or erases members.
const Value* Value::find(std::string_view key) const {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return &items_[i];
  }
  return nullptr;
}

Value* Value::find(std::string_view key) {
  return const_cast<Value*>(static_cast<const Value*>(this)->find(key));
}

// An existing member keeps its position and only its value changes; a new one goes to the end.
void Value::set(std::string_view key, Value v) {
  if (Value* existing = find(key)) {
    *existing = std::move(v);
    return;
  }
  keys_.emplace_back(key);
  items_.push_back(std::move(v));
}

// The caller must know that the key is new. A repeated key would be stored twice, and find would
// keep returning the earlier item.
void Value::append(std::string_view key, Value v) {
  keys_.emplace_back(key);
  items_.push_back(std::move(v));
}

bool Value::erase(std::string_view key) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      // Both lists must lose the same index, or every later key would pair with the wrong item.
      keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

Value parse(std::string_view text) {
  return Parser(text).document();
}

Value in_order_of(Value value, const Value& model) {
  if (!value.is_object() || !model.is_object()) return value;
  // Both maps hold views of names owned by model and value. The final loop moves items out of
  // value but leaves its keys in place, so the lookups there still work.
  std::unordered_map<std::string_view, std::size_t> in_model;
  for (std::size_t i = 0; i < model.size(); ++i) in_model.emplace(model.key(i), i);
  std::unordered_map<std::string_view, std::size_t> in_value;
  for (std::size_t j = 0; j < value.size(); ++j) in_value.emplace(value.key(j), j);
  // The model's members first, in its order; then each other member right after the one that
  // comes before it in `value` (at the front when none does).
  std::list<std::size_t> order;
  // Remembers where each member of value sits in the list; list iterators stay valid while others
  // are inserted around them.
  std::vector<std::list<std::size_t>::iterator> placed(value.size(), order.end());
  std::vector<bool> is_placed(value.size(), false);
  for (std::size_t i = 0; i < model.size(); ++i) {
    auto it = in_value.find(model.key(i));
    if (it == in_value.end()) continue;
    placed[it->second] = order.insert(order.end(), it->second);
    is_placed[it->second] = true;
  }
  // Runs upward so that the member before j already has its place. With value a, x, b, c and model
  // c, a, the list starts as c, a; x goes after a and b after x, giving c, a, x, b.
  for (std::size_t j = 0; j < value.size(); ++j) {
    if (is_placed[j]) continue;
    placed[j] = order.insert(j == 0 ? order.begin() : std::next(placed[j - 1]), j);
    is_placed[j] = true;
  }
  Value out = Value::object();
  for (std::size_t j : order) {
    auto m = in_model.find(value.key(j));
    // A member found in both is reordered in turn, so nested objects follow the model too; arrays
    // and scalars come back from that call unchanged.
    out.append(value.key(j), m == in_model.end()
                                 ? std::move(value.at(j))
                                 : in_order_of(std::move(value.at(j)), model.at(m->second)));
  }
  return out;
}

std::string write(const Value& value) {
  std::string out;
  write_value(out, value, 0);
  out += '\n';
  return out;
}

}  // namespace ts::json
