// K1LINES: the beneficiary's share of each Schedule K-1 (Form 1041) line, in the table's order.
#include <string_view>

#include "common/state_block.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/k1_shares/k1_shares.h"

namespace ts {

namespace {

// Lines 2200 to 2211, shared from cells 835 to 846 as they stand on entry; 0 marks the two
// capital-gain lines.
constexpr K1Line kFirstLines[] = {
    {2200, 835, 1150, 0}, {2201, 836, 1151, 0},   {2202, 0, 1152, 0},     {2203, 0, 1153, 0},
    {2204, 839, 1154, 0}, {2205, 840, 1155, 813}, {2206, 841, 1156, 814}, {2207, 842, 1157, 813},
    {2208, 843, 1158, 0}, {2209, 844, 1159, 813}, {2210, 845, 1160, 814}, {2211, 846, 1161, 813},
};

// Lines 2212 to 2235, shared from what FVORN29 leaves.
constexpr K1Line kLaterLines[] = {
    {2212, 847, 1162, 0}, {2213, 0, 1163, 0},     {2214, 0, 1164, 0},     {2215, 850, 1165, 0},
    {2216, 851, 1166, 0}, {2217, 852, 1167, 813}, {2218, 853, 1168, 814}, {2219, 854, 1169, 813},
    {2220, 855, 1170, 0}, {2221, 856, 1171, 0},   {2222, 857, 1172, 812}, {2223, 858, 1173, 812},
    {2224, 859, 1174, 0}, {2225, 860, 1175, 0},   {2226, 861, 1176, 0},   {2227, 0, 1177, 0},
    {2228, 0, 1178, 0},   {2229, 863, 1179, 0},   {2230, 864, 1180, 0},   {2231, 0, 1181, 0},
    {2232, 0, 1182, 0},   {2233, 0, 1183, 0},     {2234, 0, 1184, 0},     {2235, 0, 1185, 0},
};

// Lines 3a and 3b: the beneficiary's capital-gain amount or percentage of G, by the part Q of the
// short-term (cell 837) or long-term (cell 838) gain.
void capital_gain_line(const K1ShareWork& work, std::int16_t target, std::int16_t entered) {
  StateBlock& s = state();
  const bool final_year = is_yes(s.TVA(5));
  const Amount gain = s.AMOUNTS(target == 2202 ? 837 : 838);
  const Amount q = target == 2202 ? work.Q1 : work.Q2;
  if (!is_yes(s.TVA(134)) && !final_year) return;
  if (final_year && gain < Amount{}) return;
  if (is_filled(s.TVD(entered))) {
    s.AMOUNTS(target) = typed_number(s.TVD(entered));
    return;
  }
  const Amount zero{};
  if (s.AMOUNTS(205) < zero && s.AMOUNTS(212) > zero && s.AMOUNTS(221) < zero && !final_year)
    return;
  if (final_year && !round_whole(s.AMOUNTS(233)).is_zero()) return;
  if (!round_whole(s.AMOUNTS(238)).is_zero()) return;
  if (s.AMOUNTS(21) < zero) return;
  if (is_filled(s.TVD(811)))
    s.AMOUNTS(target) = round_whole(typed_number(s.TVD(811)) * q);
  else if (is_filled(s.TVD(812)))
    s.AMOUNTS(target) = round_whole(typed_number(s.TVD(812)) * work.G * q / Amount{100});
}

}  // namespace

void K1LINES(K1ShareWork& work) {
  StateBlock& s = state();
  for (const K1Line& line : kFirstLines) {
    if (line.target == 2202 || line.target == 2203)
      capital_gain_line(work, line.target, line.entered);
    else
      K1SHARE(work, line);
  }
  s.AMOUNTS(847) = Amount{};
  FVORN29();
  const bool final_year = is_yes(s.TVA(5));
  for (const K1Line& line : kLaterLines) {
    if ((line.target == 2222 || line.target == 2223) && !final_year) continue;
    K1SHARE(work, line);
  }
}

}  // namespace ts
