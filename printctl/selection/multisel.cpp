/*
 * Builds the text lines of the instance pop-up, one for each instance of an entry. A common start
 * with mark, title and number is written first, and then some forms get a detail: a field from
 * their data file, a note, a range of properties or the name of an activity. The marks come from
 * the same INSTBITS string that the pop-up changes, and each line is cut to the window width.
 */
#include <algorithm>
#include <string>

#include "common/print_run.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/fixed_text.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/form_list/rule_terms.h"
#include "printctl/selection/form_selection.h"

namespace ts {

namespace {

constexpr std::size_t kInstanceWidth = 43;

// The groups of depreciation activity cells named on the instance lines of kind 10.
struct ActivityGroup {
  std::string_view label;
  int first;
  int last;
};
constexpr ActivityGroup kActivityGroups[] = {{"Form 1041", 890, 890},
                                             {"Schedule C", 1000, 1098},
                                             {"Schedule E", 1200, 1298},
                                             {"Schedule F", 1400, 1498},
                                             {"Form 4835", 3616, 3619}};

std::string cut(std::string_view text) {
  return fixed_text(text, kInstanceWidth);
}

// The first value of a layout file: the record length.
double record_length(std::string_view layout) {
  const int number = dos().free_file();
  dos().open(layout, FileMode::input, number);
  const double length = dos().input_number(number);
  dos().close(number);
  return length;
}

}  // namespace

void FormSelection::instance_lines(const FDSELREC& entry, bool by_alt_s) {
  auto& s = state();
  const std::int16_t count = entry.SLCOUNT;
  instances_.assign(static_cast<std::size_t>(count) + 1, std::string());
  std::string code = entry.SLCODE.str();
  s.FORMIDX = FINDMSTR(code);
  const FORMMSTR row = s.FORMTAB(s.FORMIDX);
  const std::int16_t r = records_per_instance(build_, row);
  const FILEREC& slot = s.FILETAB(row.FMSLOT);
  std::int32_t first = 1;
  std::int32_t records = -1;  // unknown: no data file
  if (row.FMSLOT != 0 && file_exists(slot.FTDATA)) {
    const double length = record_length(slot.FTLAYOUT);
    // Floating-point division by zero would not stop the program, so the error is raised
    // explicitly.
    if (length == 0) raise_error(11);
    records = CLNG(static_cast<double>(FILESIZE(slot.FTDATA)) / length);
  }
  std::string& bits = s.INSTBITS(entry.SLKIND);
  // Opened by Space or Enter, the pop-up starts with no instance chosen; Alt-S keeps the earlier
  // choice. The length leaves room for every bit: 8 instances get 2 bytes.
  if (!by_alt_s) bits = std::string(static_cast<std::size_t>(count / 8 + 1), '\0');
  const auto mark = [&](int g) -> std::string { return GETBIT(bits, g) ? " * " : "   "; };
  const auto digits = static_cast<std::int16_t>(NUMSTR(slot.FTMAXCOPY).size());
  const std::string title = RTRIM(entry.SLTITLE);

  for (int g = 1; g <= count; ++g) {
    std::string text = mark(g) + title + " #" + PADLEFT(NUMSTR(g), " ", digits);
    // Each instance takes three records: with 5 records the ranges are 1 to 3 and 4 to 5. Without
    // a data file records is -1 and the end is not capped.
    if (r == 3) {
      std::int32_t last = first + 2;
      if (records >= 0) last = std::min(last, records);
      text += "  -  Entities " + NUMSTR(first) + " to " + NUMSTR(last);
      first = last + 1;
    }
    instances_[static_cast<std::size_t>(g)] = cut(text);
  }
  const auto append = [&](int n, std::string_view more) {
    if (n < 1 || n > count) return;  // more names than instances: the rest is not shown
    std::string& text = instances_[static_cast<std::size_t>(n)];
    // The padding is trimmed first, or the added text would fall beyond the width and be lost.
    text = cut(RTRIM(text) + std::string(more));
  };

  if (row.FMSLOT >= 1 && row.FMSLOT <= 10) {
    // Record m belongs to instance m only when an instance takes one record.
    if (slot.FTNOLIST == -1 || r != 1) return;
    s.TVINDEX = 11;
    const std::int16_t saved = s.FILESLOT;
    // LOADLAYOUT and OPENTVDATA take no argument, so the slot is set for them here and put back
    // after the file is closed.
    s.FILESLOT = row.FMSLOT;
    LOADLAYOUT();
    OPENTVDATA();
    const FILEREC& open = s.FILETAB(row.FMSLOT);
    const std::string key = tv_field_key(s.TVINDEX);
    (void)s.TVFIELDS(s.TVINDEX);  // error 9 when the layout has fewer fields
    for (int m = 1; m <= count; ++m) {
      dos().get(open.FTCHAN, m);
      append(m, " - " + dos().field_text(open.FTCHAN, key));
    }
    CLOSETVDATA(row.FMSLOT);
    s.FILESLOT = saved;
    return;
  }
  if (row.FMKIND == 9) {
    int n = 0;
    for (int h = 1; h <= 10; ++h) {
      const std::string& note = s.TVG(89 + h).str();
      if (!is_filled(note)) continue;
      // Numbers run over the filled notes only: with cells 90 and 93 filled, they become notes 1
      // and 2.
      ++n;
      if (n > count) break;
      instances_[static_cast<std::size_t>(n)] = cut(mark(n) + "Note #" + NUMSTR(n) + " - " + note);
    }
  } else if (row.FMKIND == 5) {
    Amount sum;
    for (int i = 827; i <= 831; ++i) sum += s.AMOUNTS(i);
    std::int32_t properties = CLNG(sum);
    if (properties == 0) properties = 1;
    for (int h = 1; h <= count; ++h) {
      // Four properties go on each instance, and the last one ends at the total: 6 on 2 instances
      // give 1 to 4 and 5 to 6.
      const std::int32_t last = h == count ? properties : 4 * h;
      append(h, " - Properties " + NUMSTR(4 * h - 3) + " to " + NUMSTR(last));
    }
  } else if (row.FMKIND == 10 && build_ == PrintBuild::fkem) {
    int n = 0;
    for (const ActivityGroup& group : kActivityGroups) {
      for (int i = group.first; i <= group.last; ++i) {
        if (s.AMOUNTS(i).is_zero()) continue;
        std::string more = " - " + std::string(group.label);
        // The number is the distance from the group's first cell, so cell 1002 reads "Schedule C
        // 2".
        if (group.last - group.first + 1 > 2) more += " " + NUMSTR(i - group.first);
        append(++n, more);
      }
    }
  }
}

}  // namespace ts
