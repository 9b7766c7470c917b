// The path check of the exempt-organisation calculations, which the prior-year transfer uses on
// the directories the user types.
#pragma once

#include <cstdint>
#include <string>

namespace ts {

// PATHOK: -1 when `path` names an existing directory whose names each fit the 8 characters of a
// short name (measured between the backslashes, the last name up to the end), else 0.
// - An empty or all-blank text is accepted.
// - "X:" or "X:\" (an upper-case drive letter) is accepted exactly when the drive can be made
//   current; the current drive is restored afterwards and no directory test is made.
// - A path ending in "\" is tested without it, and `path` is given back shortened (trimmed of
//   blanks too); any other path is left as the caller wrote it.
// - A name written with an extension ("LONGNAME.DIR", 12 characters) is too long.
std::int16_t PATHOK(std::string& path);

}  // namespace ts
