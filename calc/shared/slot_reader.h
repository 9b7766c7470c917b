// The copies of one multi-copy form: the records of a typed-variable data file, read one by one
// into the typed arrays through the slot's layout. The procedures that count or divide over the
// copies (CALCTDF, SVORN11) read them through it.
#pragma once

#include <cstdint>

namespace ts {

class SlotReader {
 public:
  // Makes `slot` the current slot, loads its layout and opens its data file (the caller has
  // tested that the file exists). The layout's errors are the typed-variable store's.
  explicit SlotReader(std::int16_t slot);
  SlotReader(const SlotReader&) = delete;
  SlotReader& operator=(const SlotReader&) = delete;
  // Puts the caller's FILESLOT back; the data file stays as it is unless close() ran.
  ~SlotReader();

  // Whole records in the data file: its length divided by the record length; a part record at
  // the end is not counted.
  std::int32_t count() const;
  // Reads record k (1 to count()) and unpacks it into the typed arrays.
  void read(std::int32_t record);
  // Closes the slot's data file (an empty one is deleted) and puts FILESLOT back.
  void close();

 private:
  std::int16_t slot_;
  std::int16_t kept_slot_;
};

// True when the data file that slot's row of the file table names exists.
bool slot_data_exists(std::int16_t slot);

}  // namespace ts
