// The comparisons of a run: its exit status, its standard output, the files it was to leave
// unchanged, the files it was to write or not, and the cells of its state file.
#include <algorithm>
#include <iostream>

#include "tests/cases/case_driver.h"

namespace case_driver {

namespace {

// A text as a failure message shows it between its "---" lines.
std::string block(const std::string& text) {
  // Adds a line end only where one is missing, so that the closing "---" starts on its own line.
  // Empty text stays empty.
  return text.empty() || text.back() == '\n' ? text : text + "\n";
}

// Where two texts first differ, for a message: "byte N, line L".
std::string first_difference(const std::string& want, const std::string& have) {
  // If one text is the beginning of the other, the loop stops at the shorter one's length.
  std::size_t i = 0;
  while (i < want.size() && i < have.size() && want[i] == have[i]) ++i;
  long line = 1 + std::count(have.begin(), have.begin() + static_cast<long>(i), '\n');
  return "first difference at byte " + std::to_string(i) + ", line " + std::to_string(line);
}

}  // namespace

// Counts and prints a failure without throwing, so one run can report several. A line of 0 or less
// is left out of the message. run_ is dereferenced, so it must be set before any check.
void Checker::fail(int line, const std::string& what) {
  ++failures_;
  std::cerr << case_file_.string();
  if (line > 0) std::cerr << ":" << line;
  if (!run_->name.empty()) std::cerr << ": run " << run_->name;
  std::cerr << ": " << what << "\n";
}

void Checker::check_status(const Section* status, const RunResult& got) {
  // A case without a status section expects success.
  int want_status = 0;
  if (status) {
    try {
      // An empty section hands "x" to stoi, which throws, so it ends in the same CaseError as text
      // that is no number. That is an error in the case itself and not a counted failure.
      want_status = std::stoi(status->lines.empty() ? "x" : status->lines.front().text);
    } catch (const std::exception&) {
      throw CaseError(status->line_no, "the status is not a number");
    }
  }
  if (got.status != want_status) {
    fail(status ? status->line_no : run_->line_no,
         "exit status " + std::to_string(got.status) + ", expected " + std::to_string(want_status));
  }
}

void Checker::check_stdout(const Section* stdout_section, const RunResult& got) {
  if (stdout_section) {
    // Exact bytes take precedence where the section has them; otherwise its lines are joined.
    std::string want =
        stdout_section->bytes ? *stdout_section->bytes : join(stdout_section->lines, "\n");
    if (got.out != want) {
      fail(stdout_section->line_no, "standard output differs:\n--- expected\n" + block(want) +
                                        "--- got\n" + block(got.out) + "---");
    }
  }
}

void Checker::check_unchanged(const Before& before, const fs::path& dir) {
  for (const auto& [s, text] : before) {
    bool exists = false;
    std::string have = read_all(inside(dir, s->arg), exists);
    // No text means that the file was already missing before the run. This is tested first,
    // because the later branches dereference text.
    if (!text) {
      fail(s->line_no, "no file " + s->arg + " before the run, to be left unchanged");
    } else if (!exists) {
      fail(s->line_no, "file " + s->arg + " is gone, expected it unchanged");
    } else if (have != *text) {
      fail(s->line_no, "file " + s->arg + " changed (" + first_difference(*text, have) +
                           "):\n--- before\n" + block(*text) + "--- after\n" + block(have) + "---");
    }
  }
}

void Checker::check(const Section& s, const fs::path& dir) {
  if (s.kind.starts_with("expect-file")) {
    std::string want = content_of(s, "expect-file");
    bool exists = false;
    std::string have = read_all(inside(dir, s.arg), exists);
    if (!exists) {
      fail(s.line_no, "no file " + s.arg);
    } else if (have != want) {
      fail(s.line_no, "file " + s.arg + " differs (" + first_difference(want, have) +
                          "):\n--- expected\n" + block(want) + "--- got\n" + block(have) + "---");
    }
  } else if (s.kind == "expect-missing") {
    if (fs::exists(inside(dir, s.arg))) fail(s.line_no, "file " + s.arg + " exists");
  } else if (s.kind == "expect-state") {
    bool exists = false;
    // Without an argument the section refers to STATE.json.
    std::string state_text = read_all(dir / (s.arg.empty() ? "STATE.json" : s.arg), exists);
    if (!exists) {
      fail(s.line_no, "no state file");
      // Without a readable state each cell line would fail as well, so one message is enough.
      return;
    }
    ts::json::Value root;
    try {
      root = ts::json::parse(state_text);
    } catch (const std::exception& e) {
      fail(s.line_no, std::string("the state file does not read: ") + e.what());
      return;
    }
    for (const Line& line : s.lines) {
      std::optional<CellLine> c = cell_line(line);
      // Lines that hold no cell are passed over.
      if (!c) continue;
      std::optional<ts::json::Value> want = cell_value(*c);
      const ts::json::Value* have = find_cell(root, c->cell);
      // Two absences meet here: no wanted value means that the case expects the default, and a
      // cell not found in the file counts as being at its default. If both are absent the line
      // passes; if one is, it fails; values are compared only when both exist.
      if (!want) {
        if (have) fail(c->no, c->cell + " is " + shown(*have) + ", expected the default");
      } else if (!have) {
        fail(c->no, c->cell + " is at its default, expected " + shown(*want));
      } else if (!(*have == *want)) {
        fail(c->no, c->cell + " is " + shown(*have) + ", expected " + shown(*want));
      }
    }
  }
}

}  // namespace case_driver
