// The print values of a page as the third Form 1041 page loader's pages write them: print field
// n is FLDVAL(n), a check mark is the one-character text "X".
#pragma once

#include <string>
#include <string_view>

namespace ts {

std::string& print_field(int n);
// Print field n := "X".
void check_field(int n);
// Print field n := the text.
void put_print_field(int n, std::string_view text);

}  // namespace ts
