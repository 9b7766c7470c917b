/*
 * Hands a fixed table of value numbers to the shared Form 8822 routine, which fills the page.
 */
#include "loaders1041/information_forms/information_forms.h"
#include "loaders990/second_loader/second_loader.h"

namespace ts {

namespace {

constexpr Form8822Entries kExemptEntries{
    288, {{184, 189, 2019}, {186, 190, 2021}, {188, 191, 2023}}, 185, 3, false};

}  // namespace

void form8822_page1() {
  form8822_page(kExemptEntries);
}

}  // namespace ts
