/*
 * Sorts in place by comb-like passes over a key table built once, whose entries are exchanged
 * together with their rows. A pass runs through shrinking gaps down to 1, and passes repeat until
 * one exchanges nothing.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/message_line.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/strings.h"
#include "transfer/client_directory/client_directory.h"

namespace ts {
namespace {

constexpr std::size_t kIdKeyWidth = 6;

// The ID key: characters 2 to 7 of the ID without leading zeros, upper-cased; a number is
// right-aligned in six characters so that numbers order by value.
std::string id_key(const std::string& id) {
  std::string k = UCASE(STRIPZER(MID(id, 2, 6)));
  if (k.size() >= kIdKeyWidth) return k;
  // Blanks sort before digits, so "  1000" follows "   123"; only the first character is tested,
  // so "12AB" is right-aligned too.
  if (!k.empty() && k[0] >= '1' && k[0] <= '9') return std::string(kIdKeyWidth - k.size(), ' ') + k;
  return k + std::string(kIdKeyWidth - k.size(), ' ');
}

}  // namespace

void QSORT(ClientList& list, std::int16_t count) {
  FLASHMSG("Sorting");
  StateBlock& block = state();
  if (block.SYSFLAG != -1) block.SORTORDER = "N";
  const bool by_name = block.SORTORDER.str() == "N";

  std::vector<std::string> keys(static_cast<std::size_t>(std::max<int>(count, 0)) + 1);
  for (int i = 1; i <= count; ++i)
    keys[static_cast<std::size_t>(i)] = by_name ? UCASE(list(i, 2)) : id_key(list(i, 1));
  const auto key = [&](int i) -> std::string& { return keys[static_cast<std::size_t>(i)]; };

  int start_gap = 3;
  // For 20 rows this is 15, giving gaps 7, 3 and 1; the fixed 3 keeps log2 away from a count of 0.
  if (count >= 4) start_gap = (1 << static_cast<int>(std::floor(std::log2(count)))) - 1;
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int gap = start_gap / 2; gap >= 1; gap /= 2) {
      for (int j = 1; j <= gap; ++j) {
        for (int i = j + gap; i <= count; i += gap) {
          // Without this skip two rows with empty keys would be exchanged in every pass and the
          // outer loop would never end.
          if (RTRIM(key(i)).empty()) continue;
          if (RTRIM(key(i - gap)).empty() || key(i) < key(i - gap)) {
            for (int c = 1; c <= 3; ++c) std::swap(list(i - gap, c), list(i, c));
            std::swap(key(i - gap), key(i));
            exchanged = true;
          }
        }
      }
    }
  }
  FIXLINE();
}

}  // namespace ts
