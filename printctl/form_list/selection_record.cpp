/*
 * Converts a selection entry to and from its fixed byte image, and handles the two kinds of mark a
 * selection uses: the star in an entry's line and the bits of its instances. Writer and reader
 * share one layout, so a field changed in one must change in the other at the same offset.
 */
#include <string>

#include "platform/binary_image.h"
#include "platform/strings.h"
#include "printctl/form_list/form_list.h"

namespace ts {

namespace {

constexpr std::size_t kMarkPos = 1;  // character 2 of SLLINE

std::int16_t word_at(std::string_view image, std::size_t offset) {
  return CVI(image.substr(offset, 2));
}

}  // namespace

std::string selection_record_image(const FDSELREC& r) {
  std::string image;
  image.reserve(kSelRecLength);
  // The field widths 2 + 8 + 1 + 63 + 2 + 2 + 15 + 2 add up to 95 bytes.
  image += MKI(r.SLWORD0);
  image += r.SLCODE.str();
  image += static_cast<char>(r.SLBYTE10);
  image += r.SLLINE.str();
  image += MKI(r.SLKIND);
  image += MKI(r.SLCOUNT);
  image += r.SLTITLE.str();
  image += MKI(r.SLWORD93);
  return image;
}

FDSELREC selection_record_from_image(std::string_view bytes) {
  std::string image(bytes.substr(0, kSelRecLength));
  // Short input is padded with zero bytes so that the fixed offsets below stay inside the image.
  image.resize(kSelRecLength, '\0');
  const std::string_view v = image;
  FDSELREC r;
  r.SLWORD0 = word_at(v, 0);
  r.SLCODE = v.substr(2, 8);
  r.SLBYTE10 = static_cast<std::uint8_t>(v[10]);
  r.SLLINE = v.substr(11, 63);
  r.SLKIND = word_at(v, 74);
  r.SLCOUNT = word_at(v, 76);
  r.SLTITLE = v.substr(78, 15);
  r.SLWORD93 = word_at(v, 93);
  return r;
}

void set_instance_bit(std::string& bits, std::int64_t k, bool on) {
  const auto needed = static_cast<std::size_t>(k / 8 + 1);
  // Byte k / 8 must exist before the bit is set: k = 8 needs 2 bytes. The string only grows, so
  // bits already set are kept.
  if (k >= 0 && bits.size() < needed) bits.resize(needed, '\0');
  SETBIT(bits, k, on);
}

void set_instance_bits(std::string& bits, std::int16_t count) {
  for (std::int16_t k = 1; k <= count; ++k) set_instance_bit(bits, k, true);
}

std::int16_t count_instance_bits(std::string_view bits, std::int16_t count) {
  std::int16_t n = 0;
  for (std::int16_t k = 1; k <= count; ++k)
    if (GETBIT(bits, k)) ++n;
  return n;
}

bool is_marked(const FDSELREC& entry) {
  return entry.SLLINE.str()[kMarkPos] == '*';
}

void toggle_mark(FDSELREC& entry) {
  std::string line = entry.SLLINE.str();
  // 74 is the sum of the codes of '*' (42) and ' ' (32), so each turns into the other.
  line[kMarkPos] = static_cast<char>(74 - static_cast<unsigned char>(line[kMarkPos]));
  entry.SLLINE = line;
}

void set_mark(FDSELREC& entry, bool on) {
  std::string line = entry.SLLINE.str();
  line[kMarkPos] = on ? '*' : ' ';
  entry.SLLINE = line;
}

}  // namespace ts
