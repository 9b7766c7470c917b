// The shared state block in the state file.
//
// One JSON object keyed by member name, in the block's order (the state file keeps the order of
// the file it read, platform/state_file.h), holding only members that differ
// from a fresh block:
// - integers are numbers; texts are strings (fixed-width texts without their trailing blanks,
//   which the width restores); amounts are strings of decimal text ("1234.5", "-12"; numbers are
//   accepted on input);
// - an array is an object keyed by index ("7", or "i,j,k"), holding only entries that differ from
//   the default; "bounds" ([lo, hi], or one pair per dimension; null for an erased array) is
//   written when the bounds differ from the fresh block's, and then every other entry's default
//   is the blank or zero that re-sizing gives;
// - a record is an object keyed by field name, holding only fields that differ from zero or
//   blank.
// Members the block does not know are carried through unchanged after the known ones. A member
// of the wrong type, an index outside the bounds or an unknown record field is a StateError that
// names the member. So is "bounds" that gives an array more than kMaxStateArrayElements
// elements, or that would take the arrays one file re-sizes past kMaxStateArrayBytes together:
// every real return fits in them many times over (no array of one holds more than a few
// thousand elements), and a file made elsewhere cannot make a run take gigabytes.
#pragma once

#include "common/state_block.h"
#include "platform/json.h"
#include "platform/state_file.h"

namespace ts {

inline constexpr std::size_t kMaxStateArrayElements = 65'536;
inline constexpr std::size_t kMaxStateArrayBytes = std::size_t{64} << 20;

json::Value state_to_json(const StateBlock& block);
// Loads into a fresh block; `block` is left fresh when the object is unusable.
void state_from_json(const json::Value& object, StateBlock& block);

// The process-wide block as the runner keeps it in the state file.
class StateBlockStore : public StateStore {
 public:
  void clear() override;
  void load(const json::Value& object) override;
  json::Value save() const override;
};

}  // namespace ts
