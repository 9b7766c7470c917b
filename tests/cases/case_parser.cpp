// The parser of the case files: sections, runs and tables of runs, sparse files and state cells.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/cases/case_driver.h"

namespace case_driver {

std::string read_all(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Where `what` starts in `text` outside quotes ('...' and "..."; \ escapes one character outside
// quotes and inside "..."), or npos.
std::size_t find_unquoted(std::string_view text, std::string_view what, std::size_t from = 0) {
  char quote = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && quote != '\'') {
      ++i;
    } else if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (text.substr(i, what.size()) == what) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::string trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// A line of cells without its note (from an unquoted '#' on), trimmed.
std::string without_note(std::string_view line) {
  return trim(line.substr(0, find_unquoted(line, "#")));
}

std::vector<std::string> split_unquoted(std::string_view text, std::string_view sep) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = find_unquoted(text, sep, from);
    parts.push_back(trim(text.substr(from, at - from)));
    if (at == std::string_view::npos) return parts;
    from = at + sep.size();
  }
}

// Splits a command line: blanks separate words; '...' and "..." quote; \ escapes one character.
std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  char quote = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else if (c == '\\' && quote == '"' && i + 1 < text.size()) {
        word += text[++i];
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      in_word = true;
    } else if (c == '\\' && i + 1 < text.size()) {
      word += text[++i];
      in_word = true;
    } else if (c == ' ' || c == '\t') {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quote) throw std::runtime_error("unterminated quote in the arguments");
  if (in_word) words.push_back(word);
  return words;
}

std::string join(const std::vector<Line>& lines, std::string_view end) {
  std::string out;
  for (const Line& l : lines) {
    out += l.text;
    out += end;
  }
  return out;
}

std::string from_hex(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) {
      throw std::runtime_error(std::string("not a hex digit: ") + c);
    }
    digits += c;
  }
  if (digits.size() % 2) throw std::runtime_error("odd number of hex digits");
  std::string out;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return out;
}

// The suffix of a file kind ("", "-lf" or "-hex") after its base ("file", "expect-file").
std::string_view form_of(std::string_view kind, std::string_view base) {
  return kind.substr(base.size());
}

// The content of a file section: CR LF lines, LF lines, or hex bytes, by the kind's suffix.
std::string content_of(const Section& s, std::string_view base) {
  if (s.bytes) return *s.bytes;
  std::string_view form = form_of(s.kind, base);
  if (form == "-hex") return from_hex(join(s.lines, ""));
  return join(s.lines, form == "-lf" ? "\n" : "\r\n");
}

// A table cell that gives a text: a JSON string is the text as it stands (characters of code
// page 437, as the state file reads them), an array of strings its lines, each ended by `end`.
std::string text_of_cell(const std::string& cell, std::string_view end) {
  ts::json::Value v = ts::json::parse(cell);
  if (v.is_string()) return v.text();
  if (!v.is_array()) throw std::runtime_error("expected a JSON string or an array of lines");
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v.at(i).is_string()) throw std::runtime_error("a line of the array is not a string");
    out += v.at(i).text();
    out += end;
  }
  return out;
}

// The content a file column's cell gives, by the column's form.
std::string file_cell(std::string_view form, const std::string& cell) {
  if (form == "-hex") return from_hex(text_of_cell(cell, ""));
  return text_of_cell(cell, form == "-lf" ? "\n" : "\r\n");
}

// Sparse files: "== file-records LENGTH NAME" is a file of fixed-length records and
// "== expect-file-lines NAME" a file of CR LF lines. Each line "N TEXT" gives record or line N
// (TEXT is everything after the blank that follows N, or a JSON string; a record is padded with
// blanks to its length); the others are blank or empty, and the file ends with the highest N.
// Lines that start with "#" are comments. The section becomes the "file" or "expect-file" section
// of that content.
void read_sparse_file(Section& s) {
  const bool records = s.kind == "file-records";
  std::size_t length = 0;
  if (records) {
    const std::size_t sp = s.arg.find(' ');
    try {
      length = sp == std::string::npos ? 0 : std::stoul(s.arg.substr(0, sp));
    } catch (const std::exception&) {
    }
    if (length == 0 || length > 4096) {
      throw CaseError(s.line_no, "\"== file-records\" needs a record length and a file name");
    }
    s.arg = trim(s.arg.substr(sp + 1));
  }
  std::vector<std::string> items;
  for (const Line& l : s.lines) {
    if (l.text.empty() || l.text[0] == '#') continue;
    const std::string number = l.text.substr(0, l.text.find(' '));
    std::size_t n = 0;
    try {
      std::size_t used = 0;
      n = std::stoul(number, &used);
      if (used != number.size()) n = 0;
    } catch (const std::exception&) {
    }
    std::string text = number.size() < l.text.size() ? l.text.substr(number.size() + 1) : "";
    if (text.starts_with('"')) {
      try {
        text = text_of_cell(text, "");
      } catch (const std::exception& e) {
        throw CaseError(l.no, e.what());
      }
    }
    if (n == 0 || n > 100000 || (records && text.size() > length)) {
      throw CaseError(l.no, "expected \"N TEXT\"" +
                                (records ? " of at most " + std::to_string(length) + " characters"
                                         : std::string()) +
                                ": " + l.text);
    }
    if (items.size() < n) items.resize(n);
    items[n - 1] = text;
  }
  std::string bytes;
  for (std::string& item : items) {
    if (records) {
      item.resize(length, ' ');
    } else {
      item += "\r\n";
    }
    bytes += item;
  }
  s.kind = records ? "file" : "expect-file";
  s.bytes = std::move(bytes);
  s.lines.clear();
}

// A path of the case: relative, without "..", inside the work folder.
fs::path inside(const fs::path& work, const std::string& name) {
  fs::path rel(name);
  if (name.empty() || rel.is_absolute()) throw std::runtime_error("bad file name " + name);
  for (const auto& part : rel) {
    if (part == "..") throw std::runtime_error("bad file name " + name);
  }
  return work / rel;
}

// ---- state cells ---------------------------------------------------------------------------

// The steps of a cell, MEMBER, MEMBER(i), MEMBER(i,j,k), MEMBER(i).FIELD, MEMBER.FIELD ...: the
// keys of the objects of the state file that lead to it.
std::vector<std::string> cell_keys(const std::string& cell) {
  std::vector<std::string> keys;
  auto name_end = [&](std::size_t from) {
    std::size_t e = from;
    while (e < cell.size() && cell[e] != '(' && cell[e] != '.') ++e;
    return e;
  };
  std::size_t i = name_end(0);
  keys.push_back(cell.substr(0, i));
  while (i < cell.size()) {
    if (cell[i] == '(') {
      std::size_t close = cell.find(')', i);
      if (close == std::string::npos) throw std::runtime_error("bad cell " + cell);
      std::string index = cell.substr(i + 1, close - i - 1);
      index.erase(std::remove(index.begin(), index.end(), ' '), index.end());
      keys.push_back(index);
      i = close + 1;
    } else {
      std::size_t end = name_end(i + 1);
      keys.push_back(cell.substr(i + 1, end - i - 1));
      i = end;
    }
  }
  for (const std::string& k : keys) {
    if (k.empty()) throw std::runtime_error("bad cell " + cell);
  }
  return keys;
}

// The cell in the written state; nullptr when the file leaves it at its default.
const ts::json::Value* find_cell(const ts::json::Value& root, const std::string& cell) {
  const ts::json::Value* v = &root;
  for (const std::string& key : cell_keys(cell)) {
    v = v->is_object() ? v->find(key) : nullptr;
    if (!v) return nullptr;
  }
  return v;
}

// Gives the cell a value, or leaves it at its default (nullopt), in a state before the run.
void set_cell(ts::json::Value& root, const std::string& cell,
              const std::optional<ts::json::Value>& value) {
  std::vector<std::string> keys = cell_keys(cell);
  ts::json::Value* v = &root;
  for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
    ts::json::Value* next = v->find(keys[k]);
    if (!next) {
      if (!value) return;
      v->set(keys[k], ts::json::Value::object());
      next = v->find(keys[k]);
    }
    if (!next->is_object()) throw std::runtime_error(cell + ": " + keys[k] + " is not an object");
    v = next;
  }
  if (value) {
    v->set(keys.back(), *value);
  } else {
    v->erase(keys.back());
  }
}

// A value as a message shows it: on one line, without the writer's line end.
std::string shown(const ts::json::Value& v) {
  std::string text = ts::json::write(v);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// One "CELL = VALUE  # note" line; VALUE is JSON or "-" (the default), the note is optional.
std::optional<CellLine> cell_line(const Line& line) {
  std::string text = without_note(line.text);
  if (text.empty()) return std::nullopt;
  std::size_t eq = text.find(" = ");
  if (eq == std::string::npos) {
    throw CaseError(line.no, "expected \"CELL = VALUE\": " + line.text);
  }
  return CellLine{trim(text.substr(0, eq)), trim(text.substr(eq + 3)), line.no};
}

std::optional<ts::json::Value> cell_value(const CellLine& c) {
  if (c.value == "-") return std::nullopt;
  try {
    return ts::json::parse(c.value);
  } catch (const std::exception& e) {
    throw CaseError(c.no, c.cell + ": " + e.what());
  }
}

// ---- reading a case ------------------------------------------------------------------------

std::vector<Section> read_sections(const std::string& text) {
  std::vector<Section> sections;
  std::istringstream in(text);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("== ")) {
      Section s;
      std::string head = trim(line.substr(3));
      std::size_t sp = head.find(' ');
      s.kind = head.substr(0, sp);
      if (sp != std::string::npos) s.arg = trim(head.substr(sp + 1));
      s.line_no = no;
      sections.push_back(std::move(s));
    } else if (!sections.empty()) {
      sections.back().lines.push_back({line, no});
    } else if (!line.empty() && line[0] != '#') {
      throw CaseError(no, "text before the first section");
    }
  }
  // Blank lines at the end of a section separate sections; they are not part of it.
  for (Section& s : sections) {
    while (!s.lines.empty() && s.lines.back().text.empty()) s.lines.pop_back();
  }
  return sections;
}

void check_run_name(const std::string& name, int line, std::set<std::string>& seen) {
  bool ok = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
  if (!ok || name == "." || name == "..") {
    throw CaseError(line,
                    "a run needs a name of letters, digits, '_', '-' and '.': \"" + name + "\"");
  }
  if (!seen.insert(name).second) throw CaseError(line, "a second run named " + name);
}

// A column of a table: where it stands (setup or expectation) and what it names.
struct Column {
  std::string head;
  bool expect = false;
};

// The sections one cell of a table row stands for, added to `run`.
void add_cell(Run& run, const Column& col, const std::string& value, int no) {
  if (value.empty()) return;
  Section s;
  s.line_no = no;
  std::string word = col.head.substr(0, col.head.find(' '));
  std::string name = col.head.find(' ') == std::string::npos
                         ? std::string()
                         : trim(col.head.substr(col.head.find(' ') + 1));
  try {
    if (word == "file" || word == "file-lf" || word == "file-hex") {
      if (name.empty()) throw std::runtime_error("the column \"" + col.head + "\" needs a name");
      s.arg = name;
      if (col.expect) {
        if (value == "-") {
          s.kind = "expect-missing";
        } else if (value == "=") {
          s.kind = "expect-unchanged";
        } else {
          s.kind = "expect-" + word;
          s.bytes = file_cell(form_of(word, "file"), value);
        }
      } else if (value == "-") {
        s.kind = "remove";
      } else {
        s.kind = word;
        s.bytes = file_cell(form_of(word, "file"), value);
      }
    } else if (col.head == "args" || col.head == "status" || col.head == "stdout") {
      if (col.expect != (col.head != "args")) {
        throw std::runtime_error(col.head == "args" ? "the arguments stand before \"=>\""
                                                    : "an expectation stands after \"=>\"");
      }
      s.kind = col.head;
      if (col.head == "stdout") {
        s.bytes = text_of_cell(value, "\n");
      } else {
        s.lines.push_back({value, no});
      }
    } else {
      cell_keys(col.head);
      s.kind = col.expect ? "expect-state" : "set-state";
      s.lines.push_back({col.head + " = " + value, no});
    }
  } catch (const CaseError&) {
    throw;
  } catch (const std::exception& e) {
    throw CaseError(no, col.head + ": " + e.what());
  }
  run.sections.push_back(std::move(s));
}

// The runs of a table: a head line "run | COLUMN ... => COLUMN ...", then a row per run, each
// optionally followed by "+" lines of further cells of its own.
std::vector<Run> read_table(const Section& table, std::set<std::string>& names) {
  std::vector<Column> columns;
  std::vector<Run> runs;
  auto split_row = [](const std::string& text, int no) {
    std::vector<std::string> sides = split_unquoted(text, "=>");
    if (sides.size() != 2) throw CaseError(no, "a table line needs one \"=>\"");
    // A side without cells (a table of setups only, or of expectations only) has no columns.
    auto cells = [](const std::string& side) {
      return side.empty() ? std::vector<std::string>{} : split_unquoted(side, "|");
    };
    return std::pair{split_unquoted(sides[0], "|"), cells(sides[1])};
  };
  std::size_t setup_count = 0;
  for (const Line& line : table.lines) {
    std::string text = without_note(line.text);
    if (text.empty()) continue;
    if (columns.empty()) {
      auto [setup, expect] = split_row(text, line.no);
      if (setup.front() != "run") throw CaseError(line.no, "a table's first column is \"run\"");
      setup_count = setup.size();
      for (std::size_t i = 1; i < setup.size(); ++i) columns.push_back({setup[i], false});
      for (const std::string& head : expect) columns.push_back({head, true});
      for (const Column& c : columns) {
        if (c.head.empty()) throw CaseError(line.no, "a column of the table has no name");
      }
      continue;
    }
    if (text.starts_with("+")) {
      // "+ COLUMN = VALUE | ... => COLUMN = VALUE | ...": more cells of the row above.
      if (runs.empty()) throw CaseError(line.no, "a \"+\" line belongs below a row");
      std::string rest = text.substr(1);
      bool has_setup = find_unquoted(rest, "=>") != std::string::npos;
      std::vector<std::string> sides = split_unquoted(rest, "=>");
      if (sides.size() > 2) throw CaseError(line.no, "a \"+\" line holds one \"=>\" at most");
      for (std::size_t side = 0; side < sides.size(); ++side) {
        for (const std::string& cell : split_unquoted(sides[side], "|")) {
          if (cell.empty()) continue;
          std::size_t eq = cell.find(" = ");
          if (eq == std::string::npos) {
            throw CaseError(line.no, "expected \"COLUMN = VALUE\": " + cell);
          }
          Column col{trim(cell.substr(0, eq)), !has_setup || side == 1};
          add_cell(runs.back(), col, trim(cell.substr(eq + 3)), line.no);
        }
      }
      continue;
    }
    auto [setup, expect] = split_row(text, line.no);
    if (setup.size() != setup_count || setup.size() + expect.size() != columns.size() + 1) {
      throw CaseError(line.no, "the row has not the table's columns");
    }
    Run run;
    run.name = setup.front();
    run.line_no = line.no;
    check_run_name(run.name, line.no, names);
    std::vector<std::string> cells(setup.begin() + 1, setup.end());
    cells.insert(cells.end(), expect.begin(), expect.end());
    for (std::size_t i = 0; i < columns.size(); ++i) add_cell(run, columns[i], cells[i], line.no);
    runs.push_back(std::move(run));
  }
  if (columns.empty()) throw CaseError(table.line_no, "the table has no head line");
  return runs;
}

Case read_case(const std::string& text) {
  Case c;
  std::set<std::string> names;
  bool after_table = false;  // a section after a table needs a run first
  for (Section& s : read_sections(text)) {
    if (s.kind == "file-records" || s.kind == "expect-file-lines") {
      if (s.arg.empty()) throw CaseError(s.line_no, "\"== " + s.kind + "\" needs a file name");
      read_sparse_file(s);
    }
    if (s.kind == "run" || s.kind == "then") {
      if (s.kind == "then" && c.runs.empty()) {
        throw CaseError(s.line_no, "\"== then\" continues a run: there is none before it");
      }
      check_run_name(s.arg, s.line_no, names);
      for (const Line& l : s.lines) {
        if (!l.text.empty() && l.text[0] != '#') {
          throw CaseError(l.no, "only comment lines follow \"== " + s.kind + "\"");
        }
      }
      c.runs.push_back({s.arg, s.line_no, s.kind == "then", {}});
      after_table = false;
    } else if (s.kind == "table") {
      std::vector<Run> rows = read_table(s, names);
      for (Run& r : rows) c.runs.push_back(std::move(r));
      after_table = true;
    } else if (kSetupKinds.contains(s.kind) || kExpectKinds.contains(s.kind)) {
      if (kNamedKinds.contains(s.kind) && s.arg.empty()) {
        throw CaseError(s.line_no, "\"== " + s.kind + "\" needs a file name");
      }
      if (after_table) {
        throw CaseError(s.line_no, "a section after a table belongs to a \"== run\"");
      }
      // Sections before the first run are shared; the others belong to the run above them.
      (c.runs.empty() ? c.shared : c.runs.back().sections).push_back(std::move(s));
    } else {
      throw CaseError(s.line_no, "unknown section \"" + s.kind + "\"");
    }
  }
  if (c.runs.empty()) c.runs.push_back({"", 0, false, {}});
  return c;
}

}  // namespace case_driver
