/*
 * Rebuilds the list in two steps: the directory listing fixes the row count and the table size,
 * then each listed file is opened for its client's name. The ID comes from the file name alone,
 * and its last character decides how the file is read. All the files use number 99, so one is
 * closed before the next is opened.
 */
#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/rt_error.h"
#include "platform/strings.h"
#include "transfer/client_directory/client_directory.h"
#include "transfer/paths/paths.h"

namespace ts {
namespace {

constexpr int kFile = 99;
constexpr std::size_t kNameRecord = 60;  // a type "N" client file's record length
constexpr char kNameEnd = static_cast<char>(251);

// The client name a file holds; none for an empty file.
std::optional<std::string> client_name(const std::string& path, char type) {
  return about_file(path, [&]() -> std::optional<std::string> {
    std::string name;
    if (type == 'N') {
      dos().open(path, FileMode::random, kFile, kNameRecord);
      if (dos().lof(kFile) > 0) {
        dos().get(kFile, 1);
        name = TRIM(dos().record_buffer(kFile));
      }
    } else {
      dos().open(path, FileMode::input, kFile);
      if (dos().lof(kFile) > 0) name = TRIM(dos().input_item(kFile));
    }
    // The length is taken before the close, while number 99 still stands for this file.
    const bool empty = dos().lof(kFile) == 0;
    dos().close(kFile);
    if (empty) return std::nullopt;
    const std::size_t end = name.find(kNameEnd);
    return end == std::string::npos ? name : name.substr(0, end);
  });
}

}  // namespace

void FINDCLIB(ClientList& list, std::int16_t& count, std::string_view dir,
              std::string_view prefix) {
  const std::string folder = DIRFMT(dir);
  const std::vector<std::string> names =
      FLIST(folder + std::string(prefix) + "??????.QRX", kAttrAnyFile);
  if (names.size() > static_cast<std::size_t>(INT16_MAX))
    raise_error(6, "more client files than a count holds");
  count = static_cast<std::int16_t>(names.size());
  if (count == 0) return;
  // A caller's table with fewer rows than files grows to hold them.
  if (!list.allocated() || list.ubound(1) < count || list.ubound(2) < 3) {
    // The larger bound wins: 80 files and a table to row 50 give rows 0 to 80, while a table to
    // row 200 keeps its 200.
    const std::int64_t rows =
        list.allocated() ? std::max<std::int64_t>(list.ubound(1), count) : count;
    list.redim_preserve(Bounds(0, rows), Bounds(0, 3));
  }

  for (std::int16_t i = 1; i <= count; ++i) {
    const std::string& file = names[static_cast<std::size_t>(i - 1)];
    std::string id = file.substr(0, file.find('.'));
    std::erase(id, ' ');
    list(i, 1) = id;
    // ID "95ABCDEN" gives type N; an empty ID has no last character to take, so a blank stands in.
    const char type = id.empty() ? ' ' : UCASE(id.substr(id.size() - 1))[0];
    if (auto name = client_name(folder + TRIM(file), type)) list(i, 2) = std::move(*name);
  }
}

}  // namespace ts
