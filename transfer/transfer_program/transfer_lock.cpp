/*
 * Lets one transfer at a time work in a data folder, by way of a lock file next to the selection
 * file. The caller keeps the returned lock for as long as it transfers and stops when it gets
 * none.
 */
#include <string>

#include "common/box_lines.h"
#include "common/errmsg.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/host_file.h"
#include "platform/rt_error.h"
#include "platform/strings.h"
#include "transfer/transfer_program/transfer_program.h"

namespace ts {

std::optional<FileLock> take_transfer_lock() {
  const std::string selection = state().DATAPATH + "client.id";
  // The lock path is built from the host path, so runs whose DATAPATH maps to the same host folder
  // meet at the same lock.
  const std::filesystem::path host = dos().host_path(selection);
  const std::filesystem::path lock_file =
      host.parent_path() / concat({".", host.filename().string(), ".lock"});
  std::optional<FileLock> lock;
  std::string error;
  int err = 0;
  switch (FileLock::acquire(lock_file, 0666, {}, kTransferLockWait, lock, error, err)) {
    case FileLock::Outcome::taken:
      return lock;
    case FileLock::Outcome::failed:
      about_file(selection, [&] { raise_error(dos_error_from_errno(err), lock_file.string()); });
    case FileLock::Outcome::busy:
      break;
  }
  std::int16_t key = 0;
  ERRMSG(BoxLines{"Another transfer is running", "in this data folder.",
                  "Try again when it has ended.", "Press any key to continue"},
         key, state().REVATTR);
  return std::nullopt;
}

}  // namespace ts
