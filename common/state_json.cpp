/*
 * Writes the state block as a JSON object and reads it back, storing only what differs from a
 * freshly made block. The overloads of encode and decode call one another down through the block,
 * its arrays and its records, and visit_members supplies the names, so both directions follow one
 * member list. Reading starts from a fresh block and carries one Budget through the calls to limit
 * the memory of re-sized arrays. A value that does not fit raises a StateError naming its path,
 * and the block is then left fresh.
 */
#include "common/state_json.h"

#include <array>
#include <charconv>
#include <concepts>
#include <cstdio>
#include <limits>
#include <optional>

namespace ts {

namespace {

using json::Value;

// A record of the block (or the block itself): its members are visited by name.
template <class R>
concept Record = requires(R& a, const R& b) {
  // This test separates the record overloads of encode and decode from those for arrays, texts and
  // numbers.
  visit_members(a, b, [](const char*, auto&, const auto&) {});
};

[[noreturn]] void bad(const std::string& path, std::string_view what) {
  throw StateError(path + ": " + std::string(what));
}

// ---------------------------------------------------------------------------------------------
// Amounts as decimal text.

std::string amount_text(Amount a) {
  std::int64_t raw = a.raw();
  // The sign is removed in unsigned arithmetic, because the magnitude of the smallest 64-bit value
  // does not fit the signed type.
  std::uint64_t mag =
      raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
  std::string s = std::to_string(mag / 10000);
  // Raw units are ten-thousandths: 12345000 splits into 1234 and 5000 and is written as 1234.5. A
  // whole amount gets no point, and since the fraction is not zero here, the trimming stops at a
  // digit.
  if (std::uint64_t frac = mag % 10000) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04u", static_cast<unsigned>(frac));
    std::string digits = buf;
    while (digits.back() == '0') digits.pop_back();
    s += '.' + digits;
  }
  return raw < 0 ? '-' + s : s;
}

// "-12", "1234.5", "0.0001": digits with at most four decimals (more only when they are zeros).
std::optional<Amount> parse_amount(std::string_view t) {
  bool neg = !t.empty() && t.front() == '-';
  if (neg) t.remove_prefix(1);
  std::size_t dot = t.find('.');
  std::string_view whole = t.substr(0, dot);
  std::string_view frac = dot == std::string_view::npos ? std::string_view{} : t.substr(dot + 1);
  auto all_digits = [](std::string_view s) {
    for (char c : s)
      if (c < '0' || c > '9') return false;
    return true;
  };
  // A digit must stand before the point, so "-", ".5" and "+5" are refused; the next test refuses
  // "5.".
  if (whole.empty() || !all_digits(whole) || !all_digits(frac)) return std::nullopt;
  if (dot != std::string_view::npos && frac.empty()) return std::nullopt;
  while (frac.size() > 4 && frac.back() == '0') frac.remove_suffix(1);
  if (frac.size() > 4) return std::nullopt;
  std::uint64_t units = 0;
  auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), units);
  if (ec != std::errc() || end != whole.data() + whole.size()) return std::nullopt;
  std::uint64_t ten_thousandths = 0;
  // Missing decimals count as zeros, so "5" after the point gives 5000 and "05" gives 500.
  for (std::size_t i = 0; i < 4; ++i) {
    ten_thousandths =
        ten_thousandths * 10 + (i < frac.size() ? static_cast<unsigned>(frac[i] - '0') : 0);
  }
  // The most negative amount has one unit more than the most positive one: the writer gives it.
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  const std::uint64_t limit = neg ? kMax + 1 : kMax;
  // Tested before multiplying, so nothing overflows: the first part bounds units * 10000 by the
  // limit, the second leaves room for the fraction.
  if (units > limit / 10000 || units * 10000 > limit - ten_thousandths) return std::nullopt;
  const std::uint64_t mag = units * 10000 + ten_thousandths;
  // Subtracting from 0 in unsigned arithmetic also handles the most negative amount, whose
  // magnitude has no positive signed counterpart.
  return Amount::from_raw(neg ? static_cast<std::int64_t>(0 - mag)
                              : static_cast<std::int64_t>(mag));
}

std::string rtrim_blanks(const std::string& s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// ---------------------------------------------------------------------------------------------
// Writing: nullopt for a value equal to its default. Reading: StateError naming the path.
// Declared first, since records and arrays hold one another.

// What is left of the element bytes that one state file may give the arrays it re-sizes.
struct Budget {
  std::size_t bytes = kMaxStateArrayBytes;
};

template <Record R>
std::optional<Value> encode(const R& v, const R& d);
template <class T, std::size_t Rank>
std::optional<Value> encode(const BoundedArray<T, Rank>& v, const BoundedArray<T, Rank>& d);
template <Record R>
void decode(const Value& v, R& out, const std::string& path, Budget& budget);
template <class T, std::size_t Rank>
void decode(const Value& v, BoundedArray<T, Rank>& out, const std::string& path, Budget& budget);

template <std::integral I>
std::optional<Value> encode(I v, I d) {
  if (v == d) return std::nullopt;
  return Value::integer(v);
}

std::optional<Value> encode(const std::string& v, const std::string& d) {
  if (v == d) return std::nullopt;
  return Value::string(v);
}

template <std::size_t N>
std::optional<Value> encode(const FixedText<N>& v, const FixedText<N>& d) {
  if (v == d) return std::nullopt;
  // Trailing blanks are dropped for a fixed text only; in a std::string they are part of the value
  // and are kept.
  return Value::string(rtrim_blanks(v.str()));
}

std::optional<Value> encode(Amount v, Amount d) {
  if (v == d) return std::nullopt;
  return Value::string(amount_text(v));
}

template <Record R>
std::optional<Value> encode(const R& v, const R& d) {
  Value obj = Value::object();
  visit_members(v, d, [&](const char* name, const auto& field, const auto& dflt) {
    if (auto e = encode(field, dflt)) obj.append(name, std::move(*e));
  });
  // A record whose fields all equal their defaults gives nothing, so the array or block around it
  // leaves it out.
  if (obj.size() == 0) return std::nullopt;
  return obj;
}

template <class T, std::size_t Rank>
using Index = std::array<std::int64_t, Rank>;

// Turns a position in elements() into subscripts, the last dimension running fastest. With bounds
// 0 to 5 and 0 to 3, position 6 gives (1, 2). The keys are right only as long as elements() lists
// the array in this same order.
template <class T, std::size_t Rank>
Index<T, Rank> index_at(const BoundedArray<T, Rank>& a, std::size_t pos) {
  Index<T, Rank> at{};
  for (std::size_t d = Rank; d-- > 0;) {
    int dim = static_cast<int>(d) + 1;
    auto extent = static_cast<std::size_t>(a.ubound(dim) - a.lbound(dim) + 1);
    at[d] = a.lbound(dim) + static_cast<std::int64_t>(pos % extent);
    pos /= extent;
  }
  return at;
}

template <class T, std::size_t Rank>
bool same_bounds(const BoundedArray<T, Rank>& a, const BoundedArray<T, Rank>& b) {
  if (a.allocated() != b.allocated()) return false;
  // Both arrays are without elements here, so there are no bounds to compare.
  if (!a.allocated()) return true;
  for (int dim = 1; dim <= static_cast<int>(Rank); ++dim) {
    if (a.lbound(dim) != b.lbound(dim) || a.ubound(dim) != b.ubound(dim)) return false;
  }
  return true;
}

// Gives null for an array without elements, [0, 20] for one dimension and [[0, 5], [0, 3]] for
// two. apply_bounds reads these same forms, so the two must change together.
template <class T, std::size_t Rank>
Value bounds_json(const BoundedArray<T, Rank>& a) {
  if (!a.allocated()) return Value();
  auto pair = [&](int dim) {
    Value p = Value::array();
    p.push_back(Value::integer(a.lbound(dim)));
    p.push_back(Value::integer(a.ubound(dim)));
    return p;
  };
  if constexpr (Rank == 1) {
    return pair(1);
  } else {
    Value all = Value::array();
    for (int dim = 1; dim <= static_cast<int>(Rank); ++dim) all.push_back(pair(dim));
    return all;
  }
}

template <class T, std::size_t Rank>
std::optional<Value> encode(const BoundedArray<T, Rank>& v, const BoundedArray<T, Rank>& d) {
  Value obj = Value::object();
  bool same = same_bounds(v, d);
  if (!same) obj.set("bounds", bounds_json(v));
  if (v.allocated()) {
    auto elements = v.elements();
    const T blank{};
    for (std::size_t pos = 0; pos < elements.size(); ++pos) {
      // With other bounds a position may stand for another index, so the element is compared with
      // a blank one instead. Elements equal to a blank are not written, and reading relies on
      // redim to leave them blank.
      const T& dflt = same ? d.elements()[pos] : blank;
      auto e = encode(elements[pos], dflt);
      if (!e) continue;
      std::string key;
      // The key joins the subscripts with commas, as in "1,2", the form that the array decode
      // splits again.
      for (std::int64_t i : index_at(v, pos)) {
        if (!key.empty()) key += ',';
        key += std::to_string(i);
      }
      obj.append(key, std::move(*e));
    }
  }
  if (obj.size() == 0) return std::nullopt;
  return obj;
}

// ---------------------------------------------------------------------------------------------
// Reading.

template <std::integral I>
void decode(const Value& v, I& out, const std::string& path, Budget&) {
  std::optional<std::int64_t> n = v.as_int();
  // The range is tested before the cast, so 40000 for a 16-bit field is an error and not a wrapped
  // negative number.
  if (!n || *n < std::numeric_limits<I>::min() || *n > std::numeric_limits<I>::max()) {
    bad(path, "expected an integer from " + std::to_string(std::numeric_limits<I>::min()) + " to " +
                  std::to_string(std::numeric_limits<I>::max()));
  }
  out = static_cast<I>(*n);
}

void decode(const Value& v, std::string& out, const std::string& path, Budget&) {
  if (!v.is_string()) bad(path, "expected a text");
  out = v.text();
}

template <std::size_t N>
void decode(const Value& v, FixedText<N>& out, const std::string& path, Budget&) {
  if (!v.is_string()) bad(path, "expected a text");
  out = v.text();
}

void decode(const Value& v, Amount& out, const std::string& path, Budget&) {
  std::optional<Amount> a;
  // A JSON number goes through the same text parser as a string, without floating point on the
  // way. Text with an exponent, such as 1e3, is refused because e is not a digit.
  if (v.is_string() || v.is_number()) a = parse_amount(v.text());
  if (!a) bad(path, "expected an amount (decimal text with up to four decimals)");
  out = *a;
}

// Decodes `v` into the field or member named `key`; false when the record has none.
template <Record R>
bool decode_field(R& record, const std::string& key, const Value& v, const std::string& path,
                  Budget& budget) {
  bool found = false;
  // The visitor needs two objects, so the record is passed twice and the second is ignored. The
  // visit cannot stop early; once the field is found, the remaining members are skipped by the
  // test on found.
  visit_members(record, record, [&](const char* name, auto& field, const auto&) {
    if (found || key != name) return;
    found = true;
    decode(v, field, path, budget);
  });
  return found;
}

template <Record R>
void decode(const Value& v, R& out, const std::string& path, Budget& budget) {
  if (!v.is_object()) bad(path, "expected a record (an object keyed by field name)");
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string& key = v.key(i);
    // An unknown field inside a record is an error, unlike an unknown member of the block, which
    // state_from_json keeps.
    if (!decode_field(out, key, v.at(i), path + "." + key, budget)) {
      bad(path, "no field \"" + key + "\"");
    }
  }
}

// Reading through 32 bits limits a dimension to 2^32 elements, which the product in apply_bounds
// counts on.
std::int64_t bound_value(const Value& v, const std::string& path) {
  std::int32_t n = 0;
  Budget unused;  // a bound is a plain integer
  decode(v, n, path, unused);
  return n;
}

template <class T, std::size_t Rank>
void apply_bounds(const Value& b, BoundedArray<T, Rank>& out, const std::string& path,
                  Budget& budget) {
  // Null is how bounds_json writes an array without elements.
  if (b.is_null()) {
    out.erase();
    return;
  }
  const std::string where = path + " bounds";
  auto is_pair = [](const Value& p) { return p.is_array() && p.size() == 2; };
  std::array<Bounds, Rank> dims;
  // A one-dimensional array may give its bounds as [0, 20] or as [[0, 20]]; the second form is
  // handled in the other branch.
  if (Rank == 1 && is_pair(b) && !b.at(0).is_array()) {
    dims[0] = Bounds(bound_value(b.at(0), where), bound_value(b.at(1), where));
  } else {
    if (!b.is_array() || b.size() != Rank) {
      bad(where, "expected [lo, hi] or one pair per dimension (" + std::to_string(Rank) + ")");
    }
    for (std::size_t d = 0; d < Rank; ++d) {
      if (!is_pair(b.at(d))) bad(where, "expected [lo, hi]");
      dims[d] = Bounds(bound_value(b.at(d).at(0), where), bound_value(b.at(d).at(1), where));
    }
  }
  // Bounds equal to the present ones leave the array as it is: its default contents stay and the
  // budget is not charged.
  bool unchanged = out.allocated();
  for (std::size_t d = 0; unchanged && d < Rank; ++d) {
    int dim = static_cast<int>(d) + 1;
    unchanged = out.lbound(dim) == dims[d].lower && out.ubound(dim) == dims[d].upper;
  }
  if (unchanged) return;
  // The limit is tested after each dimension, so the product is still small when the next factor
  // comes in.
  std::uint64_t count = 1;
  for (const Bounds& d : dims) {
    if (d.upper < d.lower) bad(where, "upper bound below lower bound");
    count *= static_cast<std::uint64_t>(d.upper - d.lower + 1);  // each at most 2^32
    if (count > kMaxStateArrayElements) {
      bad(where, "more than " + std::to_string(kMaxStateArrayElements) + " elements");
    }
  }
  // This counts the elements themselves, not the text that a std::string element may keep
  // elsewhere.
  const std::uint64_t bytes = count * sizeof(T);
  if (bytes > budget.bytes) {
    bad(where, "the arrays of the state file would take more than " +
                   std::to_string(kMaxStateArrayBytes >> 20) + " MiB");
  }
  budget.bytes -= static_cast<std::size_t>(bytes);
  // An error raised by redim is turned into a StateError, so that the message names the array.
  try {
    std::apply([&](auto... bounds) { out.redim(bounds...); }, dims);
  } catch (const RuntimeError& e) {
    bad(where, e.number() == 9 ? "upper bound below lower bound" : "array too large");
  }
}

template <class T, std::size_t Rank>
void decode(const Value& v, BoundedArray<T, Rank>& out, const std::string& path, Budget& budget) {
  if (!v.is_object()) bad(path, "expected an array (an object keyed by index)");
  // Bounds are applied first, wherever their key stands in the object, because the indexes below
  // are checked against them and a later redim would discard decoded elements.
  if (const Value* b = v.find("bounds")) apply_bounds(*b, out, path, budget);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string& key = v.key(i);
    if (key == "bounds") continue;
    const std::string where = path + "(" + key + ")";
    Index<T, Rank> at{};
    std::size_t start = 0;
    for (std::size_t d = 0; d < Rank; ++d) {
      // The last index takes the whole rest of the key. For two dimensions "1,2,3" leaves "2,3",
      // where the number ends before the text does, so the key is refused.
      std::size_t comma = d + 1 < Rank ? key.find(',', start) : key.size();
      if (comma == std::string::npos) bad(where, "expected " + std::to_string(Rank) + " indexes");
      const char* first = key.data() + start;
      const char* last = key.data() + comma;
      auto [end, ec] = std::from_chars(first, last, at[d]);
      if (ec != std::errc() || end != last || first == last) bad(where, "not an index");
      start = comma + 1;
    }
    if (!out.allocated()) bad(where, "the array has no elements");
    // Checked before the array is subscripted, so that the error carries the path and the allowed
    // range.
    for (std::size_t d = 0; d < Rank; ++d) {
      int dim = static_cast<int>(d) + 1;
      if (at[d] < out.lbound(dim) || at[d] > out.ubound(dim)) {
        bad(where, "index outside the bounds " + std::to_string(out.lbound(dim)) + " to " +
                       std::to_string(out.ubound(dim)));
      }
    }
    // The lambda's T& return type matters: without it, decode would fill a copy and the array
    // would stay unchanged.
    T& element = std::apply([&](auto... subscripts) -> T& { return out(subscripts...); }, at);
    // Decoding goes into the existing element, so fields of a record that the file does not name
    // keep their values.
    decode(v.at(i), element, where, budget);
  }
}

}  // namespace

// Lists every member that differs from a fresh block, then the unknown members carried over from
// loading, so a load and save does not lose them.
json::Value state_to_json(const StateBlock& block) {
  const StateBlock fresh;
  Value obj = Value::object();
  visit_members(block, fresh, [&](const char* name, const auto& member, const auto& dflt) {
    if (auto e = encode(member, dflt)) obj.append(name, std::move(*e));
  });
  // Names and indexes are distinct, and no unknown member has a known name: every member is
  // appended without a search, so that a large block is written in linear time.
  for (std::size_t i = 0; i < block.unknown_members.size(); ++i) {
    obj.append(block.unknown_members.key(i), block.unknown_members.at(i));
  }
  return obj;
}

void state_from_json(const json::Value& object, StateBlock& block) {
  // The block is made fresh before anything is read, because a member absent from the file means
  // its default and not its previous value.
  block = StateBlock();
  if (!object.is_object()) bad("state", "expected an object keyed by member name");
  Budget budget;
  try {
    for (std::size_t i = 0; i < object.size(); ++i) {
      const std::string& key = object.key(i);
      if (!decode_field(block, key, object.at(i), key, budget)) {
        // The object's keys are distinct, so each is appended without a search.
        block.unknown_members.append(key, object.at(i));
      }
    }
  } catch (...) {
    // A failure part of the way through must not leave a mixture of read and default members, so
    // the block is made fresh again before the error goes on.
    block = StateBlock();
    throw;
  }
}

void StateBlockStore::clear() {
  reset_state();
}
// The shared block is filled in place, so references to it stay valid, unlike after clear(). When
// loading throws, its former contents are gone and it holds the defaults.
void StateBlockStore::load(const json::Value& object) {
  state_from_json(object, state());
}
json::Value StateBlockStore::save() const {
  return state_to_json(state());
}

}  // namespace ts
