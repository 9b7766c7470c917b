#include "common/list_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <vector>

namespace ts {

namespace {

// The record a next field names: 0 for the end of the chain, -1 when it names no record of the
// file.
std::int64_t referenced_record(double value, std::int64_t count) {
  if (!std::isfinite(value)) return -1;
  const double rounded = std::nearbyint(value);  // halves to even, as the run time rounds
  if (rounded == 0) return 0;
  if (rounded < 1 || rounded > static_cast<double>(count)) return -1;
  return static_cast<std::int64_t>(rounded);
}

// The records a walk has visited: a bit each for the first million records (as many as the
// highest one reached), a set for any beyond, so that a huge (sparse) file costs no memory for
// records the chain never reaches.
class SeenRecords {
 public:
  // False when r was seen before.
  bool insert(std::int64_t r) {
    if (r >= kDenseRecords) return sparse_.insert(r).second;
    const auto at = static_cast<std::size_t>(r);
    if (at >= dense_.size()) dense_.resize(at + 1);
    if (dense_[at]) return false;
    dense_[at] = true;
    return true;
  }

 private:
  static constexpr std::int64_t kDenseRecords = std::int64_t{1} << 20;
  std::vector<bool> dense_;
  std::unordered_set<std::int64_t> sparse_;
};

}  // namespace

ChainWalk walk_chain(std::int32_t first, std::int64_t count, const RecordReader& read,
                     const EntryVisitor& visit) {
  ChainWalk walk;
  if (first <= 0) return walk;
  // A record number is a long integer: records past the largest one cannot be named.
  count = std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max());
  if (first > count) {
    walk.end = ChainEnd::broken;
    return walk;
  }
  // Every record is visited at most once, so the walk takes at most `count` steps.
  SeenRecords seen;
  std::int64_t r = first;
  for (;;) {
    if (!seen.insert(r)) {
      walk.end = ChainEnd::broken;
      return walk;
    }
    walk.last = static_cast<std::int32_t>(r);
    walk.last_record = read(walk.last);
    if (!visit(walk.last, walk.last_record)) {
      walk.end = ChainEnd::stopped;
      return walk;
    }
    const std::int64_t next = referenced_record(walk.last_record.next_value(), count);
    if (next == 0) {
      walk.end = ChainEnd::end;
      return walk;
    }
    if (next < 0) {
      walk.end = ChainEnd::broken;
      return walk;
    }
    r = next;
  }
}

}  // namespace ts
