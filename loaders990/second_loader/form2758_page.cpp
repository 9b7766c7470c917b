// Form 2758 of the Form 990 family.
#include "common/state_block.h"
#include "loaders1041/small_forms/small_forms.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/second_loader/second_loader.h"

namespace ts {

namespace {

// The lists are matched by position: answer 248 of "3" marks field 9, the third of kind_fields, so
// reordering them changes which box is marked. The cleared pair is a range, and it takes in the
// address fields 45, 46 and 48.
constexpr Form2758Entries kExemptEntries{
    .marked = 0,
    .kind_answer = 248,
    .kind_fields = {16, 24, 9, 13},
    .calendar_year = "95",
    .calendar_field = 29,
    .fiscal_fields = {30, 31},
    .yes_marks = {{4, 32}, {5, 33}, {249, 34}},
    .choice_answer = 250,
    .choice_fields = {35, 36},
    .keep_answer = 132,
    .cleared = {45, 48},
    .entered_date = 177,
    .months_after = 8,
    .printed = ExtendedDate::date_digits,
    .address = {.answer = 251,
                .lines = {157, 158, 159},
                .header_strings = {10, 12, 14},
                .fields = {45, 46, 48}},
};

}  // namespace

void form2758_page1() {
  form2758_page(kExemptEntries);
  // Only an amount of exactly 1 asks for the zero.
  if (state().AMOUNTS(737) == Amount(1)) ZEROSHOW(42);
}

}  // namespace ts
