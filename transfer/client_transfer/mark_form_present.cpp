/*
 * Stores the one-byte mark 251 in a form's FSMARK, which XFERSAVE later writes out.
 */
#include "common/state_block.h"
#include "transfer/client_transfer/client_transfer.h"

namespace ts {

void mark_form_present(std::int16_t form) {
  static constexpr char kPresent = static_cast<char>(251);
  state().FORMSLTAB(form).FSMARK = std::string_view(&kPresent, 1);
}

}  // namespace ts
