/*
 * Turns the state of DOS, the screen and the keyboard buffer into JSON and back, one named section
 * for each. A section pairs a function that takes a snapshot of the live service with one that
 * loads a saved value into it. Loading decodes and checks the whole value first and only then
 * touches the service, so malformed input leaves that service as it was. Input that breaks a rule
 * ends in a StateError whose text begins with the place in the JSON.
 */
#include "platform/platform_state.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"

namespace ts {

namespace {
using json::Value;

// The checking helpers below end here on bad input, so their callers use the result without a
// further test.
[[noreturn]] void bad(std::string_view where, std::string_view what) {
  throw StateError(std::string(where) + ": " + std::string(what));
}

// Members read through here are mandatory: there is no default for one left out. Members that
// nobody asks for go unnoticed.
const Value& member(const Value& obj, std::string_view key, std::string_view where) {
  const Value* v = obj.find(key);
  if (!v) bad(where, "no \"" + std::string(key) + "\"");
  return *v;
}

// Both bounds are inclusive. The callers cast the result to int or size_t, so lo and hi must lie
// within the type they cast to.
std::int64_t integer(const Value& v, std::string_view where, std::int64_t lo, std::int64_t hi) {
  std::optional<std::int64_t> n = v.as_int();
  if (!n || *n < lo || *n > hi)
    bad(where, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  return *n;
}

const std::string& text(const Value& v, std::string_view where) {
  if (!v.is_string()) bad(where, "expected a text");
  return v.text();
}

const Value& object(const Value& v, std::string_view where) {
  if (!v.is_object()) bad(where, "expected an object");
  return v;
}

// A size of 0 accepts a list of any length; another size must match exactly, which lets the caller
// index the entries without a further check.
const Value& array(const Value& v, std::string_view where, std::size_t size = 0) {
  if (!v.is_array() || (size && v.size() != size)) bad(where, "expected a list");
  return v;
}

// Two-number lists are written here and read back with array(..., 2), so the order of a and b is
// part of the format.
Value pair(std::int64_t a, std::int64_t b) {
  Value p = Value::array();
  p.push_back(Value::integer(a));
  p.push_back(Value::integer(b));
  return p;
}

// Only one capital letter passes: "C" is taken, while "c", "C:" and an empty text are refused.
char drive_letter(const std::string& s, std::string_view where) {
  if (s.size() != 1 || s[0] < 'A' || s[0] > 'Z') bad(where, "expected a drive letter");
  return s[0];
}

constexpr std::int64_t kMaxOffset = std::numeric_limits<std::int64_t>::max();
// The highest record number GET and PUT take, so that the record after the last one is always a
// number too.
constexpr std::int64_t kMaxRecord = std::numeric_limits<std::int32_t>::max();
}  // namespace

// Writes each member that dos_state_from_json demands, defaults included; a member added to one of
// the two needs its counterpart in the other.
json::Value dos_state_to_json(const DosState& state) {
  Value out = Value::object();
  out.set("drive", Value::string(std::string(1, state.current_drive)));
  // The directories form an object keyed by drive letter, not a list.
  Value dirs = Value::object();
  for (const auto& [letter, dir] : state.current_dirs)
    dirs.set(std::string(1, letter), Value::string(dir));
  out.set("dirs", std::move(dirs));
  Value open = Value::array();
  for (const OpenFileState& f : state.files) {
    Value file = Value::object();
    file.set("number", Value::integer(f.number));
    file.set("mode", Value::string(std::string(file_mode_name(f.mode))));
    file.set("name", Value::string(f.name));
    file.set("record_length", Value::integer(static_cast<std::int64_t>(f.record_length)));
    file.set("position", Value::integer(f.position));
    file.set("record", Value::integer(f.record));
    file.set("column", Value::integer(f.column));
    file.set("buffer", Value::string(f.buffer));
    Value fields = Value::array();
    for (const FieldBinding& b : f.fields) {
      // A binding is a bare list of key, offset and width in that order; the reader picks them by
      // position.
      Value binding = Value::array();
      binding.push_back(Value::string(b.key));
      binding.push_back(Value::integer(static_cast<std::int64_t>(b.offset)));
      binding.push_back(Value::integer(static_cast<std::int64_t>(b.width)));
      fields.push_back(std::move(binding));
    }
    file.set("fields", std::move(fields));
    open.push_back(std::move(file));
  }
  out.set("open", std::move(open));
  return out;
}

// Builds a fresh DosState and opens nothing itself; reopening the files is left to the restore in
// the "$files" section.
DosState dos_state_from_json(const json::Value& value) {
  const std::string where = "$files";
  object(value, where);
  DosState state;
  state.current_drive = drive_letter(text(member(value, "drive", where), where), where);
  const Value& dirs = object(member(value, "dirs", where), where + " dirs");
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    state.current_dirs.emplace_back(drive_letter(dirs.key(i), where + " dirs"),
                                    text(dirs.at(i), where + " dirs"));
  }
  const Value& open = array(member(value, "open", where), where + " open");
  for (std::size_t i = 0; i < open.size(); ++i) {
    // The index counts from 0, so an error in the first open file is reported at "$files open[0]".
    const std::string at = where + " open[" + std::to_string(i) + "]";
    const Value& f = object(open.at(i), at);
    OpenFileState file;
    file.number = static_cast<int>(integer(member(f, "number", at), at, 1, kMaxFileNumber));
    // The name must be one that parse_file_mode knows, as the writer takes it from file_mode_name.
    std::optional<FileMode> mode = parse_file_mode(text(member(f, "mode", at), at));
    if (!mode) bad(at, "unknown file mode");
    file.mode = *mode;
    file.name = text(member(f, "name", at), at);
    file.record_length = static_cast<std::size_t>(integer(
        member(f, "record_length", at), at, 0, static_cast<std::int64_t>(kMaxRecordLength)));
    file.position = integer(member(f, "position", at), at, 0, kMaxOffset);
    file.record = integer(member(f, "record", at), at, 0, kMaxRecord);
    // Columns count from 1. The upper bound of 1 << 30 still fits an int, with room to count on
    // from there.
    file.column = static_cast<int>(integer(member(f, "column", at), at, 1, 1 << 30));
    file.buffer = text(member(f, "buffer", at), at);
    const Value& fields = array(member(f, "fields", at), at);
    for (std::size_t k = 0; k < fields.size(); ++k) {
      // The exact size of 3 is checked before b.at(0) to b.at(2) are read.
      const Value& b = array(fields.at(k), at + " fields", 3);
      const auto limit = static_cast<std::int64_t>(kMaxRecordLength);
      file.fields.push_back({text(b.at(0), at),
                             static_cast<std::size_t>(integer(b.at(1), at, 0, limit)),
                             static_cast<std::size_t>(integer(b.at(2), at, 0, limit))});
    }
    state.files.push_back(std::move(file));
  }
  return state;
}

// Rows are keyed by their number from 1 in two parallel objects: "text" has one character per
// column, "attrs" two hex digits per column. Cursor, shape and colours are written even when they
// have their default values.
json::Value screen_state_to_json(const ScreenState& state) {
  Value rows = Value::object();
  Value attrs = Value::object();
  for (int r = 0; r < kScreenRows; ++r) {
    std::string line;
    std::string hex;
    bool plain = true;
    for (int c = 0; c < kScreenCols; ++c) {
      const Cell& cell = state.cells[static_cast<std::size_t>(r * kScreenCols + c)];
      line += static_cast<char>(cell.ch);
      // Two hex digits and the terminating zero; the fixed width of two is what lets the reader
      // find a column's digits by position.
      char buf[3];
      std::snprintf(buf, sizeof buf, "%02X", cell.attr);
      hex += buf;
      // A row is plain only while each cell so far equals Cell{}, so a blank in another colour is
      // enough to have the row written.
      plain = plain && cell == Cell{};
    }
    // A row left out keeps what a new ScreenState holds when it is read back.
    if (plain) continue;
    rows.set(std::to_string(r + 1), Value::string(line));
    attrs.set(std::to_string(r + 1), Value::string(hex));
  }
  Value out = Value::object();
  out.set("text", std::move(rows));
  out.set("attrs", std::move(attrs));
  out.set("cursor", pair(state.cursor.row, state.cursor.col));
  out.set("cursor_visible", Value::boolean(state.cursor.visible));
  out.set("cursor_shape", pair(state.cursor.start_line, state.cursor.end_line));
  out.set("colour", pair(state.fg, state.bg));
  return out;
}

// Starts from a default ScreenState and overwrites only the rows listed under "text". Each of
// those needs an entry with the same key under "attrs".
ScreenState screen_state_from_json(const json::Value& value) {
  const std::string where = "$screen";
  object(value, where);
  ScreenState state;
  const Value& rows = object(member(value, "text", where), where + " text");
  const Value& attrs = object(member(value, "attrs", where), where + " attrs");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string at = where + " text " + rows.key(i);
    int row = 0;
    const std::string& key = rows.key(i);
    // from_chars skips no blanks and stops at the first character that is no digit, so the test of
    // end refuses "3x" and the error code refuses "" and " 3".
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), row);
    if (ec != std::errc() || end != key.data() + key.size() || row < 1 || row > kScreenRows) {
      bad(at, "expected a row number from 1 to 25");
    }
    const std::string& line = text(rows.at(i), at);
    const Value* hex_value = attrs.find(rows.key(i));
    // The lengths of both texts are checked before the loop, which indexes them by column without
    // looking again.
    if (line.size() != kScreenCols || !hex_value)
      bad(at, "expected 80 characters and their attributes");
    const std::string& hex = text(*hex_value, at);
    if (hex.size() != 2 * kScreenCols) bad(at, "expected 160 hex digits of attributes");
    // Column c takes character c and the hex digits at 2c and 2c + 1: column 3 has digits 6 and 7,
    // counted from 0.
    for (int c = 0; c < kScreenCols; ++c) {
      unsigned attr = 0;
      if (std::sscanf(hex.substr(static_cast<std::size_t>(2 * c), 2).c_str(), "%2X", &attr) != 1) {
        bad(at, "bad attribute digits");
      }
      Cell& cell = state.cells[static_cast<std::size_t>((row - 1) * kScreenCols + c)];
      // The writer cast the byte to char; going back through uint8_t restores codes above 127
      // where char is signed.
      cell.ch = static_cast<std::uint8_t>(line[static_cast<std::size_t>(c)]);
      cell.attr = static_cast<std::uint8_t>(attr);
    }
  }
  // The cursor is kept with row and column counted from 1, unlike the row and column indexes of
  // the cells, which start at 0.
  const Value& cursor = array(member(value, "cursor", where), where + " cursor", 2);
  state.cursor.row = static_cast<int>(integer(cursor.at(0), where + " cursor", 1, kScreenRows));
  state.cursor.col = static_cast<int>(integer(cursor.at(1), where + " cursor", 1, kScreenCols));
  const Value& visible = member(value, "cursor_visible", where);
  // Checked by hand, as a number such as 1 is not accepted for a boolean.
  if (!visible.is_bool()) bad(where + " cursor_visible", "expected true or false");
  state.cursor.visible = visible.as_bool();
  const Value& shape = array(member(value, "cursor_shape", where), where + " cursor_shape", 2);
  state.cursor.start_line = static_cast<int>(integer(shape.at(0), where + " cursor_shape", 0, 31));
  state.cursor.end_line = static_cast<int>(integer(shape.at(1), where + " cursor_shape", 0, 31));
  const Value& colour = array(member(value, "colour", where), where + " colour", 2);
  state.fg = static_cast<int>(integer(colour.at(0), where + " colour", 0, 31));
  state.bg = static_cast<int>(integer(colour.at(1), where + " colour", 0, 15));
  return state;
}

// The functions capture nothing and ask for the service when they are called, so a list built
// early still saves the state of the moment of saving.
std::vector<StateSection> platform_state_sections() {
  std::vector<StateSection> sections;
  sections.push_back({"$files",
                      [] {
                        DosState s = dos().snapshot();
                        // A state equal to the default gives an empty Value() in place of an
                        // object; the screen and keys sections do the same.
                        return s == DosState{} ? Value() : dos_state_to_json(s);
                      },
                      [](const Value& v) {
                        // Decoding stands outside the try, so its StateError with the exact place
                        // passes through unchanged.
                        DosState s = dos_state_from_json(v);
                        try {
                          // Restoring opens the files again and can fail with a run-time error
                          // although the JSON is well formed; that error is turned into a
                          // StateError that carries its number.
                          dos().restore(s);
                        } catch (const RuntimeError& e) {
                          bad("$files",
                              "a file cannot be opened again: error " + std::to_string(e.number()));
                        }
                      }});
  sections.push_back({"$screen",
                      [] {
                        ScreenState s = screen().snapshot();
                        return s == ScreenState{} ? Value() : screen_state_to_json(s);
                      },
                      [](const Value& v) { screen().restore_state(screen_state_from_json(v)); }});
  sections.push_back({"$keys",
                      [] {
                        std::vector<Key> keys = keyboard().buffer();
                        // The keys are saved as a key script, the same notation that
                        // parse_key_script reads back below.
                        return keys.empty() ? Value() : Value::string(format_key_script(keys));
                      },
                      [](const Value& v) {
                        if (!v.is_string()) bad("$keys", "expected a key script");
                        ParsedScript parsed = parse_key_script(v.text());
                        if (!parsed.ok()) bad("$keys", parsed.error);
                        std::vector<Key> keys;
                        for (const ScriptItem& item : parsed.items) {
                          // A script may hold items other than keys; these have no place in a
                          // keyboard buffer and are dropped without an error.
                          if (item.kind == ScriptItem::Kind::kKey) keys.push_back(item.key);
                        }
                        // Reached only after the whole script has parsed, so a script with an
                        // error leaves the buffer as it was.
                        keyboard().set_buffer(keys);
                      }});
  return sections;
}

}  // namespace ts
