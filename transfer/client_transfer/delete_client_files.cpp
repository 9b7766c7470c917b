#include "platform/file_services.h"
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"
#include "transfer/transfer_check/transfer_check.h"

namespace ts {

void delete_client_files(std::string_view to_dir, std::string_view id) {
  if (!valid_client_id(id)) return;
  const std::string upper_id = UCASE(id);
  for (const std::string& listed : FLIST(concat({to_dir, "*.*"}))) {
    const std::string name = RTRIM(listed);
    const std::string upper = UCASE(name);
    if (!upper.starts_with(upper_id)) continue;
    const std::string_view rest = std::string_view(upper).substr(upper_id.size());
    // Only the name itself or the name with one extension: never another client's longer name.
    const bool own = rest.empty() || (rest.size() >= 2 && rest.front() == '.' &&
                                      rest.find_first_of(".\\/:", 1) == std::string_view::npos);
    if (own) FILEDELETE(concat({to_dir, name}));
  }
}

}  // namespace ts
