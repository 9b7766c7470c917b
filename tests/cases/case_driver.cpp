// Runs one whole-program case (tests/cases/README.md): sets up a folder, runs `taxsuite` in it,
// and compares the exit status, the standard output, files and state cells with the case.
//
//   case_driver TAXSUITE CASE_FILE WORK_DIR
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json.h"

namespace {

namespace fs = std::filesystem;

// Drives one test case from text to verdict. The case text is cut into sections, and `check` walks
// them twice: the first pass empties the work folder and lays out the input files, state and
// arguments, the second compares what the program left behind. Between the passes `run` starts the
// program once in that folder and captures its standard output and exit status. Mismatches are
// printed and counted, while a malformed case throws and ends in `main`, so a failed comparison
// gives exit status 1 and a broken case 2.
struct Section {
  std::string kind;  // "args", "state", "file", "expect-file", ...
  std::string arg;   // the name after the kind
  std::vector<std::string> lines;
  // Counted from 1, the line of the "== " header; failure messages point there.
  int line_no = 0;
};

// `ok` tells whether the file could be opened; if not, the result is an empty string, so callers
// must test `ok` to tell a missing file from an empty one. Binary mode keeps CR LF intact for the
// byte comparisons.
std::string read_all(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<Section> parse_case(const std::string& text) {
  std::vector<Section> sections;
  std::istringstream in(text);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    // Dropping the CR lets a case file have either line ending; the endings of the files it
    // describes come from the section kind instead.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("== ")) {
      Section s;
      std::string head = line.substr(3);
      std::size_t sp = head.find(' ');
      s.kind = head.substr(0, sp);
      // Everything after the first blank is the argument, so "== file A B.TXT" has kind "file" and
      // the name "A B.TXT".
      if (sp != std::string::npos) s.arg = head.substr(sp + 1);
      s.line_no = no;
      sections.push_back(std::move(s));
    } else if (!sections.empty()) {
      sections.back().lines.push_back(line);
    } else if (!line.empty() && line[0] != '#') {
      throw std::runtime_error("line " + std::to_string(no) + ": text before the first section");
    }
  }
  // Blank lines at the end of a section separate sections; they are not part of it.
  for (Section& s : sections) {
    while (!s.lines.empty() && s.lines.back().empty()) s.lines.pop_back();
  }
  return sections;
}

// Splits a command line: blanks separate words; '...' and "..." quote; \ escapes one character.
std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // Kept apart from `word` being empty, so that a quoted empty argument still counts: a 'b c' ''
  // gives three words, the last one empty.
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

// The end follows the last line too: "a" and "b" with "\n" give "a\nb\n", and no lines give an
// empty string.
std::string join(const std::vector<std::string>& lines, std::string_view end) {
  std::string out;
  for (const std::string& l : lines) {
    out += l;
    out += end;
  }
  return out;
}

std::string from_hex(const std::vector<std::string>& lines) {
  std::string digits;
  for (const std::string& l : lines) {
    for (char c : l) {
      // Blanks and line breaks may fall anywhere, even between the two digits of a byte; "0D 0A"
      // becomes two bytes.
      if (c != ' ' && c != '\t') digits += c;
    }
  }
  if (digits.size() % 2) throw std::runtime_error("odd number of hex digits");
  std::string out;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return out;
}

// The content of a file section by its kind's suffix: CR LF lines, LF lines, or hex bytes.
std::string content_of(const Section& s, const std::string& base) {
  if (s.kind == base) return join(s.lines, "\r\n");
  if (s.kind == base + "-lf") return join(s.lines, "\n");
  if (s.kind == base + "-hex") return from_hex(s.lines);
  throw std::runtime_error("unknown section " + s.kind);
}

// A path of the case: relative, without "..", inside the work folder.
fs::path inside(const fs::path& work, const std::string& name) {
  fs::path rel(name);
  // An absolute name must be refused here, because joining it with `work` would discard `work`
  // altogether.
  if (name.empty() || rel.is_absolute()) throw std::runtime_error("bad file name " + name);
  // Compared part by part, so "a/../b" is refused while a name such as "a..b" passes.
  for (const auto& part : rel) {
    if (part == "..") throw std::runtime_error("bad file name " + name);
  }
  return work / rel;
}

struct RunResult {
  int status = -1;
  std::string out;
};

// `program` should be an absolute path, since the child changes folder before it executes it.
// Standard error is not captured and goes where the driver's own goes.
RunResult run(const std::string& program, const std::vector<std::string>& args,
              const fs::path& work) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(pipefd[1], 1);
    ::close(pipefd[0]);
    ::close(pipefd[1]);
    // `_exit` leaves without flushing the stdio buffers copied from the parent. A failed folder
    // change or exec shows up as exit status 127.
    if (::chdir(work.c_str()) != 0) ::_exit(127);
    std::FILE* null_in = std::freopen("/dev/null", "r", stdin);
    (void)null_in;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // `execv` finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipefd[1]);
  RunResult result;
  char buf[4096];
  for (;;) {
    // The output is drained before the wait; waiting first could hang once the child fills the
    // pipe and blocks. The read ends when no process holds the write end, which is why the parent
    // closes its own copy.
    ssize_t n = ::read(pipefd[0], buf, sizeof buf);
    if (n <= 0) break;
    result.out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(pipefd[0]);
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  // A program killed by signal 9 is reported as 137, so a case can expect it like any other
  // status.
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return result;
}

// A state cell: MEMBER, MEMBER(i), MEMBER(i,j,k), MEMBER(i).FIELD, MEMBER.FIELD ... in the
// written state; nullptr when the file leaves it at its default.
const ts::json::Value* find_cell(const ts::json::Value& root, const std::string& path) {
  const ts::json::Value* v = &root;
  std::size_t i = 0;
  auto name_end = [&](std::size_t from) {
    std::size_t e = from;
    while (e < path.size() && path[e] != '(' && path[e] != '.') ++e;
    return e;
  };
  std::size_t e = name_end(0);
  v = v->find(path.substr(0, e));
  i = e;
  // Each step descends one object: "A(1, 2).B" looks up "A", then "1,2", then "B". A missing key,
  // or a value that is not an object, ends the walk with null.
  while (v && i < path.size()) {
    if (path[i] == '(') {
      std::size_t close = path.find(')', i);
      if (close == std::string::npos) throw std::runtime_error("bad cell " + path);
      std::string index = path.substr(i + 1, close - i - 1);
      // Index keys are looked up without blanks, so a case may write "(1, 2)" or "(1,2)".
      index.erase(std::remove(index.begin(), index.end(), ' '), index.end());
      v = v->is_object() ? v->find(index) : nullptr;
      i = close + 1;
    } else {
      std::size_t end = name_end(i + 1);
      v = v->is_object() ? v->find(path.substr(i + 1, end - i - 1)) : nullptr;
      i = end;
    }
  }
  return v;
}

int check(const std::string& taxsuite, const fs::path& case_file, const fs::path& work) {
  bool ok = false;
  std::string text = read_all(case_file, ok);
  if (!ok) throw std::runtime_error("cannot read " + case_file.string());
  std::vector<Section> sections = parse_case(text);

  // Whatever the work folder held is deleted, so nothing from an earlier run can satisfy an
  // expectation.
  fs::remove_all(work);
  fs::create_directories(work);
  std::vector<std::string> args;
  std::optional<int> want_status;
  bool have_args = false;
  // Expectation sections are passed over here; the second loop handles them and rejects unknown
  // kinds.
  for (const Section& s : sections) {
    if (s.kind == "args") {
      // Arguments may be spread over several lines, which are joined by blanks before splitting.
      args = split_words(join(s.lines, " "));
      have_args = true;
    } else if (s.kind == "state") {
      std::ofstream(work / "STATE.json", std::ios::binary) << join(s.lines, "\n");
    } else if (s.kind.starts_with("file")) {
      fs::path target = inside(work, s.arg);
      fs::create_directories(target.parent_path());
      std::ofstream(target, std::ios::binary) << content_of(s, "file");
    } else if (s.kind == "status") {
      // An empty status section is turned into "x", which `stoi` rejects, so it counts as a
      // malformed case rather than as 0.
      want_status = std::stoi(s.lines.empty() ? "x" : s.lines.front());
    }
  }
  if (!have_args) throw std::runtime_error("the case has no \"== args\" section");

  RunResult got = run(taxsuite, args, work);
  int failures = 0;
  // Records a mismatch and carries on, so one run can report several differences.
  auto fail = [&](const Section* s, const std::string& what) {
    ++failures;
    std::cerr << case_file.string();
    if (s) std::cerr << ":" << s->line_no;
    std::cerr << ": " << what << "\n";
  };
  // Without a status section the program is expected to exit with 0.
  if (got.status != want_status.value_or(0)) {
    fail(nullptr, "exit status " + std::to_string(got.status) + ", expected " +
                      std::to_string(want_status.value_or(0)));
  }
  for (const Section& s : sections) {
    if (s.kind == "stdout") {
      std::string want = join(s.lines, "\n");
      if (got.out != want)
        fail(&s, "standard output differs:\n--- expected\n" + want + "--- got\n" + got.out + "---");
    } else if (s.kind.starts_with("expect-file")) {
      std::string want = content_of(s, "expect-file");
      bool exists = false;
      std::string have = read_all(inside(work, s.arg), exists);
      if (!exists) {
        fail(&s, "no file " + s.arg);
      } else if (have != want) {
        fail(&s,
             "file " + s.arg + " differs:\n--- expected\n" + want + "\n--- got\n" + have + "\n---");
      }
    } else if (s.kind == "expect-missing") {
      if (fs::exists(inside(work, s.arg))) fail(&s, "file " + s.arg + " exists");
    } else if (s.kind == "expect-state") {
      bool exists = false;
      // The section's argument may name another state file in the work folder.
      std::string state_text = read_all(work / (s.arg.empty() ? "STATE.json" : s.arg), exists);
      if (!exists) {
        fail(&s, "no state file");
        continue;
      }
      ts::json::Value root = ts::json::parse(state_text);
      for (const std::string& line : s.lines) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t eq = line.find(" = ");
        if (eq == std::string::npos) throw std::runtime_error("expected \"CELL = VALUE\": " + line);
        std::string cell = line.substr(0, eq);
        std::string want = line.substr(eq + 3);
        const ts::json::Value* have = find_cell(root, cell);
        // "-" asks for the cell to be absent from the file; any written value fails.
        if (want == "-") {
          if (have) fail(&s, cell + " is " + ts::json::write(*have) + ", expected the default");
        } else if (!have) {
          // This branch must come before the comparison, which dereferences `have`.
          fail(&s, cell + " is at its default, expected " + want);
        } else if (!(*have == ts::json::parse(want))) {
          fail(&s, cell + " is " + ts::json::write(*have) + "expected " + want);
        }
      }
    } else if (s.kind != "args" && s.kind != "state" && s.kind != "status" &&
               !s.kind.starts_with("file")) {
      throw std::runtime_error("unknown section \"" + s.kind + "\"");
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: case_driver TAXSUITE CASE_FILE WORK_DIR\n";
    return 2;
  }
  try {
    // The paths are made absolute while the driver's own folder is still current.
    return check(fs::absolute(argv[1]).string(), argv[2], fs::absolute(argv[3]));
  } catch (const std::exception& e) {
    std::cerr << argv[2] << ": " << e.what() << "\n";
    return 2;
  }
}
