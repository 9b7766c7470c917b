// An itemised-list overflow file opened for random access with 150-byte records on a free file
// number for the life of the object (closed again when it goes, also on a run-time error), and
// the guarded walk of one list's chain through it.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/list_chain.h"
#include "common/list_files.h"
#include "common/scoped_file.h"

namespace ts {

class OverflowFile {
 public:
  // A missing file is created empty, as a random open does.
  explicit OverflowFile(std::string_view name);

  int number() const { return file_.number(); }
  std::int64_t length() const;
  std::int64_t count() const { return ovf_record_count(length()); }
  OVFREC read(std::int32_t record) const;
  void write(std::int32_t record, const OVFREC& entry);

  // Walks list `list` from `first`. A broken chain is reported with the "List Reference Error"
  // box (unless `report` is false); the entries not reached are absent.
  ChainWalk walk(int list, std::int32_t first, const EntryVisitor& visit, bool report = true);

  void close() { file_.close(); }

 private:
  ScopedFile file_;
};

// The four-line box of a bad list reference: "List Reference Error", "Invalid record numbers for
// list " and the list number in STR form, "Please exit return and try again.  ", "Press any key
// to continue"; in the reverse attribute, waiting for a key.
void LISTREFERR(std::int32_t list);

}  // namespace ts
