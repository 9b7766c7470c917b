#include "platform/file_services.h"
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"
#include "transfer/transfer_check/transfer_check.h"

namespace ts {

void delete_client_files(std::string_view to_dir, std::string_view id) {
  if (!valid_client_id(id)) return;
  // The pattern lists the name itself and the name with one extension, in either case, and never
  // another client's longer name: only this client's files are looked at, however many others
  // the folder holds.
  for (const std::string& listed : FLIST(concat({to_dir, id, ".*"})))
    FILEDELETE(concat({to_dir, RTRIM(listed)}));
}

}  // namespace ts
