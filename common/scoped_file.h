// A file opened on a free file number for the life of the object: closed again when the object
// goes, also when a run-time error leaves the routine that opened it.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/dos.h"

namespace ts {

class ScopedFile {
 public:
  ScopedFile(std::string_view name, FileMode mode, std::size_t record_length = 0);
  ~ScopedFile();
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;

  int number() const { return number_; }
  void close();  // closes now; the destructor then has nothing to do

 private:
  int number_ = 0;
};

}  // namespace ts
