// What the generators of the benchmark's practice office share: files written whole, DOS text
// lines, fixed-length records and the state file's JSON texts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Writes `bytes` to `path`, making its folder first.
void write_file(const std::filesystem::path& path, std::string_view bytes);

// Lines ended by CR LF.
std::string dos_lines(const std::vector<std::string>& lines);

// `text` left-aligned in `width` characters, cut when longer.
std::string field(std::string_view text, std::size_t width);

// A record of `length` blanks with texts placed at offsets.
std::string record(std::size_t length, const std::map<std::size_t, std::string>& at);

// A number as decimal text, padded on the left with zeros to `width` digits.
std::string zero_padded(long long number, int width);

// A layout file of a typed-variable data file: the record length, the field count, then a type
// letter and an index per field; `fields` pairs each type letter with its index (or width for X).
std::string layout_file(const std::vector<std::pair<char, int>>& fields);

// The record length a layout gives (widths of the typed arrays A to H: 1, 5, 7, 15, 21, 25, 32,
// 73; X its index).
std::size_t layout_length(const std::vector<std::pair<char, int>>& fields);

// A depreciation definition file: the header lines, then the descriptor of every field 0 to
// `last_field`, ten a line: value index, two zeros, width, three zeros and four empty items.
// Fields absent from `widths` are 0 wide; the value index is the field's own number unless
// `value_index` names another, or 0 for every field when `numbered` is false.
std::string depreciation_definition(std::vector<std::string> header, int last_field,
                                    const std::map<int, int>& widths, bool numbered,
                                    const std::map<int, int>& value_index = {});

// One workload's folder: drive C: (`drive`), the state file and the keys file beside it.
struct Workload {
  std::filesystem::path root;
  std::filesystem::path drive() const { return root / "c"; }
  void state(std::string_view json) const;
  void keys(std::string_view text) const;
};

}  // namespace bench
