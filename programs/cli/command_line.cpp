/*
 * Turns the program's arguments into a CommandLine, or into an error text when one of them does
 * not fit. The first argument selects the command, and only run goes on to the option loop, where
 * a value with a required form is checked before it is stored. Parsing stops at the first error.
 * Conditions that involve several arguments, such as a missing program name, are tested after the
 * loop because arguments may come in any order.
 */
#include "programs/cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

namespace ts {

namespace {
// The whole text must be used up: "12x" fails because from_chars stops at the x. from_chars
// accepts no leading blank or plus sign.
bool parse_number(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "NN-NN-NNNN" or "NN:NN:NN" with the fields in range.
bool valid_fields(std::string_view text, char sep, const int (&lo)[3], const int (&hi)[3],
                  const int (&width)[3]) {
  std::size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    std::size_t w = static_cast<std::size_t>(width[i]);
    if (pos + w > text.size()) return false;
    int value = 0;
    // Each field needs its full width, so "1-05-1990" fails: its first two characters are "1-",
    // which is not a number.
    if (!parse_number(text.substr(pos, w), value) || value < lo[i] || value > hi[i]) return false;
    pos += w;
    if (i < 2) {
      if (pos >= text.size() || text[pos] != sep) return false;
      ++pos;
    }
  }
  // Text left over after the third field makes the whole value invalid.
  return pos == text.size();
}

bool valid_date(std::string_view d) {
  if (!valid_fields(d, '-', {1, 1, 1980}, {12, 31, 2099}, {2, 2, 4})) return false;
  // The fields can be cut at fixed positions and month can index kDays, because valid_fields has
  // already checked widths and ranges.
  int month = 0, day = 0, year = 0;
  parse_number(d.substr(0, 2), month);
  parse_number(d.substr(3, 2), day);
  parse_number(d.substr(6, 4), year);
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // kDays allows 29 days in February, and the second test takes the 29th away in common years:
  // 02-29-2024 passes, 02-29-2023 does not.
  return day <= kDays[month - 1] && !(month == 2 && day == 29 && !leap);
}

bool valid_time(std::string_view t) {
  return valid_fields(t, ':', {0, 0, 0}, {23, 59, 59}, {2, 2, 2});
}

// "KEY=VALUE" with both sides non-empty.
bool split_pair(std::string_view text, std::string& key, std::string& value) {
  // Splits at the first "=", so the value may hold more of them: "C=a=b" gives "C" and "a=b".
  std::size_t eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0 || eq + 1 == text.size()) return false;
  key = std::string(text.substr(0, eq));
  value = std::string(text.substr(eq + 1));
  return true;
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

CommandLineResult parse_command_line(std::span<const std::string> args) {
  CommandLineResult result;
  CommandLine line;
  // Errors return through here with result.line left unassigned; the other returns assign it and
  // leave error alone.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  if (args.empty()) return fail("no command given");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    line.action = CommandLine::Action::help;
    result.line = line;
    return result;
  }
  if (command == "list") {
    if (args.size() > 1) return fail("list takes no arguments");
    line.action = CommandLine::Action::list;
    result.line = line;
    return result;
  }
  if (command != "run") return fail("unknown command \"" + command + "\"");
  line.action = CommandLine::Action::run;
  // The options that hold one value; the others may be given again for more values.
  static constexpr std::string_view kSingle[] = {"--state",        "--keys",   "--keys-file",
                                                 "--screen",       "--date",   "--time",
                                                 "--screen-attrs", "--screens"};
  std::vector<std::string> given;

  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string arg = args[i];
    // Help wins over whatever follows, but an error in an earlier argument has already returned.
    // After an option that takes its value from the next argument, "--help" is that value.
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::run_help;
      result.line = line;
      return result;
    }
    // A single dash does not make an option: "-x" is taken as the program name.
    if (!arg.starts_with("--")) {
      if (!line.program.empty()) return fail("more than one program named: \"" + arg + "\"");
      line.program = arg;
      continue;
    }
    std::string value;
    std::size_t eq = arg.find('=');
    // With eq > 2 at least one character stands between the dashes and "=", so "--=x" is not split
    // and ends as an unknown option.
    bool inline_value = eq != std::string::npos && eq > 2;
    std::string option = inline_value ? arg.substr(0, eq) : arg;
    static constexpr std::string_view kOptions[] = {
        "--state",     "--drive",  "--lpt",          "--stub",    "--present", "--keys",
        "--keys-file", "--screen", "--screen-attrs", "--screens", "--date",    "--time"};
    // The chain below ends in a plain else for --time, so an option added to this list needs a
    // branch of its own, or its value is checked as a time.
    if (std::find(std::begin(kOptions), std::end(kOptions), option) == std::end(kOptions))
      return fail("unknown option " + option);
    if (std::find(std::begin(kSingle), std::end(kSingle), option) != std::end(kSingle)) {
      // The name is compared without its value, so the forms with "=" and with a separate value
      // count as the same option.
      if (std::find(given.begin(), given.end(), option) != given.end())
        return fail(option + " given more than once");
      given.push_back(option);
    }
    if (inline_value) {
      value = arg.substr(eq + 1);
    } else {
      if (i + 1 >= args.size()) return fail(option + " needs a value");
      // Advancing i keeps the loop from reading the value as an argument of its own; a value may
      // itself begin with "--".
      value = args[++i];
    }
    std::string key, target;
    if (option == "--state") {
      if (value.empty()) return fail("--state needs a file name");
      line.state_file = value;
    } else if (option == "--drive") {
      // The order of the tests matters: split_pair fills key, and its size is known to be 1 before
      // key[0] is read. A lower-case letter is accepted and stored as upper case.
      if (!split_pair(value, key, target) || key.size() != 1 || upper(key[0]) < 'A' ||
          upper(key[0]) > 'Z') {
        return fail("--drive expects L=DIR with a drive letter L");
      }
      line.drives.emplace_back(upper(key[0]), target);
    } else if (option == "--lpt") {
      int port = 0;
      // parse_number sets port before the range is tested, so "4=out" and "x=out" both end in this
      // message.
      if (!split_pair(value, key, target) || !parse_number(key, port) || port < 1 || port > 3) {
        return fail("--lpt expects N=FILE with a port N from 1 to 3");
      }
      line.printers.emplace_back(port, target);
    } else if (option == "--stub") {
      if (!split_pair(value, key, target)) return fail("--stub expects NAME=NEXT");
      line.stubs.emplace_back(key, target);
    } else if (option == "--present") {
      if (value.empty()) return fail("--present needs a program name");
      line.present.push_back(value);
    } else if (option == "--keys") {
      line.keys = value;
    } else if (option == "--keys-file") {
      line.keys_file = value;
    } else if (option == "--screen") {
      line.screen_file = value;
    } else if (option == "--screen-attrs") {
      line.screen_attrs_file = value;
    } else if (option == "--screens") {
      line.screens_dir = value;
    } else if (option == "--date") {
      if (!valid_date(value)) {
        return fail("--date expects a date MM-DD-YYYY of the years 1980 to 2099");
      }
      line.date = value;
    } else {  // --time
      if (!valid_time(value)) return fail("--time expects a time HH:MM:SS");
      line.time = value;
    }
  }
  if (line.keys && line.keys_file) return fail("--keys and --keys-file exclude each other");
  if (line.program.empty()) return fail("run needs a program name");
  result.line = line;
  return result;
}

std::string usage_text() {
  return "usage: taxsuite run PROGRAM [options]   run a program and follow its starts\n"
         "       taxsuite list                    list the programs of the system\n"
         "       taxsuite --help | run --help     this text | the options of run\n"
         "A link to the binary named after a program runs that program: CVORN1 ... is\n"
         "taxsuite run CVORN1 ...\n";
}

std::string run_usage_text() {
  // The limits and formats named here, such as ports 1 to 3, repeat the tests in
  // parse_command_line; change both together.
  return "usage: taxsuite run PROGRAM [options]\n"
         "  --state FILE         shared state block, read at the start and written back\n"
         "                       (default STATE.json; a missing file is a fresh block)\n"
         "  --drive L=DIR        map DOS drive L: to a folder (default C: = current folder)\n"
         "  --lpt N=FILE         printer sink of port N, 1 to 3 (default lptN.out)\n"
         "  --stub NAME=NEXT     when NAME is started, start NEXT instead\n"
         "  --present NAME       declare an outside program installed\n"
         "  --keys TEXT          scripted keys\n"
         "  --keys-file FILE     scripted keys from a file\n"
         "  --screen FILE        final screen as 25 text lines\n"
         "  --screen-attrs FILE  final screen attributes\n"
         "  --screens DIR        a numbered screen dump each time a program waits for a key\n"
         "  --date MM-DD-YYYY    start date of the virtual clock\n"
         "  --time HH:MM:SS      start time of the virtual clock\n"
         "Output: a line \"start NAME\" per program run, then \"next NAME\", \"end\" or\n"
         "\"error N TEXT in PROGRAM\". Exit status: 0 next or end, 1 run-time error or\n"
         "standard output not written, 2 bad command line or state file, or the state\n"
         "file in use by another run, 3 scripted keys ran out, 4 endless chain, 5 the\n"
         "programs ended normally but the state file or a screen file could not be\n"
         "written, 129 SIGHUP, 130 Ctrl-C (SIGINT), 143 SIGTERM: interrupted, the state\n"
         "file left as it was.\n";
}

}  // namespace ts
