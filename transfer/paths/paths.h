// The transfer program's path routines: joining a directory and a file name, the full path of
// what the user typed, and the pop-up list of a directory's subdirectories.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

// DIRFMT: path when it ends in "\", else path + "\" ("\" for an empty path).
std::string DIRFMT(std::string_view path);

// FULLPATH: the full drive-and-directory path of what the user typed: PATHSTR for an empty or
// blank text; drive + ":" + path for a path from the root; a path with a drive as it stands;
// otherwise the current drive and directory, "\" and the path (one "\" at the root).
std::string FULLPATH(std::string_view path);

// The suite's program directories that the directory list leaves out (compared exactly, without
// blanks). A setting: none unless the environment variable TAXSUITE_PROGRAM_DIRS names them,
// separated by ";" (at most seven are kept); a test or a program may set them.
const std::vector<std::string>& program_directories();
void set_program_directories(std::vector<std::string> names);

// VIEWDIR: the subdirectories of `path` in a double-framed list of `rows` rows (0: 10) from
// screen row `top` (0: 5) at column `col` (0: 33), highlighted in hi_attr, the rest and the frame
// in lo_attr; the defaults are written back. An empty path becomes the current directory of the
// current drive. Up, Down, PgUp and PgDn (13 entries) move the highlight, a letter or digit goes
// to the next entry beginning with it (wrapping once), Enter chooses (key 13, name :=
// DIRFMT(path) + the entry), Esc leaves (key 27). `name` on entry is the entry to highlight
// first. Without subdirectories the " No Directories " box shows with a beep for up to three
// seconds or a key, and key and name stay as they were. Neither the screen nor the message row
// is restored.
void VIEWDIR(int& rows, int hi_attr, int lo_attr, std::string& path, int& top, int& col, int& key,
             std::string& name);

}  // namespace ts
