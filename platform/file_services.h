// File services of the run time and the helper library, by name: existence and size, delete,
// KILL, rename, copy keeping date and time, counts and lists of names by pattern, directories,
// line counts, drives. Names are DOS paths resolved through dos() (dos.h). Services that the
// helper library reports by status return the run-time error number (0 for success) instead of
// raising it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/staged_save.h"

namespace ts {

// DOS file attributes, as the directory search reports and selects them.
inline constexpr unsigned kAttrReadOnly = 0x01;
inline constexpr unsigned kAttrHidden = 0x02;  // host names beginning with "."
inline constexpr unsigned kAttrSystem = 0x04;
inline constexpr unsigned kAttrDirectory = 0x10;
inline constexpr unsigned kAttrArchive = 0x20;
inline constexpr unsigned kAttrAnyFile = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

// The run time's free string space, a fixed figure: callers that page or buffer by it compare
// file sizes with it.
inline constexpr std::int32_t kFreeStringSpace = 61440;
inline std::int32_t free_string_space() {
  return kFreeStringSpace;
}

// The run-time file-existence test: true for an existing file (not a directory, not a device).
bool file_exists(std::string_view name);
// Size in bytes of the first file matching name (wildcards allowed); -1 when none matches.
std::int64_t FILESIZE(std::string_view name);
// Quiet delete of one file: a missing file, an empty name or a refusal only show in the status.
int FILEDELETE(std::string_view name);
// KILL: deletes every file matching the pattern; 53 when none matches, 55 for an open file.
void kill_files(std::string_view pattern);
// NAME old AS new: 53 when old is missing, 58 when new exists, 74 across drives, 55 when open.
void rename_file(std::string_view from, std::string_view to);
// Rename that replaces an existing target in one step (safe saves).
void replace_file(std::string_view from, std::string_view to);
// Staged saves (staged_save.h) of a DOS name: `write_beside` writes `bytes` to a new file of
// its own beside `name` and forces it onto the disk (unless `force` is false: a batch of saves
// forces it later), with the checks and errors of an OPEN FOR OUTPUT of `name`; faults injected
// for the DOS name `fault_name` (such as "X.$CL") apply to it; nothing is left behind on
// failure. `replace_target` makes those checks again before a rename and gives the host file.
StagedTemp write_beside(std::string_view name, std::string_view fault_name, std::string_view bytes,
                        bool force = true);
std::filesystem::path replace_target(std::string_view name, std::string_view fault_name);
// Copy keeping the date and time of the source; an existing target is overwritten.
int FCOPY(std::string_view from, std::string_view to);

// Number and names of the entries matching a pattern ("C:\DATA\*.??T"). Ordinary files always
// match; hidden, system and directory entries only when the attribute mask names them. Names
// come sorted, blank-padded to 12 characters (longer host names are kept whole).
int FCOUNT(std::string_view pattern, unsigned attributes = 0);
std::vector<std::string> FLIST(std::string_view pattern, unsigned attributes = 0);
// Names of the subdirectories matching a pattern ("C:\TAX\*.*"), sorted, without padding, none
// beginning with ".".
std::vector<std::string> subdirectory_list(std::string_view pattern);

bool dir_exists(std::string_view path);
// Make a directory: 75 when it exists, 76 when its parent does not (status).
int make_directory(std::string_view path);
// CHDIR: the current directory of the path's drive; 76 when it is not a directory.
void change_dir(std::string_view path);

// Number of lines of a text file (a last line without a line end counts); -1 when missing.
std::int32_t line_count(std::string_view name);

char current_drive();
std::string current_dir(char drive = 0);  // "\" or "\DIR\SUB"
// Makes a drive current; false, and nothing changed, when the drive does not exist.
bool select_drive(char letter);
// Whether a drive can be made current: selects it and selects the previous drive again.
bool probe_drive(char letter);
bool drive_known(char letter);
std::string known_drives();  // the drive table: mapped letters in order
char last_drive();           // the letter of the last drive, 0 when none

}  // namespace ts
