#include "common/scoped_file.h"

#include "platform/rt_error.h"

namespace ts {

ScopedFile::ScopedFile(std::string_view name, FileMode mode, std::size_t record_length) {
  const int number = dos().free_file();
  dos().open(name, mode, number, record_length);
  number_ = number;
}

ScopedFile::~ScopedFile() {
  try {
    close();
  } catch (const RuntimeError&) {
    // a failing close while an error already leaves the routine: the first error is the one
    // that counts
  }
}

void ScopedFile::close() {
  const int number = number_;
  number_ = 0;
  if (number != 0) dos().close(number);
}

}  // namespace ts
