// Form 8271, the tax shelter registration numbers of slot 7, ten flagged entries a copy.
#include "common/name_format.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "loaders1041/activity_forms/activity_forms.h"
#include "platform/dos.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

constexpr std::int16_t kShelterSlot = 7;

// The name, flag and identifying number of an entry of its kind.
struct ShelterValues {
  int name, flag, number;
};

ShelterValues values_of(char kind) {
  if (kind == 'S') return {126, 184, 903};
  if (kind == 'P') return {127, 186, 944};
  return {115, 164, 857};
}

}  // namespace

void form8271_page() {
  if (!slot_file_exists(kShelterSlot)) return;
  StateBlock& s = state();
  const std::int16_t kept_slot = s.FILESLOT;
  const std::int32_t first = (std::int32_t{s.COPYNO} - 1) * 10 + 1;
  int row = 4;
  std::int32_t entries = 0;
  int rows = 0;
  SlotRecords shelters(kShelterSlot);
  const std::int32_t count = shelters.count();
  for (std::int32_t r = 1; r <= count && rows < 10; ++r) {
    shelters.read(r);
    const std::string& kind = s.TVFIELDS(1);
    const ShelterValues v = values_of(kind.empty() ? ' ' : kind.front());
    if (std::string_view(s.TVA(v.flag)).front() != 'Y') continue;
    if (++entries < first) continue;
    put_field(row, s.TVH(v.name).str());
    put_field(row + 1, s.TVD(859).str());
    put_field(row + 2, INDASH(RTRIM(s.TVD(v.number)), "E"));
    row += 3;
    ++rows;
  }
  shelters.close();
  if (kept_slot == kShelterSlot && s.FILETAB(kShelterSlot).FTCURREC >= 1) {
    // The typed values of the current shelter come back from its record.
    LOADLAYOUT();
    OPENTVDATA();
    const FILEREC& slot = s.FILETAB(kShelterSlot);
    dos().get(slot.FTCHAN, slot.FTCURREC);
    UNPACKTV();
  }
}

}  // namespace ts
