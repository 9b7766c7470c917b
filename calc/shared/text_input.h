// A sequential text file opened for input on a free file number and closed when the reader goes
// out of scope, however the reading ends: the definition, template and map files the
// calculation programs read item by item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/scoped_file.h"
#include "platform/dos.h"
#include "platform/integers.h"

namespace ts {

class TextInput {
 public:
  // Error 53 when the file does not exist.
  explicit TextInput(std::string_view name) : file_(name, FileMode::input) {}

  // INPUT # of a 16-bit integer (error 6 out of range), of a text item, LINE INPUT #; each is
  // error 62 past the end.
  std::int16_t integer() { return CINT(dos().input_number(file_.number())); }
  std::string item() { return dos().input_item(file_.number()); }
  std::string line() { return dos().line_input(file_.number()); }
  bool at_end() { return dos().eof(file_.number()); }

 private:
  ScopedFile file_;
};

}  // namespace ts
