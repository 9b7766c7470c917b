// Files saved together without tearing: each is written in full under a temporary file of its
// own in its own folder (hidden, never shared with a save running at the same time), and only
// when all are written are they renamed into place, in the order they were staged (so the last
// staged file, a stamp that vouches for the others, is the last to change). A failure raises the
// run time's error; the temporary files are deleted and the files already in place stay as they
// were.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

// The DOS name that stands for a file's temporary file (injected faults name it): its
// extension's first two characters after "$" ("X.CLC" -> "X.$CL"), or ".$$$" for a name without
// extension.
std::string staging_name(std::string_view name);

class StagedFiles {
 public:
  StagedFiles() = default;
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;
  ~StagedFiles();

  // Writes `bytes` to a new temporary file beside the file.
  void stage(std::string_view name, std::string_view bytes);
  // Renames every staged file into place, in staging order.
  void commit();

 private:
  struct Entry {
    std::string name;
    std::string fault_name;
    std::filesystem::path temp;
  };
  std::vector<Entry> staged_;
};

}  // namespace ts
