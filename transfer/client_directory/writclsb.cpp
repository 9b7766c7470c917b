#include <map>
#include <string>
#include <vector>

#include "common/message_line.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/rt_error.h"
#include "platform/staged_save.h"
#include "platform/strings.h"
#include "transfer/client_directory/client_directory.h"

namespace ts {
namespace {

// What the file holds now that the new list does not: its lines of other prefixes, as they
// stand, and the third column of each ID of the list's prefix.
struct OldFile {
  std::vector<std::string> other_lines;
  std::map<std::string, std::string> third_by_id;
};

OldFile read_old_file(std::string_view file, std::string_view prefix) {
  OldFile old;
  if (!file_exists(file)) return old;
  const int number = dos().free_file();
  about_file(file, [&] { dos().open(file, FileMode::input, number); });
  bool first = true;
  while (!dos().eof(number)) {
    const std::string line = dos().line_input(number);
    if (first) {  // the count
      first = false;
      continue;
    }
    if (TRIM(line).empty()) continue;
    if (line.substr(0, 2) != prefix) {
      old.other_lines.push_back(line);
      continue;
    }
    const ClientLine columns = split_client_line(line);
    if (!TRIM(columns.third).empty()) old.third_by_id.emplace(TRIM(columns.id), columns.third);
  }
  dos().close(number);
  return old;
}

}  // namespace

void WRITCLSB(const ClientList& list, std::string_view file, std::int16_t count,
              std::string_view prefix) {
  FLASHMSG(" Writing Directory ");
  const OldFile old = read_old_file(file, prefix);
  std::vector<std::string> lines;
  for (std::int64_t i = 1; i <= count; ++i) {
    const std::string id = TRIM(list(i, 1));
    std::string third = TRIM(list(i, 3));
    if (third.empty()) {
      const auto found = old.third_by_id.find(id);
      if (found != old.third_by_id.end()) third = TRIM(found->second);
    }
    lines.push_back(id + "*" + TRIM(list(i, 2)) + "*" + third);
  }
  lines.insert(lines.end(), old.other_lines.begin(), old.other_lines.end());

  if (lines.empty()) {
    // A quiet delete of that one name (no pattern); a missing file is what was wanted.
    if (const int error = FILEDELETE(file); error != 0 && error != 53)
      about_file(file, [&] { raise_error(error); });
  } else {
    std::string bytes = std::to_string(lines.size()) + "\r\n";
    for (const std::string& line : lines) bytes += line + "\r\n";
    StagedFiles save;
    save.stage(file, bytes);
    save.commit();
  }
  FIXLINE();
}

}  // namespace ts
