/*
 * Takes three counts and eight array bounds out of the input definition and steps over everything
 * else. The file has no index, so each count also tells how many items to skip to reach the next
 * one, and the order of reads must match the file.
 */
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "transfer/transfer_tables/transfer_tables.h"

namespace ts {

void read_input_definition(char type) {
  StateBlock& block = state();
  Dos& d = dos();
  const std::string name = std::string(1, type) + "00inp.dat";
  const int number = d.free_file();
  const auto integer = [&] { return CINT(d.input_number(number)); };
  const auto skip_items = [&](int count) {
    for (int k = 0; k < count; ++k) d.input_item(number);
  };
  const auto skip_lines = [&](int count) {
    for (int k = 0; k < count; ++k) d.line_input(number);
  };
  about_file(name, [&] {
    d.open(name, FileMode::input, number);
    skip_lines(3);
    const std::int16_t first = integer();
    // This count covers two blocks: a value of 2 skips two items and then two lines.
    skip_items(first);
    skip_lines(first);
    skip_lines(1);
    block.DINPCOUNT = integer();
    skip_items(block.DINPCOUNT);
    skip_lines(1);
    block.PYCOUNT1 = integer();
    skip_items(block.PYCOUNT1);
    skip_lines(1);
    block.PYCOUNT2 = integer();
    skip_items(block.PYCOUNT2);
    skip_lines(1);
    // Read just to move past it; the value is dropped.
    integer();
    skip_lines(1);
    std::int16_t bounds[8];
    for (std::int16_t& b : bounds) b = integer();
    d.close(number);
    // Done after all eight bounds are in, so a file that breaks off earlier leaves these arrays as
    // they were.
    block.TVA.redim(bounds[0]);
    block.TVB.redim(bounds[1]);
    block.TVC.redim(bounds[2]);
    block.TVD.redim(bounds[3]);
    block.TVE.redim(bounds[4]);
    block.TVF.redim(bounds[5]);
    block.TVG.redim(bounds[6]);
    block.TVH.redim(bounds[7]);
  });
}

}  // namespace ts
