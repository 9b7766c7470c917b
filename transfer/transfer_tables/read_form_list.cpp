/*
 * Sizes FORMSLTAB by the count that follows the first line of the form list; the forms themselves
 * are not read. A count of 0 or less leaves just element 0.
 */
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "transfer/transfer_tables/transfer_tables.h"

namespace ts {

void read_form_list(char type) {
  Dos& d = dos();
  const std::string name = std::string(1, type) + "00FRMSL.dat";
  const int number = d.free_file();
  about_file(name, [&] {
    d.open(name, FileMode::input, number);
    d.line_input(number);
    const std::int16_t forms = CINT(d.input_number(number));
    d.input_item(number);
    d.close(number);
    state().FORMSLTAB.redim(Bounds(0, std::max<std::int16_t>(forms, 0)));
  });
}

}  // namespace ts
