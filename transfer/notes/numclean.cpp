/*
 * Rebuilds a numeric text from its permitted characters, so "-1,234.5-" becomes "-1234.5".
 */
#include "transfer/notes/notes.h"

namespace ts {

void NUMCLEAN(std::string& text) {
  std::string result;
  if (text.starts_with('-')) result += '-';
  for (const char ch : text)
    if ((ch >= '0' && ch <= '9') || ch == '.') result += ch;
  text = result;
}

}  // namespace ts
