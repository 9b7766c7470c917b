// K1LETTERS: the K-1 transmittal letter with its merge codes, on statement channel 5.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/dates.h"
#include "common/message_line.h"
#include "common/name_format.h"
#include "common/preparer.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "printctl/print_values/print_values.h"
#include "statements/k1_letters/k1_letters.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

constexpr std::size_t kWidth = 64;
constexpr std::int16_t kLetterPageLines = 57;

// One entry of the merge-code table: the code's name and the number of its value, in PRTNUMS for
// "@" codes and in StateInfo::values for "~" codes.
struct MergeCode {
  std::string name;
  std::int16_t index = 0;
};

// The client's state information of one state.
struct StateInfo {
  std::string name;
  std::array<std::string, 3> first, second;
  // Element 0 is not filled from the file, so that the table's index can be used directly as the
  // subscript.
  std::array<Amount, 18> values{};  // 1 to 17
};

std::string fixed(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// Reads the name, two groups of three lines and up to 17 amounts, in that order. A missing file
// gives blanks and zeros, and a short one is filled out the same way, so callers need no failure
// check.
StateInfo read_state_info(std::string_view code) {
  StateInfo info;
  info.name = std::string(20, ' ');
  for (auto* lines : {&info.first, &info.second})
    for (std::string& line : *lines) line = std::string(35, ' ');
  const std::string name = state().CLIENTBASE + "." + std::string(code) + "T";
  if (!file_exists(name)) return info;
  Dos& d = dos();
  const int n = d.free_file();
  d.open(name, FileMode::input, n);
  auto next_line = [&](std::size_t width) {
    return d.eof(n) ? std::string(width, ' ') : fixed(d.line_input(n), width);
  };
  info.name = next_line(20);
  for (auto* lines : {&info.first, &info.second})
    for (std::string& line : *lines) line = next_line(35);
  for (std::size_t i = 1; i <= 17 && !d.eof(n); ++i) info.values[i] = d.input_amount(n);
  d.close(n);
  return info;
}

// Skips a heading line, adds up three counts, skips to the next line and then reads that many
// entries: counts of 20, 5 and 3 mean 28. The end of the file stops any step early. The caller
// checks that the file exists.
std::vector<MergeCode> read_merge_codes(std::string_view name) {
  std::vector<MergeCode> codes;
  Dos& d = dos();
  const int n = d.free_file();
  d.open(name, FileMode::input, n);
  if (!d.eof(n)) d.line_input(n);
  double total = 0;
  for (int i = 0; i < 3 && !d.eof(n); ++i) total += d.input_number(n);
  if (!d.eof(n)) d.line_input(n);
  for (double k = 0; k < total && !d.eof(n); ++k) {
    MergeCode code;
    code.name = d.input_item(n).substr(0, 8);
    // Three items between the name and the index are read and dropped to keep the reading in step
    // with the table.
    for (int field = 0; field < 3 && !d.eof(n); ++field) d.input_item(n);
    if (!d.eof(n)) code.index = static_cast<std::int16_t>(d.input_number(n));
    codes.push_back(std::move(code));
  }
  d.close(n);
  return codes;
}

std::string date_of(std::int32_t serial) {
  std::string picture = "MM/DD/YY";
  return DATEFMT(serial, picture);
}

// A value line of a picture, without its blanks.
std::string formatted(std::string_view picture, Amount value) {
  return TRIM(format_using(picture, value));
}

// "City, ST  ZIP", empty when nothing but the comma is left.
std::string city_line(std::string_view city, std::string_view st, std::string_view zip) {
  const std::string line = TRIM(city) + ", " + TRIM(st) + "  " + INDASH(zip, "Z");
  return TRIM(line) == "," ? std::string() : line;
}

// Merges and writes the letter's lines. It keeps the page count and the last state file read from
// one line to the next, so one object must serve the whole letter.
class Letter {
 public:
  Letter(std::vector<MergeCode> codes, BoundedArray<std::string, 1> federal, Amount percentage)
      : codes_(std::move(codes)), federal_(std::move(federal)), percentage_(percentage) {}

  // Writes one line, with the letter's own page count.
  void write(std::string_view text) {
    if (++lines_ > kLetterPageLines) {
      lines_ = 0;
      STMTNEWPG();
      STMTHDR();
    }
    STMTLINE(text);
  }

  // The merged line; `carry` is set to what does not fit in 64 columns. The scan starts at
  // `from` (0-based): text before it has been merged already.
  std::string merge(std::string w, std::size_t from, std::string& carry) {
    std::size_t s = from;
    while (true) {
      const std::size_t p = w.find('@', s);
      const std::size_t q = w.find('~', s);
      if (p == std::string::npos && q == std::string::npos) break;
      // npos is the largest value, so this comparison also picks the right marker when just one of
      // the two is found.
      const bool state_code = q < p;
      const std::size_t at = state_code ? q : p;
      std::optional<std::size_t> after;
      if (const MergeCode* entry = find(w.substr(at, 4)))
        after = state_code ? state_replacement(w, at, *entry) : return_replacement(w, at, *entry);
      // After a replacement the scan goes on behind the inserted value, so an "@" within a name is
      // not taken for a code. An unknown or refused code stays in the text and the scan moves one
      // character on.
      s = after.value_or(at + 1);
    }
    carry.clear();
    if (w.size() <= kWidth) return RTRIMZ(w);
    // Breaks after the last blank in columns 1 to 64: with a blank in column 61, 61 columns stay
    // and the rest is carried. Without a blank the line is cut hard at 64.
    const std::size_t blank = w.find_last_of(' ', kWidth - 1);
    const std::size_t cut = blank == std::string::npos ? kWidth : blank + 1;
    carry = TRIM(w.substr(cut));
    return RTRIMZ(w.substr(0, cut));
  }

 private:
  const MergeCode* find(std::string_view code) const {
    for (const MergeCode& entry : codes_)
      if (entry.name.starts_with(code)) return &entry;
    return nullptr;
  }

  // Replaces `length` characters at `at` by the value; the scan goes on after it.
  static std::size_t inline_value(std::string& w, std::size_t at, std::size_t length,
                                  const std::string& value) {
    // "Due @dat now" with at 4, length 4 and the value "03/15/94" becomes "Due 03/15/94 now", and
    // the scan resumes at 12.
    w = w.substr(0, at) + value + (at + length < w.size() ? w.substr(at + length) : "");
    return at + value.size();
  }

  // Writes the value lines but the last at the code's column; the line becomes the last one.
  std::size_t block_value(std::string& w, std::size_t at, const std::vector<std::string>& values) {
    const std::string indent(at, ' ');
    for (std::size_t i = 0; i + 1 < values.size(); ++i) write(indent + values[i]);
    w = indent + (values.empty() ? std::string() : values.back());
    return w.size();
  }

  // Returns where the scan goes on, or nothing when the code does not apply to this return type
  // and must stay as it stands.
  std::optional<std::size_t> return_replacement(std::string& w, std::size_t at,
                                                const MergeCode& entry) {
    const StateBlock& s = state();
    const std::string code = w.substr(at, 4);
    const std::string& type = s.RETTYPE;
    auto trimmed = [](std::string_view v) { return TRIM(v); };
    auto setup = [&s](int i) { return TRIM(s.SETUP(i)); };
    if (code == "@com") {
      const bool f = type == "F";
      return block_value(w, at,
                         {trimmed(f ? s.TVH(3) : s.TVH(1)), trimmed(f ? s.TVH(4) : s.TVH(3)),
                          city_line(f ? std::string_view(s.TVE(1)) : std::string_view(s.TVF(1)),
                                    s.TVB(1), s.TVD(1))});
    }
    if (code == "@fna") {
      std::string firm = setup(61);
      // Setup 62 takes the place of 61 when it is filled and setup 81 does not start with "Y".
      if (!s.SETUP(81).str().starts_with("Y") && !ISBLANK(s.SETUP(62))) firm = setup(62);
      std::string address = setup(64) + ", " + setup(65) + "  " + setup(66);
      if (TRIM(address) == ",") address.clear();
      return block_value(w, at, {firm, setup(63), address});
    }
    if (code == "@tst") return block_value(w, at, {trimmed(s.TVH(1)), trimmed(s.TVH(2))});
    if (code == "@pre") return block_value(w, at, {s.PREPNAME});
    if (code == "@irs" || code == "@esa") {
      const int first = code == "@irs" ? 2 : 5;
      return block_value(
          w, at,
          {trimmed(federal_(first)), trimmed(federal_(first + 1)), trimmed(federal_(first + 2))});
    }
    if (code == "@dat" || code == "@ed1" || code == "@ed2" || code == "@ed3" || code == "@ed4" ||
        code == "@yed") {
      // The value is a day serial; zero or less removes the code and leaves nothing in its place.
      const Amount serial = print_value(entry.index);
      const std::string value =
          serial > Amount{}
              ? date_of(static_cast<std::int32_t>(floor_whole(serial).raw() / Amount::kScale))
              : std::string();
      return inline_value(w, at, 4, value);
    }
    if (code == "@nam") {
      const int first = type == "S" ? 19 : type == "P" ? 32 : type == "F" ? 92 : 0;
      if (first == 0) return std::nullopt;
      return block_value(
          w, at, {trimmed(s.TVH(first)), trimmed(s.TVH(first + 1)), trimmed(s.TVH(first + 2))});
    }
    if (code == "@per") {
      if (type != "S" && type != "P") return std::nullopt;
      return inline_value(w, at, 4, formatted("####.#### ", percentage_));
    }
    if (code == "@shr") {
      if (type != "S" && type != "P") return std::nullopt;
      const bool p = type == "P";
      Amount total;
      // Relies on the recipient's shares that K1NUMSS or K1NUMSP put into these cells before the
      // merge. The first range is added, the second and two single cells are taken off; the "P"
      // ranges end one cell later than the "S" ones.
      for (int c = 3000; c <= (p ? 3011 : 3010); ++c) total += s.AMOUNTS(c);
      for (int c = p ? 3012 : 3011; c <= (p ? 3016 : 3015); ++c) total -= s.AMOUNTS(c);
      total -= s.AMOUNTS(p ? 3038 : 3035) + s.AMOUNTS(p ? 3041 : 3038);
      return inline_value(w, at, 4, formatted("########, ", total));
    }
    // Other codes found in the table are dollar amounts, chosen by the table's index alone.
    return inline_value(w, at, 4,
                        concat({"$", formatted("#########, ", print_value(entry.index))}));
  }

  std::optional<std::size_t> state_replacement(std::string& w, std::size_t at,
                                               const MergeCode& entry) {
    // The code is followed by "{" + state + "}"; a state that is not a known code (it names a
    // file) leaves the code as it stands.
    const std::string st = at + 7 <= w.size() ? w.substr(at + 5, 2) : std::string();
    // STATEOK accepts two blanks as "no state", but they name no state file, so they are refused
    // here.
    if (STATEOK(st) == 0 || st == "  ") return std::nullopt;
    // One state is kept at a time; the file is read again when a code names another.
    if (!loaded_ || st != loaded_state_) {
      info_ = read_state_info(st);
      loaded_state_ = st;
      loaded_ = true;
    }
    const std::string code = w.substr(at, 4);
    if (code == "~nam") return inline_value(w, at, 8, RTRIM(info_.name));
    if (code == "~sta") return block_value(w, at, {info_.first.begin(), info_.first.end()});
    if (code == "~epa") return block_value(w, at, {info_.second.begin(), info_.second.end()});
    const Amount value = entry.index >= 1 && entry.index <= 17
                             ? info_.values[static_cast<std::size_t>(entry.index)]
                             : Amount{};
    if (code == "~dat" || code == "~ed1" || code == "~ed2" || code == "~ed3" || code == "~ed4") {
      std::string digits = decimal_text(value);
      // The number has lost its leading zero: 31594 becomes "031594" again before the date check.
      if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
      // DATEVALID gets a copy, so DAYSERIAL works on the digits as built here. An invalid date
      // leaves the code in the text.
      std::string check = digits;
      if (DATEVALID(check) == 0) return std::nullopt;
      return inline_value(w, at, 8, date_of(DAYSERIAL(digits)));
    }
    return inline_value(w, at, 8, concat({"$", formatted("#########, ", value)}));
  }

  static Amount print_value(std::int16_t index) {
    const auto& v = state().PRTNUMS;
    // The index comes from the table file, so one outside PRTNUMS, or an array not yet
    // dimensioned, gives 0 instead of a bad subscript.
    if (!v.allocated() || index < v.lbound(1) || index > v.ubound(1)) return Amount{};
    return v(index);
  }

  std::vector<MergeCode> codes_;
  BoundedArray<std::string, 1> federal_;
  Amount percentage_;
  std::int16_t lines_ = 0;
  bool loaded_ = false;
  std::string loaded_state_;
  StateInfo info_;
};

// The file a letter needs, or nothing when it is there.
bool missing(std::string_view name) {
  if (file_exists(name)) return false;
  FLASHMSG("K-1 letter skipped: " + std::string(name) + " is missing");
  return true;
}

}  // namespace

// Gathers the values, checks the files, then merges line by line, handing the overflow of one line
// to the next. The value routines must run first, since the merge reads PRTNUMS and the share
// cells they fill.
void K1LETTERS() {
  StateBlock& s = state();
  FEDPREP();
  Amount percentage;
  if (s.RETTYPE == "S") {
    SVORN15();
    // A percentage of 0 asks for the shareholder's own one, which comes back in the same variable;
    // record 0 means the current copy.
    K1NUMSS(percentage, 0);
  } else if (s.RETTYPE == "P") {
    PVORN10();
    Amount loss;
    // The loss share comes first in the argument list; the letter uses the profit share.
    K1NUMSP(loss, percentage, 0);
  } else if (s.RETTYPE == "F") {
    FVORN31();
  }
  // Set ahead of the file checks, so a skipped letter leaves the channel at 5 too.
  s.CHANNEL = 5;

  std::string federal_file = s.TRANTAB(1, 3);
  // Without the client's copy of the federal letter, the address lines come from the firm's
  // working file.
  if (!file_exists(federal_file)) federal_file = s.RETTYPE + s.TRANTAB(1, 2);
  const std::string table = "VIEWCODE." + s.RETTYPE;
  const std::string text = s.TRANTAB(5, 3);
  // Checked before STMTOPEN, so a skipped letter opens nothing. The checks stop at the first
  // missing file, which is the one named in the message.
  if (missing(text) || missing(table) || missing(federal_file)) return;

  STMTOPEN();
  BoundedArray<std::string, 1> federal;
  std::int16_t federal_count = 0;
  READTXT15(federal_file, federal, federal_count, 9);
  Letter letter(read_merge_codes(table), std::move(federal), percentage);
  BoundedArray<std::string, 1> lines;
  std::int16_t count = 0;
  READTXT50(text, lines, count);

  if (s.LINECOUNT(5) > 1) s.LINECOUNT(5) = 0;
  // Codes that write lines of their own. Carried text joined in front of one would be lost,
  // because block_value replaces what precedes the code by blanks; so it is written first.
  static constexpr std::array<std::string_view, 6> kOwnLine = {"@com", "@pre", "@irs",
                                                               "~sta", "@esa", "@fna"};
  std::string carry;
  for (std::int16_t i = 1; i <= count; ++i) {
    std::string cur = RTRIMZ(lines(i));
    std::size_t merged = 0;
    if (!carry.empty()) {
      const std::string lead = LTRIM(cur).substr(0, 4);
      // A blank line ends a paragraph, so carried text is written before it and not run into the
      // next paragraph.
      bool own_line = !is_filled(cur);
      for (std::string_view code : kOwnLine) own_line = own_line || lead == code;
      if (own_line) {
        letter.write(carry);
        carry.clear();
      }
      if (!ISBLANK(carry)) {
        const std::string front = TRIM(carry);
        cur = RTRIMZ(front + " " + cur);
        // Carried text has been merged already. With "and the" in front, 7 characters and a blank,
        // the scan starts at 8 and inserted values are not searched for codes.
        merged = front.size() + 1;
        carry.clear();
      }
    }
    // merge may write value lines itself; they come out ahead of the line it returns, which keeps
    // the block in order.
    letter.write(letter.merge(cur, merged, carry));
  }
  // The last line has no successor to take up its overflow, so the rest goes out here.
  if (!ISBLANK(carry)) letter.write(TRIM(carry));
  if (count > 0) letter.write("");
  // The form feed goes out even when the letter's copy has no filled line.
  letter.write("\f");
  STMTCLOSE();
}

}  // namespace ts
