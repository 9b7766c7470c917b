// The line-wise reading and the whole-or-nothing writing of letter files.
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

// The temporary name beside a file: its extension replaced by "$$L".
std::string letter_temporary_name(std::string_view name) {
  const std::size_t folder = name.find_last_of("\\:");
  const std::size_t dot = name.rfind('.');
  const bool has_extension =
      dot != std::string_view::npos && (folder == std::string_view::npos || dot > folder);
  return std::string(has_extension ? name.substr(0, dot) : name) + ".$$L";
}

std::string fixed_width(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// The lines of a text file, at most `limit` (0: all); none when it is missing.
std::vector<std::string> read_letter_lines(std::string_view name, std::size_t limit) {
  std::vector<std::string> lines;
  if (!file_exists(name)) return lines;
  Dos& d = dos();
  const int n = d.free_file();
  d.open(name, FileMode::input, n);
  while (!d.eof(n) && (limit == 0 || lines.size() < limit)) lines.push_back(d.line_input(n));
  d.close(n);
  return lines;
}

// Writes the lines to a temporary file beside `name` and renames it onto `name`.
void write_letter_lines(std::string_view name, const std::vector<std::string>& lines) {
  Dos& d = dos();
  const std::string temp = letter_temporary_name(name);
  const int n = d.free_file();
  d.open(temp, FileMode::output, n);
  for (const std::string& line : lines) d.print_line(n, line);
  d.close(n);
  replace_file(temp, name);
}

}  // namespace ts
