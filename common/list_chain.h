// Walking the chain of one itemised list through its overflow file, guarded against damage.
//
// The walk starts at the list's first-record number and follows each record's next field (its
// numeric value rounded to the nearest whole number) until a next field of 0. A first-record
// number of 0 or less is an empty list. A damaged chain never hangs the walk or reads garbage:
// a reference below 1 or beyond the file's record count (or the largest long integer), a record
// met a second time, or more steps than the file has records end the walk as `broken`, and the
// entries not reached count as absent. Callers report a broken chain with `LISTREFERR`
// (list_walk.h).
#pragma once

#include <cstdint>
#include <functional>

#include "common/list_files.h"

namespace ts {

enum class ChainEnd {
  empty,    // the first-record number is 0 or less
  end,      // a next field of 0 was reached
  stopped,  // the visitor asked to stop
  broken,   // a bad reference or a loop; the walk stopped before it
};

struct ChainWalk {
  ChainEnd end = ChainEnd::empty;
  std::int32_t last = 0;  // the last record visited (0 when none)
  OVFREC last_record;     // its image as the visitor left it
};

// Reads record r (1 to count) of the overflow file.
using RecordReader = std::function<OVFREC(std::int32_t record)>;
// Called for each entry in chain order; may change the image; returns false to stop the walk.
using EntryVisitor = std::function<bool(std::int32_t record, OVFREC& entry)>;

ChainWalk walk_chain(std::int32_t first, std::int64_t count, const RecordReader& read,
                     const EntryVisitor& visit);

}  // namespace ts
