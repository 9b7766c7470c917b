#include <cmath>

#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

namespace {

// The gross profit percentage of a sale, as text; "" when the sale has no gross profit.
std::string gross_profit_percentage(const OldListRecord& sale) {
  const Amount price = sale.value(56, 7);
  const Amount debt = sale.value(63, 7);
  const Amount basis = sale.value(70, 7);
  const Amount depreciation = sale.value(77, 7);
  const Amount expenses = sale.value(84, 7);
  const Amount recapture = sale.value(91, 7);
  const Amount total = (basis - depreciation) + expenses + recapture;
  const Amount profit = price - total;
  if (profit <= Amount()) return {};
  Amount excess = debt - total;
  if (excess < Amount()) excess = Amount();
  const Amount contract = (price - debt) + excess;
  const Amount percentage = contract.is_zero() ? Amount() : profit * Amount(100) / contract;
  return decimal_text(percentage);
}

// The related party of a sale: the record its offset 128 names, when that is within the file.
void related_party(const OldListFile& file, const OldListRecord& sale, RecordWriter& out) {
  const double named = std::nearbyint(VAL(sale.text(128, 10)));
  if (!(named > 0) || named > static_cast<double>(file.count())) return;
  const OldListRecord party = file.read(static_cast<std::int64_t>(named));
  out.set(27, party.text(21, 1));
  const std::string name(party.text(22, 71));
  // The name is split at its last blank among the first 33 characters.
  const std::size_t blank = std::string_view(name).substr(0, 33).rfind(' ');
  if (blank == std::string::npos) {
    out.set(29, name);
    return;
  }
  out.set(28, name.substr(0, blank + 1));
  out.set(29, LTRIM(std::string_view(name).substr(blank)));
}

}  // namespace

std::int32_t XFER6252(const PriorYearLists& old, std::int16_t list, std::string_view new_base) {
  return transfer_list_records(
      old, list, "0062524.DAT", concat({new_base, "62"}),
      [](const OldListFile& file, const OldListRecord& sale, RecordWriter& out) {
        out.set(11, sale.text(21, 22));
        out.set(12, sale.text(43, 6));
        out.set(13, sale.text(49, 6));
        out.set(25, sale.text(127, 1));
        out.set(23, STR(sale.value(105, 7) + sale.value(112, 7)));
        out.set(21,
                sale.blank(98, 7) ? gross_profit_percentage(sale) : std::string(sale.text(98, 7)));
        if (sale.text(55, 1) == "Y") {
          out.set(14, "Y");
          related_party(file, sale, out);
        }
      });
}

}  // namespace ts
