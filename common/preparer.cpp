/*
 * Finds the preparer name for a return: the setup strings give a default, and a matching record of
 * the preparer file replaces it. The file is searched from record 1 on each call, with no copy
 * kept between calls.
 */
#include "common/preparer.h"

#include <array>

#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/strings.h"

namespace ts {

PREPREC preparer_from_image(std::string_view bytes) {
  std::string image(bytes.substr(0, kPrepRecordLength));
  // Brings a short image to full length, so every field offset below lies inside it.
  image.resize(kPrepRecordLength, ' ');
  const auto field = [&](std::size_t offset, std::size_t width) {
    return image.substr(offset, width);
  };
  return PREPREC{field(0, 5),   field(5, 30),  field(35, 9),   field(44, 1),  field(52, 9),
                 field(61, 30), field(91, 30), field(121, 20), field(141, 2), field(143, 9)};
}

std::optional<PREPREC> find_preparer(std::string_view code) {
  const std::string name = state().DATAPATH + "PREP.DAT";
  if (!file_exists(name)) return std::nullopt;
  const ScopedFile file(name, FileMode::random, kPrepRecordLength);
  // Whole division leaves out a partial last record: 400 bytes give 2 records.
  const std::int64_t records =
      dos().lof(file.number()) / static_cast<std::int64_t>(kPrepRecordLength);
  std::array<char, kPrepRecordLength> image{};
  for (std::int64_t k = 1; k <= records; ++k) {
    dos().get_record(file.number(), k, image);
    PREPREC rec = preparer_from_image(std::string_view(image.data(), image.size()));
    // Only the record's code is trimmed here, so the caller must pass a trimmed one.
    if (TRIM(rec.code) == code) return rec;
  }
  return std::nullopt;
}

std::string preparer_code() {
  const auto& s = state();
  const std::string& type = s.RETTYPE;
  if (type == "I" || type == "P" || type == "B") return TRIM(s.TVB(3));
  if (type == "S") return TRIM(s.TVB(4));
  return TRIM(s.TVB(2));
}

void FEDPREP() {
  auto& s = state();
  s.PREPNAME = TRIM(s.SETUP(62));
  if (s.PREPNAME.empty()) s.PREPNAME = TRIM(s.SETUP(61));
  if (!s.SETUP(81).str().starts_with('Y')) return;
  const std::string code = preparer_code();
  // An empty code would otherwise match the first record whose code is blank.
  if (code.empty()) return;
  // Without a match the name from the setup strings stays.
  if (const auto rec = find_preparer(code)) s.PREPNAME = TRIM(rec->name);
}

}  // namespace ts
