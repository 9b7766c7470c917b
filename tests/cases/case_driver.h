// The whole-program case driver (tests/cases/README.md): its parser of case files
// (case_parser.cpp), its runner of each run in a work folder (case_runner.cpp) and its
// comparisons of what a run left with what the case expects (case_compare.cpp).
//
//   case_driver TAXSUITE CASE_FILE WORK_DIR
//
// Exit status 0 when every run passes, 1 when one fails, 2 when the case file is malformed.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json.h"

namespace case_driver {

namespace fs = std::filesystem;

// A fault in the case file itself, at a line of it.
class CaseError : public std::runtime_error {
 public:
  CaseError(int at, const std::string& what) : std::runtime_error(what), line(at) {}
  int line;
};

struct Line {
  std::string text;
  int no = 0;
};

struct Section {
  std::string kind;  // "args", "state", "file", "expect-file", "set-state", ...
  std::string arg;   // the name after the kind
  std::vector<Line> lines;
  int line_no = 0;
  std::optional<std::string> bytes;  // the whole content, when a table cell gives it
};

struct Run {
  std::string name;  // empty for a file of a single run
  int line_no = 0;
  bool then = false;  // starts from the folder the previous run left
  std::vector<Section> sections;
};

struct Case {
  std::vector<Section> shared;  // the fixture and expectations of every run
  std::vector<Run> runs;
};

inline const std::set<std::string, std::less<>> kSetupKinds = {
    "args", "state", "set-state", "file", "file-lf", "file-hex", "remove"};
inline const std::set<std::string, std::less<>> kExpectKinds = {
    "status",          "stdout",         "expect-file",      "expect-file-lf",
    "expect-file-hex", "expect-missing", "expect-unchanged", "expect-state"};
inline const std::set<std::string, std::less<>> kNamedKinds = {
    "file",           "file-lf",         "file-hex",       "remove",          "expect-file",
    "expect-file-lf", "expect-file-hex", "expect-missing", "expect-unchanged"};

// ---- the parser (case_parser.cpp) -----------------------------------------------------------

// The whole file; ok false when it cannot be read.
std::string read_all(const fs::path& path, bool& ok);
// A case file's shared sections and runs; CaseError for a malformed one.
Case read_case(const std::string& text);

// The words of an args line (quotes keep blanks inside a word).
std::vector<std::string> split_words(const std::string& text);
// The texts of the lines, each followed by `end` but the last.
std::string join(const std::vector<Line>& lines, std::string_view end);
// What a file section gives: its bytes, its lines with CR LF or LF ends, or its hex digits.
std::string content_of(const Section& s, std::string_view base);
// A path of the case: relative, without "..", inside the work folder.
fs::path inside(const fs::path& work, const std::string& name);

// A cell line of a state section: "CELL = VALUE" at line `no`.
struct CellLine {
  std::string cell;
  std::string value;
  int no = 0;
};
std::optional<CellLine> cell_line(const Line& line);
// The cell's JSON value; nullopt for the default.
std::optional<ts::json::Value> cell_value(const CellLine& c);
// The cell in a state file, or null when it is at its default.
const ts::json::Value* find_cell(const ts::json::Value& root, const std::string& cell);
// Gives the cell a value, or leaves it at its default (nullopt), in a state before the run.
void set_cell(ts::json::Value& root, const std::string& cell,
              const std::optional<ts::json::Value>& value);
// A value as a failure message shows it.
std::string shown(const ts::json::Value& v);

// ---- the runner (case_runner.cpp) -----------------------------------------------------------

struct RunResult {
  int status = -1;
  std::string out;
};

// Runs the program with the arguments in the folder `work`, standard input empty; its exit status
// (128 + the signal for a killed one) and its standard output.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const fs::path& work);

class Checker {
 public:
  Checker(std::string taxsuite, fs::path case_file)
      : taxsuite_(std::move(taxsuite)), case_file_(std::move(case_file)) {}

  int failures() const { return failures_; }

  // Sets up the run's folder `dir`, runs it and checks it; `shared` are the file's shared
  // sections.
  void run(const Run& run, const std::vector<Section>& shared, const fs::path& dir);

 private:
  // The files to be left unchanged, with what they held before the run (nullopt: no file).
  using Before = std::vector<std::pair<const Section*, std::optional<std::string>>>;

  static void edit_state(const fs::path& file, const std::vector<CellLine>& edits);

  // ---- the comparisons (case_compare.cpp) ----
  void fail(int line, const std::string& what);
  void check_status(const Section* status, const RunResult& got);
  void check_stdout(const Section* stdout_section, const RunResult& got);
  void check_unchanged(const Before& before, const fs::path& dir);
  // One expectation: a file's content, a missing file, or state cells.
  void check(const Section& s, const fs::path& dir);

  std::string taxsuite_;
  fs::path case_file_;
  const Run* run_ = nullptr;
  int failures_ = 0;
};

// Every run of the case file, each in its own folder below `work`; 0 when all pass, 1 otherwise.
int check_case(const std::string& taxsuite, const fs::path& case_file, const fs::path& work);

}  // namespace case_driver
