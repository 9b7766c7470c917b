/*
 * Builds fixed-width and comma-separated text in memory and writes it to disk as whole files.
 * layout_file and depreciation_definition gather lines and end them through dos_lines, while
 * Workload puts its two files directly under root, outside the drive folder, through write_file.
 * The text helpers keep no state between calls.
 */
#include "bench/bench_files.h"

#include <fstream>
#include <stdexcept>

namespace bench {

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps CR LF pairs and single bytes as they are on platforms that translate line
  // ends.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed, so this test after the write covers it too.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string dos_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::string field(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(width, text.size())));
  out.resize(width, ' ');
  return out;
}

std::string record(std::size_t length, const std::map<std::size_t, std::string>& at) {
  std::string r(length, ' ');
  // Each text overwrites as many characters as it has, so the record keeps its length only while
  // offset plus text size stays within it.
  for (const auto& [offset, text] : at) r.replace(offset, text.size(), text);
  return r;
}

std::string zero_padded(long long number, int width) {
  std::string digits = std::to_string(number);
  if (digits.size() < static_cast<std::size_t>(width))
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return digits;
}

namespace {

std::size_t type_width(char type, int index) {
  switch (type) {
    case 'A':
      return 1;
    case 'B':
      return 5;
    case 'C':
      return 7;
    case 'D':
      return 15;
    case 'E':
      return 21;
    case 'F':
      return 25;
    case 'G':
      return 32;
    case 'H':
      return 73;
    default:
      // Any other letter is as wide as its index says: X with 2 takes 2 characters.
      return static_cast<std::size_t>(index);
  }
}

}  // namespace

std::size_t layout_length(const std::vector<std::pair<char, int>>& fields) {
  std::size_t length = 0;
  for (const auto& [type, index] : fields) length += type_width(type, index);
  return length;
}

std::string layout_file(const std::vector<std::pair<char, int>>& fields) {
  std::vector<std::string> lines{std::to_string(layout_length(fields)),
                                 std::to_string(fields.size())};
  for (const auto& [type, index] : fields)
    lines.push_back(std::string(1, type) + "," + std::to_string(index));
  return dos_lines(lines);
}

std::string depreciation_definition(std::vector<std::string> header, int last_field,
                                    const std::map<int, int>& widths, bool numbered,
                                    const std::map<int, int>& value_index) {
  std::string line;
  for (int f = 0; f <= last_field; ++f) {
    const auto w = widths.find(f);
    const auto v = value_index.find(f);
    const int index = !numbered ? 0 : v == value_index.end() ? f : v->second;
    if (!line.empty()) line += ',';
    line += std::to_string(index) + ",0,0," + std::to_string(w == widths.end() ? 0 : w->second) +
            ",0,0,0,,,,";
    // Lines close after fields 9, 19 and so on, and the last field closes a short one: for
    // last_field 187 the final line holds fields 180 to 187.
    if (f % 10 == 9 || f == last_field) {
      header.push_back(line);
      line.clear();
    }
  }
  return dos_lines(header);
}

void Workload::state(std::string_view json) const {
  write_file(root / "STATE.json", json);
}

void Workload::keys(std::string_view text) const {
  write_file(root / "keys.txt", text);
}

}  // namespace bench
