/*
 * Text work on DOS names: trims padding, recognises devices, splits a path into components and
 * folds these onto a base directory. A raw name goes through clean_dos_name first, because the
 * functions that take `cleaned` do not trim. parse_dos_path checks the characters but leaves "."
 * and ".." among the parts; fold_dos_path resolves those without checking characters again, so it
 * relies on the parse. No state is kept and the disk is not touched; a refused name leaves through
 * raise_error.
 */
#include "platform/dos_path.h"

#include <algorithm>

#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {
bool is_separator(char c) {
  return c == '\\' || c == '/';
}

bool is_drive_prefix(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' &&
         ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The drive prefix goes first, or classify_device would take its colon for a device's: "C:X.TXT"
// gives "X.TXT" and "C:LPT1:" gives "LPT1:".
std::string last_component(std::string_view cleaned) {
  if (is_drive_prefix(cleaned)) cleaned.remove_prefix(2);
  const auto pos = cleaned.find_last_of("\\/");
  if (pos != std::string_view::npos) cleaned.remove_prefix(pos + 1);
  return std::string(cleaned);
}
}  // namespace

std::string clean_dos_name(std::string_view name) {
  // NULs and blanks after the name are padding; a NUL inside it stays, for the name check to
  // refuse (cut there, "AB\0.OVF" and "AB\0.LST" would be one file).
  constexpr std::string_view kPad{" \0", 2};
  const auto last = name.find_last_not_of(kPad);
  if (last == std::string_view::npos) return {};
  name = name.substr(0, last + 1);
  // The search cannot fail, since the text now ends in a character that is neither blank nor NUL.
  // Only blanks go in front: a leading NUL stays and is refused later as a control byte.
  return std::string(name.substr(name.find_first_not_of(' ')));
}

std::string dos_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper(c);
  return out;
}

bool dos_name_equal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

Device classify_device(std::string_view cleaned) {
  // A name holding a control byte is no device: it goes on to the name check, which refuses it.
  if (std::any_of(cleaned.begin(), cleaned.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    return {};
  std::string name = dos_upper(last_component(cleaned));
  bool colon_form = false;
  // "LPT1:BIN" has the tail ":BIN" and leaves "LPT1". The colon is looked for before the dot, so a
  // tail such as ":A.B" is refused whole instead of being cut as an extension.
  if (const auto colon = name.find(':'); colon != std::string::npos) {
    const std::string tail = name.substr(colon);
    if (tail != ":" && tail != ":BIN") raise_error(64, cleaned);
    name.resize(colon);
    colon_form = true;
  } else if (const auto dot = name.find('.'); dot != std::string::npos) {
    name.resize(dot);
  }
  if (name == "PRN") return {DeviceKind::printer, 1};
  if (name == "NUL") return {DeviceKind::null, 0};
  if (name == "CON") return {DeviceKind::console, 0};
  if (name.starts_with("LPT")) {
    const std::string port = name.substr(3);
    if (port == "1" || port == "2" || port == "3") return {DeviceKind::printer, port[0] - '0'};
    // "LPT4", "LPT10" and "LPT:" are ports that do not exist, error 68. "LPT" or "LPTX" without a
    // colon falls through and is an ordinary file name.
    if (colon_form || all_digits(port)) raise_error(68, cleaned);
  }
  if (colon_form) raise_error(64, cleaned);
  return {};
}

std::string DosPath::text() const {
  return std::string(1, drive) + ":" + dir_text();
}

std::string DosPath::dir_text() const {
  if (parts.empty()) return "\\";
  std::string out;
  for (const auto& p : parts) out += "\\" + p;
  return out;
}

std::string DosPath::name() const {
  return parts.empty() ? std::string() : parts.back();
}

DosPath DosPath::parent() const {
  DosPath up = *this;
  // The root is its own parent, so a loop that climbs must test for it to end.
  if (!up.parts.empty()) up.parts.pop_back();
  return up;
}

ParsedDosPath parse_dos_path(std::string_view cleaned, bool allow_wildcards) {
  ParsedDosPath out;
  if (is_drive_prefix(cleaned)) {
    out.drive = upper(cleaned[0]);
    cleaned.remove_prefix(2);
  }
  // Tested after the drive is removed: "C:X" is relative to the current directory of C:, "C:\X" is
  // not.
  out.absolute = !cleaned.empty() && is_separator(cleaned.front());
  std::size_t start = 0;
  // Empty components are skipped, so doubled and trailing separators do no harm. For "\DATA\X" (7
  // characters) start runs 0, 1, 6, 8 and the parts are "DATA" and "X".
  while (start <= cleaned.size()) {
    std::size_t end = start;
    while (end < cleaned.size() && !is_separator(cleaned[end])) ++end;
    if (end > start) out.parts.emplace_back(cleaned.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i < out.parts.size(); ++i) {
    const bool last = i + 1 == out.parts.size();
    // A name needs a base before its extension: ".OVF" (a blank base name) is no DOS name;
    // "." and ".." are the directory entries.
    const std::string& part = out.parts[i];
    if (part.front() == '.' && part.find_first_not_of('.') != std::string::npos)
      raise_error(64, cleaned);
    // The characters DOS takes for separators and switches hold no name either.
    constexpr std::string_view kRefused = "\"<>|:+,;=[]";
    for (const char c : part) {
      const auto byte = static_cast<unsigned char>(c);
      const bool wildcard = c == '*' || c == '?';
      if (byte < 0x20 || kRefused.find(c) != std::string_view::npos ||
          (wildcard && !(allow_wildcards && last)))
        raise_error(64, cleaned);
    }
  }
  return out;
}

// The drive of the result is the base's; parsed.drive is not looked at, so the caller must pass a
// base on the parsed drive. With base C:\A\B, "..\X." gives C:\A\X.
DosPath fold_dos_path(const ParsedDosPath& parsed, const DosPath& base) {
  DosPath out = base;
  if (parsed.absolute) out.parts.clear();
  for (const auto& part : parsed.parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (!out.parts.empty()) out.parts.pop_back();
      continue;
    }
    // One character is always kept, so a name of three or more dots shrinks to "." and is dropped
    // by the test below.
    std::string name = part;
    while (name.size() > 1 && name.back() == '.') name.pop_back();
    if (name == ".") continue;
    out.parts.push_back(std::move(name));
  }
  return out;
}

DosPattern split_dos_pattern(std::string_view cleaned) {
  std::size_t cut = 0;
  if (is_drive_prefix(cleaned)) cut = 2;
  const auto sep = cleaned.find_last_of("\\/");
  // The two halves joined give the input back. In "C:*.TXT" there is no separator and the cut
  // stays at 2, after the drive; in "C:\*.TXT" it moves to 3.
  if (sep != std::string_view::npos && sep + 1 > cut) cut = sep + 1;
  return {std::string(cleaned.substr(0, cut)), std::string(cleaned.substr(cut))};
}

std::string with_extension(std::string_view name, std::string_view ext) {
  const std::size_t folder = name.find_last_of("\\/:");
  const std::size_t dot = name.rfind('.');
  // A dot counts only behind the last separator or colon: in "A.B\NAME" the dot is at 1 and the
  // separator at 3, so ext is added to the whole name.
  const bool has_ext =
      dot != std::string_view::npos && (folder == std::string_view::npos || dot > folder);
  return concat({has_ext ? name.substr(0, dot) : name, ext});
}

}  // namespace ts
