// DOS names and paths: cleaning a name as the Parts hand it over, device names, and the
// parsing and folding of "C:\DIR\NAME.EXT" paths. Pure text work; the host side is drives.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts {

// A name as the programs pass it, blanks around it and NULs after it removed (members such as
// FTDATA are fixed-width texts). A NUL inside the name stays: the name check refuses it (64).
std::string clean_dos_name(std::string_view name);

// Upper case of the ASCII letters; other bytes unchanged (names compare without regard to case).
std::string dos_upper(std::string_view text);
bool dos_name_equal(std::string_view a, std::string_view b);

// Device names. LPT1-LPT3 and PRN (LPT1) are printer ports, also written "LPTn:" and
// "LPTn:BIN" and also with an extension or a directory in front, as DOS treats them.
enum class DeviceKind { none, printer, null, console };
struct Device {
  DeviceKind kind = DeviceKind::none;
  int port = 0;  // 1 to 3 for a printer
};
// Classifies a cleaned name; raises 68 for a printer port outside 1-3 and 64 for a name with a
// colon that is neither a drive nor a device.
Device classify_device(std::string_view cleaned);

// A full DOS path: its drive and the components below the root.
struct DosPath {
  char drive = 'C';
  std::vector<std::string> parts;

  std::string text() const;      // "C:\DATA\X.TXT", "C:\" for the root
  std::string dir_text() const;  // "\DATA\X.TXT", "\" for the root
  std::string name() const;      // last component, empty for the root
  DosPath parent() const;
};

// A path as written, before it is folded onto a current directory.
struct ParsedDosPath {
  char drive = 0;         // 0 when no drive was given
  bool absolute = false;  // starts at the root
  std::vector<std::string> parts;
};
// Splits a cleaned path at "\" and "/"; raises 64 for a character that no DOS name may hold
// (controls and "<>|:+,;=[]) and for a name without a base name (".OVF").
// With `allow_wildcards`, "*" and "?" may appear in the last component.
ParsedDosPath parse_dos_path(std::string_view cleaned, bool allow_wildcards = false);
// Folds a parsed path onto a base directory: "." is dropped, ".." goes up but never above the
// root, a trailing "." of a name is dropped ("NAME." is "NAME").
DosPath fold_dos_path(const ParsedDosPath& parsed, const DosPath& base);

// Splits a pattern such as "C:\DATA\*.??T" into its directory part and its last component.
struct DosPattern {
  std::string directory;  // "C:\DATA\", "C:", "" for the current directory
  std::string name;       // "*.??T"
};
DosPattern split_dos_pattern(std::string_view cleaned);

// The name with the extension of its last component replaced by ext (".DP3"; added when the
// component has none); a "." in a folder name stays.
std::string with_extension(std::string_view name, std::string_view ext);

}  // namespace ts
