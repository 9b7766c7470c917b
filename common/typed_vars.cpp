#include "common/typed_vars.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {

FILEREC& current_slot() {
  StateBlock& s = state();
  return s.FILETAB(s.FILESLOT);
}

std::int16_t read_integer(int number) {
  return CINT(VAL(dos().input_item(number)));
}

// Calls visit(array) with the typed array of a letter "A" to "H"; false for any other letter.
template <class Visit>
bool visit_typed_letter(char letter, Visit&& visit) {
  if (letter < 'A' || letter > 'H') return false;
  visit_typed_array(state(), letter - 'A' + 1, visit);
  return true;
}

// Type letters A to H give 1 to 8; anything else 0 (a filler).
int type_number(char letter) {
  return (letter >= 'A' && letter <= 'H') ? letter - 'A' + 1 : 0;
}

void read_layout(StateBlock& s, FILEREC& slot, int number) {
  slot.FTRECLEN = read_integer(number);
  slot.FTFIELDS = read_integer(number);
  if (slot.FTFIELDS < 0) raise_error(9);
  s.TVFIELDS.redim(Bounds(0, slot.FTFIELDS));
  s.TVMAP.redim(Bounds(0, slot.FTFIELDS));
  for (std::int16_t i = 1; i <= slot.FTFIELDS; ++i) {
    TVMAPREC& entry = s.TVMAP(i);
    entry.TMTYPE = dos().input_item(number);
    entry.TMINDEX = read_integer(number);
    const int type = type_number(entry.TMTYPE.str().front());
    if (type != 0) {
      s.TVFIELDS(i) = s.TVBLANKS(type);
    } else {
      if (entry.TMINDEX < 0) raise_error(5);
      s.TVFIELDS(i) = std::string(static_cast<std::size_t>(entry.TMINDEX), ' ');
    }
  }
}

void open_data(FILEREC& slot) {
  if (slot.FTOPEN != -1) {
    if (slot.FTRECLEN < 1) raise_error(59);
    const int number = dos().free_file();
    dos().open(slot.FTDATA.str(), FileMode::random, number,
               static_cast<std::size_t>(slot.FTRECLEN));
    slot.FTCHAN = static_cast<std::int16_t>(number);
    slot.FTOPEN = -1;
  }
  if (slot.FTFIELDED != -1) {
    FIELDTVDATA();
    slot.FTFIELDED = -1;
  }
}
}  // namespace

std::string tv_field_key(std::int64_t i) {
  return "TVFIELDS(" + NUMSTR(i) + ")";
}

void LOADLAYOUT() {
  StateBlock& s = state();
  FILEREC& slot = current_slot();
  // Closed also when reading the layout fails.
  const ScopedFile layout(slot.FTLAYOUT.str(), FileMode::input);
  // A layout that does not hold together is reported as an error about the layout file.
  about_file(slot.FTLAYOUT.str(), [&] { read_layout(s, slot, layout.number()); });
  slot.FTFIELDED = 0;
}

void OPENTVDATA() {
  FILEREC& slot = current_slot();
  // The record length and the fields come from the layout: their errors are about it.
  about_file(slot.FTLAYOUT.str(), [&] { open_data(slot); });
}

void FIELDTVDATA() {
  StateBlock& s = state();
  const FILEREC& slot = current_slot();
  std::vector<FieldSpec> specs;
  for (std::int16_t i = 1; i <= slot.FTFIELDS; ++i)
    specs.push_back({tv_field_key(i), s.TVFIELDS(i).size()});
  dos().field(slot.FTCHAN, specs);
}

void UNPACKTV() {
  StateBlock& s = state();
  // TVFIELDS are bound to the buffer of the current slot's file: take the record just read.
  if (s.FILESLOT >= s.FILETAB.lbound() && s.FILESLOT <= s.FILETAB.ubound()) {
    const FILEREC& slot = s.FILETAB(s.FILESLOT);
    if (slot.FTOPEN == -1 && slot.FTFIELDED == -1 && dos().is_open(slot.FTCHAN)) {
      // Each field by its key, through a map, so that a layout of thousands of fields is taken
      // in linear time; the first binding of a key gives its text.
      std::unordered_map<std::string, std::int64_t> field_of;
      for (std::int64_t i = 1; i <= s.TVFIELDS.ubound(); ++i) field_of.emplace(tv_field_key(i), i);
      const std::string_view buffer = dos().record_buffer(slot.FTCHAN);
      for (const FieldBinding& binding : dos().fields(slot.FTCHAN)) {
        const auto it = field_of.find(binding.key);
        if (it == field_of.end()) continue;
        s.TVFIELDS(it->second) = std::string(buffer.substr(binding.offset, binding.width));
        field_of.erase(it);
      }
    }
  }
  for (std::int64_t i = 1; i <= s.TVFIELDS.ubound(); ++i) {
    const TVMAPREC& entry = s.TVMAP(i);
    const std::string& value = s.TVFIELDS(i);
    visit_typed_letter(entry.TMTYPE.str().front(),
                       [&](auto& values) { values(entry.TMINDEX) = value; });
  }
}

void CLOSETVDATA(std::int16_t slot_number) {
  FILEREC& slot = state().FILETAB(slot_number);
  // Only a file this slot has open: the number may since belong to another owner.
  if (slot.FTOPEN == -1) dos().close(slot.FTCHAN);
  slot.FTOPEN = 0;
  slot.FTFIELDED = 0;
  const std::string name = slot.FTDATA.str();
  if (file_exists(name) && FILESIZE(name) == 0) FILEDELETE(name);
}

void CLOSEALLTV() {
  const std::int16_t count = state().FILECOUNT;
  for (std::int16_t slot = 1; slot <= count; ++slot) CLOSETVDATA(slot);
}

std::string GETVAR(std::string_view type, std::int16_t index) {
  std::string value = "ERROR";
  if (!type.empty())
    visit_typed_letter(type.front(), [&](const auto& values) { value = values(index).str(); });
  return value;
}

void SETVAR(std::string_view type, std::int16_t index, std::string_view value) {
  if (type.size() != 1) return;
  visit_typed_letter(type.front(), [&](auto& values) { values(index) = value; });
}

}  // namespace ts
