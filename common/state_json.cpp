#include "common/state_json.h"

#include <array>
#include <charconv>
#include <concepts>
#include <cstdio>
#include <limits>
#include <optional>
#include <type_traits>

namespace ts {

namespace {

using json::Value;

// ---------------------------------------------------------------------------------------------
// Member and field lists, in the block's order. Each visitor gets the name, the member of the
// first block and the same member of the second (the block being written and a fresh one).

#define TS_FIELDS(Type, ...)                          \
  template <class A, class B, class F>                \
  requires std::same_as<std::remove_const_t<A>, Type> \
  void visit_fields(A& a, B& b, F&& f) {              \
    __VA_ARGS__                                       \
  }
#define TS_F(name) f(#name, a.name, b.name);

TS_FIELDS(CHANREC, TS_F(CHOPEN) TS_F(CHFILE) TS_F(CHNUM) TS_F(CHWIDTH) TS_F(CHPAGE))
TS_FIELDS(PRTCTLREC,
          TS_F(PCLISTCOUNT) TS_F(PCSELCOUNT) TS_F(PCLISTPOS) TS_F(PCPAGE) TS_F(PCRENDER)
              TS_F(PCCOPY) TS_F(PCFEDCODE) TS_F(PCSTCODE) TS_F(PCPLCODE) TS_F(PCPHASE)
                  TS_F(PCSTCOUNT) TS_F(PCSTIDX) TS_F(PCSTATES) TS_F(PCHANDOFF) TS_F(PCLPTOPEN)
                      TS_F(PCLPTNUM) TS_F(PCSLOTTYPE) TS_F(PCSLOTLPT) TS_F(PCPASSES) TS_F(PCAPPEND))
TS_FIELDS(FORMSL, TS_F(FSTITLE) TS_F(FSMARK) TS_F(FSFLAG2) TS_F(FSWORD))
TS_FIELDS(SCRREC, TS_F(SRCODE) TS_F(SRFIRST) TS_F(SRLAST) TS_F(SRFLAG))
TS_FIELDS(LISTENTRY, TS_F(LEFIRST) TS_F(LETOTAL) TS_F(LETOTAL2))
TS_FIELDS(FILEREC, TS_F(FTKEY1) TS_F(FTKEY2) TS_F(FTLAYOUT) TS_F(FTDATA) TS_F(FTCHAN) TS_F(FTOPEN)
                       TS_F(FTFIELDED) TS_F(FTCURREC) TS_F(FTRECLEN) TS_F(FTMAXCOPY) TS_F(FTWORD)
                           TS_F(FTFIELDS) TS_F(FTFLAG1) TS_F(FTVAL1) TS_F(FTFLAG2) TS_F(FTVAL2)
                               TS_F(FTNOLIST))
TS_FIELDS(TVMAPREC, TS_F(TMTYPE) TS_F(TMINDEX))
TS_FIELDS(DIAGREC, TS_F(DGNAME) TS_F(DGCURSOR) TS_F(DGWORD) TS_F(DGCHOICE))
TS_FIELDS(FORMMSTR, TS_F(FMWORD0) TS_F(FMCODE) TS_F(FMOPTIDX) TS_F(FMTITLE) TS_F(FMDESC)
                        TS_F(FMLOADER) TS_F(FMREPWORD) TS_F(FMWORD72) TS_F(FMPRTCODE) TS_F(FMSLOT)
                            TS_F(FMKIND) TS_F(FMCOUNT) TS_F(FMINSTTITLE))
TS_FIELDS(FDSELREC, TS_F(SLWORD0) TS_F(SLCODE) TS_F(SLBYTE10) TS_F(SLLINE) TS_F(SLKIND)
                        TS_F(SLCOUNT) TS_F(SLTITLE) TS_F(SLWORD93))

TS_FIELDS(
    StateBlock,
    TS_F(PROGDIR) TS_F(SYSFLAG) TS_F(RETHDR) TS_F(SCRTITLE) TS_F(SORTORDER) TS_F(TAXYEAR) TS_F(
        PROGID) TS_F(PREPNAME) TS_F(INPARR1) TS_F(INPARR2) TS_F(INPARR3) TS_F(NORMFG) TS_F(NORMBG)
        TS_F(HIFG) TS_F(HIBG) TS_F(FRAMEATTR) TS_F(REVATTR) TS_F(COLORTAB) TS_F(VIEWMODE) TS_F(
            PRTOPT) TS_F(LOADFLAG) TS_F(NOTESFILE) TS_F(TMPFILE1) TS_F(TRANTAB) TS_F(TMPFILE2)
            TS_F(TMPFILE3) TS_F(
                DIAGFILE) TS_F(DIAGTAB) TS_F(SLBNAME) TS_F(SCRNAME) TS_F(PERSONS) TS_F(FORMOPT) TS_F(SCRFLAG) TS_F(DATACHG) TS_F(CALCSTATE)
                TS_F(
                    FORMSLTAB) TS_F(FORMAUX)
                    TS_F(
                        TVINDEX) TS_F(TVFIELDS)
                        TS_F(TVBLANKS) TS_F(TVMAP) TS_F(SVORNFLAG) TS_F(RETTYPE) TS_F(RETFLAGS) TS_F(DINPCOUNT) TS_F(PYCOUNT1) TS_F(
                            PYCOUNT2) TS_F(TVKINDS) TS_F(TVLAST) TS_F(RETHEAD)
                            TS_F(SUMREQ) TS_F(OPTTAB1) TS_F(
                                SCRTAB) TS_F(FILECOUNT) TS_F(FILETAB) TS_F(FILESLOT) TS_F(SVORNWORD2)
                                TS_F(PYDIMS) TS_F(CLCFLAG) TS_F(TVA) TS_F(TVB) TS_F(TVC) TS_F(TVD) TS_F(TVE) TS_F(TVF) TS_F(TVG) TS_F(TVH) TS_F(
                                    HEADSTR) TS_F(PRTNUMS)
                                    TS_F(
                                        AMOUNTS) TS_F(AMOUNTS2)
                                        TS_F(CHKSTR) TS_F(RUNDATE) TS_F(NEXTACT) TS_F(
                                            CALCBUSY) TS_F(SETUP) TS_F(PRTCODES) TS_F(SVORNNUMS)
                                            TS_F(BIGLINES) TS_F(
                                                FORMSTAT) TS_F(FORMSTAT2) TS_F(BATCHRUN) TS_F(ESCWORD1)
                                                TS_F(ESCWORD2) TS_F(PRTSTEP) TS_F(PRTCALLER) TS_F(PRTWORD1) TS_F(
                                                    PRTWORD2) TS_F(KEEPST8) TS_F(KEEPST9) TS_F(PRTWORD3) TS_F(PAGEMARK)
                                                    TS_F(PRTWORD4) TS_F(
                                                        CHANNELS) TS_F(CHANNEL) TS_F(FORMTAB) TS_F(PRTCTL) TS_F(SELLIST)
                                                        TS_F(INSTBITS) TS_F(LINECOUNT) TS_F(STMTREF) TS_F(
                                                            FLDCOUNT) TS_F(FLDVAL) TS_F(FLDROW)
                                                            TS_F(FLDCOL) TS_F(
                                                                FLDWIDTH) TS_F(FLDTYPE) TS_F(FLDDEF) TS_F(FLDATTR1)
                                                                TS_F(FLDTEXT1) TS_F(STATEWORD) TS_F(
                                                                    FLDTEXT2) TS_F(FLDATTR2) TS_F(FLDTEXT3)
                                                                    TS_F(PRTSEL) TS_F(
                                                                        PAGENO) TS_F(PAGEWORD1) TS_F(PAGEWORD2)
                                                                        TS_F(COPYNO) TS_F(PAGEWORD3) TS_F(PAGESTR) TS_F(FORMIDX) TS_F(
                                                                            FORMCODE) TS_F(REPWORD) TS_F(REPKIND)
                                                                            TS_F(PAGEBASE) TS_F(
                                                                                HPFILE) TS_F(CGFILE) TS_F(LAYOUTFILE)
                                                                                TS_F(TEXTFILE) TS_F(MAPFILE) TS_F(P1FILE) TS_F(
                                                                                    CLIENTNAME) TS_F(DESTDIR) TS_F(PATHSTR)
                                                                                    TS_F(DATAPATH) TS_F(WORKPATH) TS_F(
                                                                                        CLIENTBASE) TS_F(VIEWLINES) TS_F(STATECODE)
                                                                                        TS_F(PRTNEXT) TS_F(BATCHQUIT) TS_F(SAMOUNTS) TS_F(
                                                                                            TVSA) TS_F(TVSB) TS_F(TVSC)
                                                                                            TS_F(TVSD) TS_F(TVSE) TS_F(TVSF) TS_F(
                                                                                                TVSG) TS_F(TVSH) TS_F(PRTSTR1)
                                                                                                TS_F(PRTSTR2) TS_F(STATEPEND) TS_F(
                                                                                                    ASSETFILE) TS_F(DEPRFILE)
                                                                                                    TS_F(DEPRRECLEN) TS_F(
                                                                                                        DATE1) TS_F(DATE2)
                                                                                                        TS_F(
                                                                                                            DATE3) TS_F(OPTTAB2)
                                                                                                            TS_F(DEPRVALS) TS_F(
                                                                                                                PYFIELDS)
                                                                                                                TS_F(
                                                                                                                    LISTTAB)
                                                                                                                    TS_F(
                                                                                                                        C990DNUMS))

#undef TS_F
#undef TS_FIELDS

template <class R>
concept Record = requires(R& a, const R& b) {
  visit_fields(a, b, [](const char*, auto&, const auto&) {});
};

[[noreturn]] void bad(const std::string& path, std::string_view what) {
  throw StateError(path + ": " + std::string(what));
}

// ---------------------------------------------------------------------------------------------
// Amounts as decimal text.

std::string amount_text(Amount a) {
  std::int64_t raw = a.raw();
  std::uint64_t mag =
      raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
  std::string s = std::to_string(mag / 10000);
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
  if (whole.empty() || !all_digits(whole) || !all_digits(frac)) return std::nullopt;
  if (dot != std::string_view::npos && frac.empty()) return std::nullopt;
  while (frac.size() > 4 && frac.back() == '0') frac.remove_suffix(1);
  if (frac.size() > 4) return std::nullopt;
  std::uint64_t units = 0;
  auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), units);
  if (ec != std::errc() || end != whole.data() + whole.size()) return std::nullopt;
  std::uint64_t ten_thousandths = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    ten_thousandths =
        ten_thousandths * 10 + (i < frac.size() ? static_cast<unsigned>(frac[i] - '0') : 0);
  }
  // The most negative amount has one unit more than the most positive one: the writer gives it.
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  const std::uint64_t limit = neg ? kMax + 1 : kMax;
  if (units > limit / 10000 || units * 10000 > limit - ten_thousandths) return std::nullopt;
  const std::uint64_t mag = units * 10000 + ten_thousandths;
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
  return Value::string(rtrim_blanks(v.str()));
}

std::optional<Value> encode(Amount v, Amount d) {
  if (v == d) return std::nullopt;
  return Value::string(amount_text(v));
}

template <Record R>
std::optional<Value> encode(const R& v, const R& d) {
  Value obj = Value::object();
  visit_fields(v, d, [&](const char* name, const auto& field, const auto& dflt) {
    if (auto e = encode(field, dflt)) obj.append(name, std::move(*e));
  });
  if (obj.size() == 0) return std::nullopt;
  return obj;
}

template <class T, std::size_t Rank>
using Index = std::array<std::int64_t, Rank>;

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
  if (!a.allocated()) return true;
  for (int dim = 1; dim <= static_cast<int>(Rank); ++dim) {
    if (a.lbound(dim) != b.lbound(dim) || a.ubound(dim) != b.ubound(dim)) return false;
  }
  return true;
}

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
      const T& dflt = same ? d.elements()[pos] : blank;
      auto e = encode(elements[pos], dflt);
      if (!e) continue;
      std::string key;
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
  if (v.is_string() || v.is_number()) a = parse_amount(v.text());
  if (!a) bad(path, "expected an amount (decimal text with up to four decimals)");
  out = *a;
}

// Decodes `v` into the field or member named `key`; false when the record has none.
template <Record R>
bool decode_field(R& record, const std::string& key, const Value& v, const std::string& path,
                  Budget& budget) {
  bool found = false;
  visit_fields(record, record, [&](const char* name, auto& field, const auto&) {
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
    if (!decode_field(out, key, v.at(i), path + "." + key, budget)) {
      bad(path, "no field \"" + key + "\"");
    }
  }
}

std::int64_t bound_value(const Value& v, const std::string& path) {
  std::int32_t n = 0;
  Budget unused;  // a bound is a plain integer
  decode(v, n, path, unused);
  return n;
}

template <class T, std::size_t Rank>
void apply_bounds(const Value& b, BoundedArray<T, Rank>& out, const std::string& path,
                  Budget& budget) {
  if (b.is_null()) {
    out.erase();
    return;
  }
  const std::string where = path + " bounds";
  auto is_pair = [](const Value& p) { return p.is_array() && p.size() == 2; };
  std::array<Bounds, Rank> dims;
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
  bool unchanged = out.allocated();
  for (std::size_t d = 0; unchanged && d < Rank; ++d) {
    int dim = static_cast<int>(d) + 1;
    unchanged = out.lbound(dim) == dims[d].lower && out.ubound(dim) == dims[d].upper;
  }
  if (unchanged) return;
  std::uint64_t count = 1;
  for (const Bounds& d : dims) {
    if (d.upper < d.lower) bad(where, "upper bound below lower bound");
    count *= static_cast<std::uint64_t>(d.upper - d.lower + 1);  // each at most 2^32
    if (count > kMaxStateArrayElements) {
      bad(where, "more than " + std::to_string(kMaxStateArrayElements) + " elements");
    }
  }
  const std::uint64_t bytes = count * sizeof(T);
  if (bytes > budget.bytes) {
    bad(where, "the arrays of the state file would take more than " +
                   std::to_string(kMaxStateArrayBytes >> 20) + " MiB");
  }
  budget.bytes -= static_cast<std::size_t>(bytes);
  try {
    std::apply([&](auto... bounds) { out.redim(bounds...); }, dims);
  } catch (const RuntimeError& e) {
    bad(where, e.number() == 9 ? "upper bound below lower bound" : "array too large");
  }
}

template <class T, std::size_t Rank>
void decode(const Value& v, BoundedArray<T, Rank>& out, const std::string& path, Budget& budget) {
  if (!v.is_object()) bad(path, "expected an array (an object keyed by index)");
  if (const Value* b = v.find("bounds")) apply_bounds(*b, out, path, budget);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string& key = v.key(i);
    if (key == "bounds") continue;
    const std::string where = path + "(" + key + ")";
    Index<T, Rank> at{};
    std::size_t start = 0;
    for (std::size_t d = 0; d < Rank; ++d) {
      std::size_t comma = d + 1 < Rank ? key.find(',', start) : key.size();
      if (comma == std::string::npos) bad(where, "expected " + std::to_string(Rank) + " indexes");
      const char* first = key.data() + start;
      const char* last = key.data() + comma;
      auto [end, ec] = std::from_chars(first, last, at[d]);
      if (ec != std::errc() || end != last || first == last) bad(where, "not an index");
      start = comma + 1;
    }
    if (!out.allocated()) bad(where, "the array has no elements");
    for (std::size_t d = 0; d < Rank; ++d) {
      int dim = static_cast<int>(d) + 1;
      if (at[d] < out.lbound(dim) || at[d] > out.ubound(dim)) {
        bad(where, "index outside the bounds " + std::to_string(out.lbound(dim)) + " to " +
                       std::to_string(out.ubound(dim)));
      }
    }
    T& element = std::apply([&](auto... subscripts) -> T& { return out(subscripts...); }, at);
    decode(v.at(i), element, where, budget);
  }
}

}  // namespace

json::Value state_to_json(const StateBlock& block) {
  const StateBlock fresh;
  Value obj = Value::object();
  visit_fields(block, fresh, [&](const char* name, const auto& member, const auto& dflt) {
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
    block = StateBlock();
    throw;
  }
}

void StateBlockStore::clear() {
  reset_state();
}
void StateBlockStore::load(const json::Value& object) {
  state_from_json(object, state());
}
json::Value StateBlockStore::save() const {
  return state_to_json(state());
}

}  // namespace ts
