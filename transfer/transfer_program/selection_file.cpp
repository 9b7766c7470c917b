/*
 * Parks column 2 of the client list in a file during the run and brings it back at the end. write
 * moves the column out and leaves it empty in memory, line fetches single rows meanwhile, and
 * read_back refills the list and deletes the file. The exists_ flag ties these to the destructor,
 * which deletes whatever write created and read_back has not yet removed.
 */
#include <filesystem>

#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "transfer/transfer_program/transfer_program.h"

namespace ts {

SelectionFile::SelectionFile() : name_(state().DATAPATH + "client.id") {}

SelectionFile::~SelectionFile() {
  remove();
}

void SelectionFile::remove() noexcept {
  if (!exists_) return;
  try {
    // A write or read broken off by an error can leave the file open, so its numbers are closed
    // before the deletion. Names are compared resolved, since the same file may be open under
    // another spelling.
    for (const OpenFileState& f : dos().snapshot().files)
      if (dos().resolve(f.name).text() == dos().resolve(name_).text()) dos().close(f.number);
    FILEDELETE(name_);
  } catch (...) {  // leaving anyway: nothing more can be done here
  }
  exists_ = false;
}

void SelectionFile::write(ClientList& list) {
  const int number = dos().free_file();
  about_file(name_, [&] {
    dos().open(name_, FileMode::output, number);
    // Set directly after the open, so that a failure further down still gets the file deleted.
    exists_ = true;
    // The names of the clients are nobody else's business.
    std::error_code ec;
    std::filesystem::permissions(
        dos().host_path(name_),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    for (std::int64_t i = 1; i <= list.ubound(1); ++i) {
      dos().print_line(number, list(i, 2));
      list(i, 2).clear();
    }
    dos().close(number);
  });
}

std::string SelectionFile::line(std::int64_t row) {
  const int number = dos().free_file();
  std::string text;
  about_file(name_, [&] {
    dos().open(name_, FileMode::input, number);
    // Reads from the top on each call, so the cost grows with row; a row below 1 gives "".
    for (std::int64_t k = 1; k <= row; ++k) {
      if (dos().eof(number)) {
        text.clear();
        break;
      }
      text = dos().line_input(number);
    }
    dos().close(number);
  });
  return text;
}

void SelectionFile::read_back(ClientList& list) {
  const int number = dos().free_file();
  about_file(name_, [&] {
    dos().open(name_, FileMode::input, number);
    // If the file ends early, the remaining rows keep what they hold, which is empty after write.
    for (std::int64_t i = 1; i <= list.ubound(1) && !dos().eof(number); ++i)
      list(i, 2) = dos().line_input(number);
    dos().close(number);
  });
  remove();
}

}  // namespace ts
