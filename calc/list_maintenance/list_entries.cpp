/*
 * Skips the file walk for automatic entries that a caller repeats. RepeatedListEntries objects
 * form a stack through outer_, with innermost as its top; put_list_entry consults just that top,
 * and without one it goes to load_list_entry on each call.
 */
#include "calc/list_maintenance/list_maintenance.h"

#include "common/list_files.h"
#include "common/state_block.h"

namespace ts {

namespace {

RepeatedListEntries* innermost = nullptr;

}  // namespace

RepeatedListEntries::RepeatedListEntries() : outer_(innermost) {
  innermost = this;
}

// Restores the enclosing object, so these objects must end in reverse order of their creation.
RepeatedListEntries::~RepeatedListEntries() {
  innermost = outer_;
}

void forget_repeated_list_entries() {
  if (innermost != nullptr) innermost->kept_.clear();
}

Amount put_list_entry(int list, std::string_view description, Amount amount) {
  constexpr std::int16_t kDropZero = -1;
  StateBlock& s = state();
  const bool description_list = list >= 1 && list <= kDescriptionLists;
  if (innermost != nullptr && description_list) {
    const LISTENTRY& table = s.LISTTAB(list);
    // The first record and total must still match the table, so a changed table entry forces a new
    // walk.
    for (const RepeatedListEntries::Kept& k : innermost->kept_)
      if (k.list == list && k.base == s.CLIENTBASE && k.description == description &&
          k.amount == amount && k.first == table.LEFIRST && k.total == table.LETOTAL)
        return table.LETOTAL;
  }
  const auto number = static_cast<std::int16_t>(list);
  const ListEntryResult result = load_list_entry(number, description, amount, kDropZero);
  if (innermost != nullptr && description_list) {
    std::vector<RepeatedListEntries::Kept>& kept = innermost->kept_;
    // A change to one list may change what another's walk meets: all are read again.
    if (result.changed || !result.sound) kept.clear();
    // A damaged chain is not kept, so the next call walks it again.
    if (result.sound)
      kept.push_back({s.CLIENTBASE, number, std::string(description), amount,
                      s.LISTTAB(list).LEFIRST, s.LISTTAB(list).LETOTAL});
  }
  return s.LISTTAB(list).LETOTAL;
}

}  // namespace ts
