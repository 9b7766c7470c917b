/*
 * Loads the file table of a return type into the state block and returns the data-file suffixes
 * beside it. The definition file is read strictly in sequence, so each read depends on the ones
 * before it having taken exactly their items or lines. For each slot a second file, the layout, is
 * opened while the first stays open, to fetch the record length and field count. An error midway
 * leaves the values stored so far in the state block.
 */
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/strings.h"
#include "transfer/transfer_tables/transfer_tables.h"

namespace ts {
namespace {

// A name that is joined into a path: letters, digits and "." only, never "..".
std::string path_part(const std::string& text) {
  // Outer blanks are trimmed before the test, so only blanks inside a name are refused. An empty
  // item passes and comes back empty.
  const std::string name = TRIMRIGHT(TRIM(text));
  for (const char ch : name) {
    const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                    (ch >= '0' && ch <= '9') || ch == '.';
    if (!ok) raise_error(64, "a name in the file table definition");
  }
  if (name.find("..") != std::string::npos) raise_error(64, "a name in the file table definition");
  return name;
}

std::int16_t integer_item(int number) {
  return CINT(dos().input_number(number));
}

void skip_lines(int number, int count) {
  for (int k = 0; k < count; ++k) dos().line_input(number);
}

}  // namespace

// The result counts from 0 and the slots from 1: suffixes[0] belongs to FILETAB(1).
std::vector<std::string> read_file_table(char type) {
  StateBlock& block = state();
  Dos& d = dos();
  const std::string name = std::string(1, type) + "00datfl.dat";
  std::vector<std::string> suffixes;
  const int number = d.free_file();
  about_file(name, [&] {
    d.open(name, FileMode::input, number);
    d.line_input(number);
    // The transfer frees these arrays after each client.
    if (!block.PYDIMS.allocated())
      block.PYDIMS.redim(Bounds(0, 3), Bounds(0, 2));
    else if (block.PYDIMS.ubound(1) < 3 || block.PYDIMS.ubound(2) < 2)
      block.PYDIMS.redim_preserve(Bounds(0, std::max<std::int64_t>(block.PYDIMS.ubound(1), 3)),
                                  Bounds(0, std::max<std::int64_t>(block.PYDIMS.ubound(2), 2)));
    // Six integers, row by row: both values of row 1, then of row 2, then of row 3. Row 0 and
    // column 0 are not filled.
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 2; ++k) block.PYDIMS(j, k) = integer_item(number);
    // The line read here tells how many lines after it to pass over: "3" drops three more, "0"
    // none.
    skip_lines(number, CINT(VAL(d.line_input(number))));
    // A negative count becomes 0, which keeps the bounds below valid and makes the slot loop do
    // nothing.
    block.FILECOUNT = std::max<std::int16_t>(integer_item(number), 0);
    skip_lines(number, CINT(VAL(d.line_input(number))));
    // The table grows but does not shrink here, so slots above FILECOUNT may still hold an earlier
    // table. Loops over it should end at FILECOUNT, not at the upper bound.
    if (!block.FILETAB.allocated())
      block.FILETAB.redim(Bounds(0, block.FILECOUNT));
    else if (block.FILETAB.ubound() < block.FILECOUNT)
      block.FILETAB.redim_preserve(block.FILECOUNT);
    for (std::int16_t slot = 1; slot <= block.FILECOUNT; ++slot) {
      FILEREC& f = block.FILETAB(slot);
      f.FTKEY1 = d.input_item(number);
      f.FTKEY2 = d.input_item(number);
      // Layout name and suffix stand between the keys and the numbers in the file, so they have to
      // be read at this point although neither goes into the slot as it is.
      const std::string layout = path_part(d.input_item(number));
      suffixes.push_back(path_part(d.input_item(number)));
      f.FTMAXCOPY = integer_item(number);
      f.FTWORD = integer_item(number);
      f.FTFLAG1 = d.input_item(number);
      f.FTVAL1 = integer_item(number);
      f.FTFLAG2 = d.input_item(number);
      f.FTVAL2 = integer_item(number);
      f.FTNOLIST = integer_item(number);
      // With type "A", layout "XY" and TAXYEAR "94" this gives "A00XY4.dat".
      const std::string layout_file =
          std::string(1, type) + "00" + layout + MID(block.TAXYEAR, 2, 1) + ".dat";
      f.FTLAYOUT = layout_file;
      // Asked for inside the loop, while the table file still occupies its own number.
      const int layout_number = d.free_file();
      about_file(layout_file, [&] {
        d.open(layout_file, FileMode::input, layout_number);
        f.FTRECLEN = integer_item(layout_number);
        f.FTFIELDS = integer_item(layout_number);
        d.close(layout_number);
      });
    }
    d.close(number);
  });
  return suffixes;
}

}  // namespace ts
