// The division of the rental properties among the K-1 recipients through the K-1 work file:
// 256-byte records, one per property, of 32 amount images (elements 1 to 15 the recipient's
// shares, 17 to 31 the running totals of the pass).
#include "statements/k1_letters/k1_letters.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/message_line.h"
#include "common/scoped_file.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/binary_image.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

// 32 images of 8 bytes make one record. The running total of element i sits at 16 + i, so 1 pairs
// with 17 and 15 with 31.
constexpr std::size_t kElements = 32;
constexpr std::size_t kRecordLength = kElements * 8;
using Elements = std::array<Amount, kElements>;

// The reverse of write_elements: both go through the elements in index order, 8 bytes each, and
// must change together.
Elements read_elements(int file, std::int32_t record) {
  std::array<char, kRecordLength> image{};
  dos().get_record(file, record, image);
  Elements e;
  for (std::size_t i = 0; i < kElements; ++i) e[i] = CVC(std::string_view(image.data() + 8 * i, 8));
  return e;
}

void write_elements(int file, std::int32_t record, const Elements& e) {
  std::string image;
  for (const Amount& a : e) image += MKC(a);
  dos().put_record(file, record, image);
}

// Element 15: the whole parts of elements 2 to 14.
Amount expense_total(const Elements& e) {
  Amount sum;
  for (std::size_t i = 2; i <= 14; ++i) sum += floor_whole(e[i]);
  return sum;
}

}  // namespace

// The fractions come in as arguments because reading the properties refills the typed values from
// which they are taken.
void divide_properties(const PropertyLayout& layout, double profit, double loss,
                       DivisionPass& pass) {
  if (!slot_file_exists(1)) return;
  StateBlock& s = state();
  auto value = [&s](int index) { return typed_number(s.TVD(index)); };
  // In a pass of one recipient the first is also the last: no record is read, the totals stay 0
  // and the full amounts go to that recipient.
  const bool last = pass.last_copy && pass.place >= pass.recipients;
  // Outside a partnership both names stand for cell 715, so gains and losses gather in one total.
  const int profit_cell = layout.partnership ? 398 : 715;
  const int loss_cell = layout.partnership ? 399 : 715;
  for (int n = layout.results; n <= layout.results + 5; ++n) amount_cell(n) = Amount{};
  amount_cell(profit_cell) = amount_cell(loss_cell) = Amount{};

  SlotRecords properties(1);
  const std::int32_t count = properties.count();
  // The K-1 work file, open for the length of one division.
  ScopedFile work(k1_work_file_name(), FileMode::random, kRecordLength);
  for (std::int32_t n = 1; n <= count; ++n) {
    properties.read(n);
    Elements e{};
    // The first recipient starts a fresh work file with no record to read; each later one picks up
    // the totals the one before it wrote.
    if (pass.last_copy && pass.place > 1) e = read_elements(work.number(), n);
    if (pass.last_copy && pass.place <= 1)
      for (std::size_t i = 17; i <= 31; ++i) e[i] = Amount{};

    Amount expenses;
    for (int i = 1; i <= 11; ++i) expenses += floor_whole(value(layout.first + i));
    // Cents are dropped field by field: income 1000.60 with expenses 200.50 and 100.70 nets 1000 -
    // (200 + 100) = 700.
    const Amount net = floor_whole(value(layout.first)) -
                       floor_whole(expenses + value(layout.item13) + value(layout.item14));
    // A partnership property that nets 0 falls on the loss side. Other returns take the gain side
    // whatever the sign, which relies on equal fractions.
    const bool gain = !layout.partnership || net > Amount{};
    amount_cell(gain ? profit_cell : loss_cell) += net;
    const double f = gain ? profit : loss;

    auto field_of = [&](std::size_t i) -> Amount {
      if (i <= 12) return value(layout.first + static_cast<int>(i) - 1);
      return value(i == 13 ? layout.item13 : layout.item14);
    };
    for (std::size_t i = 1; i <= 14; ++i) e[i] = share_round(field_of(i).to_double() * f);
    e[15] = expense_total(e);
    amount_cell(layout.element15) = e[15];
    // Recipients before the last add their rounded shares to the totals, which reach the next
    // recipient through the record written below.
    if (pass.last_copy && !last) {
      for (std::size_t i = 1; i <= 15; ++i) e[16 + i] += e[i];
    } else if (last) {
      // The last recipient's share is the remainder, not a percentage: for an item of 100 with
      // earlier shares of 33 and 33, the total is 66 and the last share 34.
      for (std::size_t i = 1; i <= 14; ++i) e[i] = field_of(i) - e[16 + i];
      e[15] = expense_total(e);
    }
    // One raw unit is the smallest positive amount; such a residue is cleared before the element
    // is added to the results or stored.
    for (Amount& a : e)
      if (a == Amount::from_raw(1)) a = Amount{};
    amount_cell(layout.results) += e[1];
    amount_cell(layout.results + 1) += e[15];
    write_elements(work.number(), n, e);
  }

  // After the last property: the two amounts of the last record unpacked, by the sign rule.
  auto by_sign = [&](Amount a) {
    // A negative amount is shared by the loss fraction, zero or more by the profit fraction.
    return share_round(a.to_double() * (a < Amount{} ? loss : profit));
  };
  // References to the third and fourth result cells, so the assignments below store the results as
  // well as feeding the sums.
  Amount& after1 = amount_cell(layout.results + 2);
  Amount& after2 = amount_cell(layout.results + 3);
  if (pass.last_copy) {
    after1 = amount_cell(layout.last1);
    after2 = amount_cell(layout.last2);
  } else {
    after1 = by_sign(value(layout.after1));
    after2 = by_sign(value(layout.after2));
  }
  amount_cell(layout.results + 4) =
      amount_cell(layout.results) - amount_cell(layout.results + 1) + after1 + after2;

  Amount& share = amount_cell(layout.share);
  if (last) {
    // pass.given holds what the earlier turns of this pass added, so the last recipient absorbs
    // their rounding differences.
    share = (layout.partnership ? amount_cell(398) + amount_cell(399) : amount_cell(715)) + after1 +
            after2 - pass.given;
  } else if (layout.partnership) {
    // Gains and losses are shared apart: 1000 at 0.25 and -400 at 0.5 give 250 - 200 = 50. The
    // gain part is rounded, the loss part cut to whole.
    const Amount parts = share_round(amount_cell(398).to_double() * profit) +
                         floor_whole(Amount::from_double(amount_cell(399).to_double() * loss));
    share = after1 + after2 + parts;
    pass.given += parts;
  } else {
    share = share_round(amount_cell(715).to_double() * profit) + after1 + after2;
    pass.given += share;
  }
}

// FILESLOT is set before the calls that take no slot argument, and the record is read before
// UNPACKTV fills the typed values from it.
void select_recipient(std::int32_t record) {
  StateBlock& s = state();
  s.FILESLOT = 2;
  LOADLAYOUT();
  OPENTVDATA();
  dos().get(s.FILETAB(2).FTCHAN, record);
  UNPACKTV();
}

void divide_for_copy(const PropertyLayout& layout, std::int16_t last_copy_cell,
                     RecipientFractions fractions, std::int32_t record) {
  StateBlock& s = state();
  double profit = 0;
  double loss = 0;
  DivisionPass pass;
  // On a copy other than the last, the fractions come from the recipient already unpacked, so the
  // caller must have selected it.
  if (s.AMOUNTS(last_copy_cell) != Amount{s.COPYNO}) {
    fractions(profit, loss);
    divide_properties(layout, profit, loss, pass);
  } else {
    // The recipients in the file: a partial last record is not one.
    const FILEREC& slot = s.FILETAB(2);
    // Integer division drops the partial record: 1000 bytes at 300 a record hold 3. A record
    // length of 0 gives no recipients and an empty pass.
    const std::int64_t in_file = slot.FTRECLEN > 0 ? dos().lof(slot.FTCHAN) / slot.FTRECLEN : 0;
    const std::int64_t last = floor_whole(s.AMOUNTS(last_copy_cell)).raw() / Amount::kScale;
    // A last copy number of 5 with 3 records in the file makes a pass of 3, so no record past the
    // end is selected.
    const auto recipients = static_cast<std::int32_t>(std::clamp<std::int64_t>(last, 0, in_file));
    const std::string work = k1_work_file_name();
    if (file_exists(work)) FILEDELETE(work);
    pass.last_copy = true;
    pass.recipients = recipients;
    for (std::int32_t r = 1; r <= recipients; ++r) {
      // Selected again on each turn because the division before it read the properties; the
      // fractions are valid just after this call.
      select_recipient(r);
      fractions(profit, loss);
      pass.place = r;
      divide_properties(layout, profit, loss, pass);
    }
    if (file_exists(work)) FILEDELETE(work);
  }
  select_recipient(record);
  if (!TRIM(s.STATECODE).empty()) {
    FIXLINE();
    FLASHMSG(" Printing STATE forms ");
  }
}

// With CLIENTBASE "C:\DATA\ABC" and WORKPATH "D:\TMP" the name is "D:\TMP\ABC.$$$"; an empty
// WORKPATH leaves the bare file name.
std::string k1_work_file_name() {
  const StateBlock& s = state();
  const std::string& base = s.CLIENTBASE;
  const std::size_t cut = base.find_last_of("\\:");
  std::string name = s.WORKPATH;
  if (!name.empty() && name.back() != '\\') name += '\\';
  return name + (cut == std::string::npos ? base : base.substr(cut + 1)) + ".$$$";
}

}  // namespace ts
