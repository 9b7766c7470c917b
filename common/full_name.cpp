/*
 * Builds one display line from the name parts of one or two people. PERSONS in the shared state
 * decides: unless it is 2, the second person's parts are ignored. FULLNAME is FULLNAMS with empty
 * suffixes. Blank middle names, last names and suffixes are left out together with their
 * separators.
 */
#include "common/name_format.h"
#include "common/state_block.h"
#include "platform/strings.h"

namespace ts {

namespace {

// First name and, when there is one, the middle name with its period.
void append_given_names(std::string& r, std::string_view first, std::string_view middle) {
  r += TRIM(first);
  if (!BLANKTEST(middle)) r += concat({" ", TRIM(middle), "."});
}

void append_suffix(std::string& r, std::string_view suffix) {
  if (!BLANKTEST(suffix)) r += concat({", ", RTRIM(suffix)});
}

void append_last_name(std::string& r, std::string_view last) {
  if (!BLANKTEST(last)) r += concat({" ", TRIM(last)});
}

}  // namespace

std::string FULLNAMS(std::string_view first1, std::string_view middle1, std::string_view last1,
                     std::string_view first2, std::string_view middle2, std::string_view last2,
                     std::string_view suffix1, std::string_view suffix2) {
  std::string r;
  append_given_names(r, first1, middle1);
  if (state().PERSONS != 2) {
    append_last_name(r, last1);
    append_suffix(r, suffix1);
    return r;
  }
  // A blank second last name counts as shared. First names Ann and Bob with Lee alone give "Ann &
  // Bob Lee"; with Lee and Ray they give "Ann Lee & Bob Ray".
  const bool last2_differs = !BLANKTEST(last2) && TRIM(last2) != TRIM(last1);
  if (!BLANKTEST(last1) && last2_differs) r += concat({" ", TRIM(last1)});
  append_suffix(r, suffix1);
  // Without a second first name, the second middle name is dropped too.
  if (!BLANKTEST(first2)) {
    // When nothing precedes it, the second name starts the line, which avoids a leading " & ".
    if (TRIM(r).empty())
      r = TRIM(first2);
    else
      r += concat({" & ", TRIM(first2)});
    if (!BLANKTEST(middle2)) r += concat({" ", TRIM(middle2), "."});
  }
  if (last2_differs) {
    r += concat({" ", TRIM(last2)});
    append_suffix(r, suffix2);
  } else {
    append_suffix(r, suffix2);
    append_last_name(r, last1);
  }
  return r;
}

std::string FULLNAME(std::string_view first1, std::string_view middle1, std::string_view last1,
                     std::string_view first2, std::string_view middle2, std::string_view last2) {
  return FULLNAMS(first1, middle1, last1, first2, middle2, last2, "", "");
}

}  // namespace ts
