// The list window and key loop of the selection screen and of its instance pop-up: one loop
// serves both, the pop-up running it again on its own window and lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/key.h"
#include "printctl/selection/selection.h"

namespace ts {

struct ListWindow {
  int row = 0;
  int col = 0;
  int count = 0;   // number of entries (or instance lines)
  int height = 0;  // page height
  int width = 0;   // line width
  int top = 1;     // first shown entry
  int cursor = 1;  // line of the cursor within the page, from 1
  int current() const { return top + cursor - 1; }
};

class FormSelection {
 public:
  FormSelection(PrintBuild build, SelectionList& selection) : build_(build), sel_(selection) {}

  // Runs the selection list: top 1, cursor 1. Returns the leave flag (Esc); F10 ends without it.
  bool run();

 private:
  // LISTPAGE: the lines of the current page, the cursor line in the reverse attribute.
  void LISTPAGE();
  void hint_step();
  // The key loop; returns with the key variable Esc or F10.
  void key_loop();
  void act(Key key);
  void type_ahead(std::uint8_t code);
  void space();
  void home();
  void end();
  void up();
  void down();
  void page_up();
  void page_down();
  // MULTISEL: the instance pop-up of entry e, opened by Space or Enter or (by_alt_s) by Alt-S.
  void MULTISEL(int e, bool by_alt_s);
  void instance_lines(const FDSELREC& entry, bool by_alt_s);
  std::string line(int j) const;
  void close_by_esc();

  PrintBuild build_;
  SelectionList& sel_;
  ListWindow win_;
  std::vector<std::string> instances_;  // elements 1.. of the pop-up (element 0 unused)
  int popup_entry_ = 0;
  bool popup_ = false;
  bool toggled_ = false;
  bool hint_shown_ = false;
  bool leave_ = false;
  std::optional<Key> key_;  // the key variable: empty, or the last key acted on
};

}  // namespace ts
