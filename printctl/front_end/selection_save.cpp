/*
 * Saves a form selection to three files and brings it back in a later program start. The entries
 * go into fixed-length records, their upper bound and the instance bits into text files. A tag in
 * the first record ties the set to one return. Restoring builds everything in local variables and
 * touches the live selection and INSTBITS only after every check has passed.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/fixed_text.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "printctl/front_end/front_end.h"
#include "printctl/selection/selection.h"

namespace ts {

namespace {

constexpr std::size_t kSaveRecordLength = 128;
constexpr std::size_t kTagLength = kSaveRecordLength - kSelRecLength;  // the 33 spare bytes
// An instance bit string never needs more bytes than 32767 instances take.
constexpr std::int32_t kMaxBitBytes = 32767 / 8 + 1;

std::string name_of(std::string_view file) {
  return state().DATAPATH + std::string(file);
}

// 64-bit FNV-1a. The cast keeps bytes above 127 from being sign-extended. The result is stored in
// files, so a change here makes existing sets unrecognisable.
std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

void print_integer(int number, std::int64_t value) {
  dos().print_line(number, print_number(value));
}

std::int32_t read_integer(int number) {
  return CLNG(dos().input_number(number));
}

}  // namespace

std::string selection_tag() {
  const auto& s = state();
  std::string tag = s.RETTYPE + ":" + s.CLIENTBASE;
  // A long client path is replaced by its hash as 16 hex digits; the '#' keeps this form apart
  // from a plain path.
  if (tag.size() > kTagLength) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::uint64_t h = fnv1a(s.CLIENTBASE);
    std::string hex(16, '0');
    // Fills from the right, the lowest four bits first, so leading zeros are kept.
    for (int i = 15; i >= 0; --i, h >>= 4) hex[static_cast<std::size_t>(i)] = kHex[h & 15];
    tag = s.RETTYPE + ":#" + hex;
  }
  // Padded to the full 33 bytes, because restore_selection compares the whole spare area.
  return fixed_text(tag, kTagLength);
}

void save_selection(const SelectionList& selection) {
  const auto& s = state();
  {
    // Each inner block closes its file before the next one is opened.
    const ScopedFile file(name_of("FDPRINT2.1"), FileMode::output);
    print_integer(file.number(), selection.ubound());
  }
  {
    const ScopedFile file(name_of("FDPRINT.1"), FileMode::random, kSaveRecordLength);
    for (std::int64_t i = 0; i <= selection.ubound(); ++i) {
      std::string image = selection_record_image(selection(i));
      // The 95-byte image and the 33-byte tag fill record 1 exactly; the image must stay in front,
      // since it is read back by offset.
      if (i == 0) image += selection_tag();
      dos().put_record(file.number(), i + 1, image);
    }
  }
  const ScopedFile file(name_of("FDPRINT3.1"), FileMode::output);
  for (std::int64_t k = 1; k <= s.INSTBITS.ubound(); ++k) {
    const std::string& bits = s.INSTBITS(k);
    // The length goes first, so the reader knows how many byte codes follow.
    print_integer(file.number(), static_cast<std::int64_t>(bits.size()));
    for (const char c : bits) print_integer(file.number(), static_cast<unsigned char>(c));
  }
}

void delete_saved_selection() {
  // Deleting FDPRINT.1 is what makes a later restore return false; the other two files go with it.
  for (const char* file : {"FDPRINT2.1", "FDPRINT.1", "FDPRINT3.1"}) FILEDELETE(name_of(file));
}

bool restore_selection(SelectionList& selection) {
  auto& s = state();
  const std::string records_name = name_of("FDPRINT.1");
  if (!file_exists(records_name)) return false;
  std::int32_t n = 0;
  {
    const ScopedFile file(name_of("FDPRINT2.1"), FileMode::input);
    n = read_integer(file.number());
  }
  SelectionList restored;
  {
    const ScopedFile file(records_name, FileMode::random, kSaveRecordLength);
    // Only whole records count: an upper bound of 4 means entries 0 to 4, which need 5 records or
    // 640 bytes.
    const std::int64_t records =
        dos().lof(file.number()) / static_cast<std::int64_t>(kSaveRecordLength);
    // A count the records do not hold, or a set of another return, is not restored.
    if (n < 0 || n + 1 > records) return false;
    restored.redim(Bounds(0, n));
    std::array<char, kSaveRecordLength> image{};
    for (std::int32_t r = 1; r <= n + 1; ++r) {
      dos().get_record(file.number(), r, image);
      const std::string_view bytes(image.data(), image.size());
      // Checked on the first record, before any entry is converted.
      if (r == 1 && bytes.substr(kSelRecLength) != selection_tag()) return false;
      restored(r - 1) = selection_record_from_image(bytes);
    }
  }
  std::vector<std::string> bits;
  {
    const ScopedFile file(name_of("FDPRINT3.1"), FileMode::input);
    // The file does not hold the number of strings, so INSTBITS must have the same upper bound as
    // when the set was saved.
    for (std::int64_t k = 1; k <= s.INSTBITS.ubound(); ++k) {
      const std::int32_t length = read_integer(file.number());
      // Tested before the string is allocated, so a damaged length cannot ask for more than 4096
      // bytes.
      if (length < 0 || length > kMaxBitBytes) return false;
      std::string one(static_cast<std::size_t>(length), '\0');
      for (char& c : one) {
        const std::int32_t code = read_integer(file.number());
        if (code < 0 || code > 255) return false;
        c = static_cast<char>(code);
      }
      bits.push_back(std::move(one));
    }
  }
  // From here on nothing returns false, so the entries and their bits change together.
  selection = std::move(restored);
  // The vector counts from 0 and INSTBITS from 1, hence the shift by one.
  for (std::size_t k = 0; k < bits.size(); ++k)
    s.INSTBITS(static_cast<std::int64_t>(k) + 1) = std::move(bits[k]);
  return true;
}

}  // namespace ts
