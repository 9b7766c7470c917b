// The asset file's records through ASSETGET and ASSETPUT, the codes of their fields, and
// DBLTOCUR.
#include <string>
#include <vector>

#include "platform/binary_image.h"
#include "tests/depreciation/depreciation_fixture.h"
#include "tests/platform/error_expect.h"

namespace ts::testing {
namespace {

TEST_F(DepreciationRunTest, RecordsOutsideTheFileReadAsNulRecords) {
  const ASSETREC first = asset({{asset_field::description, "FIRST"}});
  const ASSETREC second = asset({{asset_field::description, "SECOND"}});
  write_file(dir_ / "ASSETS.DAT", records({first, second}) + "partial");
  std::vector<std::string> got;
  std::int32_t count = 0;
  // The body runs while the asset file is open, so results are captured by reference and compared
  // after the run.
  ASSERT_EQ(run_with_assets([&] {
              count = asset_count();
              for (const int n : {0, -1, 1, 2, 3, 32767}) {
                ASSETREC r = first;  // every call replaces the whole buffer
                ASSETGET(static_cast<std::int16_t>(n), r);
                got.push_back(r.bytes());
              }
            }),
            0)
      << out_.str() << err_.str();
  EXPECT_EQ(count, 2);  // the 7 bytes after the last record are no record
  const std::string nul(kAssetRecordLength, '\0');
  // Numbers 0 and -1 give the first two NUL records and 3 and 32767 the last two. Record 3 would
  // start at "partial", yet none of those bytes come through.
  EXPECT_EQ(got, (std::vector<std::string>{nul, nul, first.bytes(), second.bytes(), nul, nul}));
}

TEST_F(DepreciationRunTest, AFileOneByteShortOfARecordHasNone) {
  // 186 bytes: the activity "C01" and blanks.
  write_file(dir_ / "ASSETS.DAT", hex_bytes("433031") + std::string(183, ' '));
  // Both start values differ from the expected ones, so a call that left its result untouched
  // would fail the test.
  ASSETREC r = asset();
  std::int32_t count = -1;
  ASSERT_EQ(run_with_assets([&] {
              count = asset_count();
              ASSETGET(1, r);
            }),
            0);
  // Only whole records count: 186 bytes divided by the record length of 187 gives 0.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(r, ASSETREC());
  EXPECT_EQ(r.cost(AssetSet::regular), Amount());  // NUL bytes read as 0
}

TEST_F(DepreciationRunTest, PutWritesTheRecordAsReadAndNothingForNumbersBelowOne) {
  // The bytes no field names (63, 78, 79-101) hold what the input program left there.
  std::string image = asset().bytes();
  image[63] = '\x01';
  image[78] = '\xff';
  // Offsets 79 to 101 receive the 23 different letters 'b' to 'x', so a lost or shifted byte shows
  // up in the comparison.
  for (std::size_t i = 79; i <= 101; ++i) image[i] = static_cast<char>('a' + i % 26);
  // The second record shows whether a put to record 1 spills past its end.
  write_file(dir_ / "ASSETS.DAT", image + asset().bytes());
  const std::string before = file("ASSETS.DAT");
  ASSERT_EQ(run_with_assets([] {
              ASSETREC r;
              ASSETGET(1, r);
              r.set(asset_field::regular.convention, "M");
              ASSETPUT(1, r);
              ASSETPUT(0, r);
              ASSETPUT(-3, r);
            }),
            0)
      << err_.str();
  // Offset 64 of the first record, counted from 0, is the regular set's convention and the only
  // byte allowed to change. The puts to 0 and -3 must leave both the contents and the length
  // alone.
  std::string expected = before;
  expected[64] = 'M';
  EXPECT_EQ(file("ASSETS.DAT"), expected);
}

TEST_F(DepreciationRunTest, PutPastTheEndExtendsTheFile) {
  write_file(dir_ / "ASSETS.DAT", asset().bytes());
  ASSERT_EQ(run_with_assets([] { ASSETPUT(3, asset({{asset_field::description, "THIRD"}})); }), 0);
  const std::string bytes = file("ASSETS.DAT");
  ASSERT_EQ(bytes.size(), 3 * kAssetRecordLength);
  // Record 2 was never written; the gap between the old end and record 3 must hold NUL bytes.
  EXPECT_EQ(bytes.substr(kAssetRecordLength, kAssetRecordLength),
            std::string(kAssetRecordLength, '\0'));
  // The description follows the three activity bytes, so record 3's text starts at 2 * 187 + 3 =
  // 377.
  EXPECT_EQ(bytes.substr(2 * kAssetRecordLength + 3, 5), "THIRD");
}

TEST(AssetRecordCodes, ActivityCodeIsTheLetterAndTheInstanceLowByteFirst) {
  // The explicit length is needed because a plain literal would end at its first NUL.
  EXPECT_EQ(activity_code('A', 0), std::string("A\0\0", 3));
  EXPECT_EQ(activity_code('C', 0x0102), std::string("C\x02\x01", 3));
  EXPECT_EQ(activity_code('B', 65535), std::string("B\xFF\xFF", 3));
}

TEST(AssetRecordCodes, MethodAndPeriodCodes) {
  // Digits stand for themselves and 'A' and 'B' continue with 10 and 11; any other character here,
  // lower-case letters included, gives 0.
  const std::pair<char, int> methods[] = {{'1', 1}, {'9', 9}, {'A', 10}, {'B', 11}, {'a', 0},
                                          {'C', 0}, {'0', 0}, {' ', 0},  {'\0', 0}};
  for (const auto& [code, number] : methods) EXPECT_EQ(method_number(code), number) << code;
  // Two characters cannot hold 27.5 or 31.5, so "27" and "31" imply the half year, while "39",
  // "40" and " 5" are taken as written.
  const std::pair<const char*, float> periods[] = {{"27", 27.5F}, {"31", 31.5F}, {"39", 39.0F},
                                                   {"40", 40.0F}, {" 5", 5.0F},  {"  ", 0.0F},
                                                   {"\0\0", 0.0F}};
  for (const auto& [stored, years] : periods) EXPECT_EQ(recovery_period(stored), years) << stored;
}

TEST(AssetRecordCodes, FieldsOfTheThreeSetsAndTheVehicle) {
  ASSETREC r = asset({{asset_field::type, "a"},
                      {asset_field::credit1, "  150"},
                      {asset_field::credit2, "25.5"},
                      {asset_field::business_pct, " 60"},
                      {asset_field::state.cost, "8000"},
                      {asset_field::state.method, "B"},
                      {asset_field::amt.period, "31"},
                      {asset_field::amt.convention, "F"}});
  EXPECT_EQ(r.type(), 'a');
  EXPECT_EQ(r.type_upper(), 'A');
  // The two credit fields are added: 150 + 25.5 = 175.5.
  EXPECT_EQ(r.credit(), dollars(175.5));
  EXPECT_EQ(r.business_pct(), 60);
  EXPECT_EQ(r.cost(AssetSet::state), Amount(8000));
  EXPECT_EQ(r.method(AssetSet::state), 11);
  // The fixture leaves this set's method blank, and a blank code reads as 0.
  EXPECT_EQ(r.method(AssetSet::amt), 0);
  EXPECT_EQ(r.period(AssetSet::amt), 31.5F);
  EXPECT_EQ(r.convention(AssetSet::amt), 'F');
  // Text is stored left-aligned and padded with blanks to the field's width, here seven bytes from
  // offset 129.
  EXPECT_EQ(r.bytes().substr(129, 7), "8000   ");
}

TEST(Dbltocur, AmountsStayAndDoublesBecomeAmounts) {
  // The largest amount still recognised as currency, tried with both signs.
  const Amount big(9'999'999'999LL);
  for (const Amount a : {Amount(), dollars(1234.5678), -dollars(5), big, -big}) {
    EXPECT_EQ(DBLTOCUR(MKC(a)), MKC(a));
  }
  // Read as currency, the bits of the double 1234.56 would be about 465 trillion, far beyond that
  // limit, which is how the two kinds of image are told apart.
  EXPECT_EQ(DBLTOCUR(MKD(1234.56)), MKC(dollars(1234.56)));
  EXPECT_EQ(DBLTOCUR(MKD(-0.5)), MKC(-dollars(0.5)));
  // Just beyond the limit the image is taken as a double: a subnormal one, so 0.
  EXPECT_EQ(DBLTOCUR(MKC(big + Amount(1))), MKC(Amount()));
  // Both kinds of image take eight bytes; seven raise error 5, an illegal function call.
  EXPECT_RT_ERROR(DBLTOCUR("1234567"), 5);
}

}  // namespace
}  // namespace ts::testing
