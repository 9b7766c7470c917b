#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/dos.h"
#include "tests/platform/dos_fixture.h"

namespace ts {
namespace {

using testing::DosTest;
using testing::error_of;

using RandomFileTest = DosTest;

TEST_F(RandomFileTest, FieldBindingsSliceTheRecordBuffer) {
  // two 10-byte records and a 4-byte tail
  write_host("c/DATA.RND", "ABCDEFGHIJklmnopqrst1234");
  dos().open("DATA.RND", FileMode::random, 1, 10);
  const std::array<FieldSpec, 3> specs{{{"name", 6}, {"pad", 1}, {"flag", 3}}};
  dos().field(1, specs);
  EXPECT_EQ(dos().fields(1)[1], (FieldBinding{"pad", 6, 1}));
  dos().get(1, 2);
  EXPECT_EQ(dos().field_text(1, "name"), "klmnop");
  EXPECT_EQ(dos().field_text(1, "flag"), "rst");
  EXPECT_FALSE(dos().eof(1));
  dos().get(1);  // the next record: partial, reads what is there
  EXPECT_EQ(dos().record_buffer(1), std::string("1234\0\0\0\0\0\0", 10));
  EXPECT_TRUE(dos().eof(1));
  EXPECT_EQ(dos().loc(1), 3);

  dos().lset(1, "name", "xy");
  dos().rset(1, "flag", "7");
  dos().lset(1, "pad", "too long");
  dos().put(1, 5);  // beyond the end: the file grows
  EXPECT_EQ(dos().lof(1), 50);
  dos().close(1);
  const std::string bytes = read_host("c/DATA.RND");
  EXPECT_EQ(bytes.substr(40), "xy    t  7");
  EXPECT_EQ(bytes.substr(24, 16), std::string(16, '\0'));
}

// A key bound again leaves its old place; of a key named twice in one FIELD the last place
// counts, and the other bindings keep their order.
TEST_F(RandomFileTest, FieldRebindsAKeyAtItsLastPlace) {
  write_host("c/DATA.RND", "ABCDEFGHIJ");
  dos().open("DATA.RND", FileMode::random, 1, 10);
  const std::array<FieldSpec, 3> first{{{"a", 2}, {"b", 2}, {"c", 2}}};
  dos().field(1, first);
  const std::array<FieldSpec, 3> again{{{"b", 1}, {"d", 3}, {"b", 4}}};
  dos().field(1, again);
  const std::vector<FieldBinding> expected{{"a", 0, 2}, {"c", 4, 2}, {"d", 1, 3}, {"b", 4, 4}};
  EXPECT_EQ(dos().fields(1), expected);
  dos().get(1, 1);
  EXPECT_EQ(dos().field_text(1, "b"), "EFGH");
}

TEST_F(RandomFileTest, RecordImagesAndErrors) {
  dos().open("FDPRINT.1", FileMode::random, 2, 95);  // a missing file is created empty
  EXPECT_TRUE(host_exists("c/FDPRINT.1"));
  EXPECT_EQ(dos().lof(2), 0);
  std::string image(95, ' ');
  image[0] = '\x01';
  image[94] = '\xFE';
  dos().put_record(2, 1, image);
  dos().put_record(2, 2, "short");  // NUL-padded to the whole record
  std::array<char, 95> back{};
  dos().get_record(2, 1, back);
  EXPECT_EQ(std::string(back.data(), back.size()), image);
  dos().get_record(2, 2, back);
  EXPECT_EQ(std::string(back.data(), 6), std::string("short\0", 6));
  EXPECT_EQ(dos().lof(2), 190);

  const std::array<FieldSpec, 2> too_wide{{{"a", 90}, {"b", 6}}};
  std::array<char, 96> too_long{};
  struct Case {
    const char* what;
    int error;
    std::function<void()> op;
  } cases[] = {
      {"record 0", 63, [] { dos().get(2, 0); }},
      {"record 0 of put", 63, [] { dos().put(2, 0); }},
      {"negative record", 63, [] { dos().put(2, -5); }},
      {"field overflow", 50, [&] { dos().field(2, too_wide); }},
      {"image longer than the record", 59, [&] { dos().get_record(2, 1, too_long); }},
      {"unbound key", 5, [] { dos().field_text(2, "nothing"); }},
      {"field on a text file", 54,
       [] {
         dos().open("T.TXT", FileMode::output, 3);
         dos().field(3, {});
       }},
      {"record length too big", 59, [] { dos().open("B.RND", FileMode::random, 4, 40000); }},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.op), c.error) << c.what;
  EXPECT_EQ(dos().lof(2), 190);  // nothing written by the failures
}

// Records read once are served from memory; every write still reaches the file at once, and
// what one number writes, another number open on the same file reads, however far the file
// grows past the end it had when it was read; the length of each number follows too.
TEST_F(RandomFileTest, RecordsKeptInMemoryFollowEveryWrite) {
  write_host("c/LIST.OVF", "0123456789abcdefghij");
  dos().open("LIST.OVF", FileMode::random, 1, 10);
  dos().open("list.ovf", FileMode::random, 2, 10);
  EXPECT_EQ(dos().lof(1), 20);
  EXPECT_EQ(dos().lof(2), 20);
  std::array<char, 10> image{};
  dos().get_record(1, 2, image);  // keeps the file's only block, which ends the file
  EXPECT_EQ(std::string(image.data(), 10), "abcdefghij");
  dos().put_record(2, 2, "KLMNOPQRST");
  EXPECT_EQ(read_host("c/LIST.OVF"), "0123456789KLMNOPQRST");  // written through
  dos().get_record(1, 2, image);
  EXPECT_EQ(std::string(image.data(), 10), "KLMNOPQRST");
  // 5,000 records on: the records between read as NUL bytes, the new one as written
  dos().put_record(1, 5000, "far");
  dos().get_record(2, 3, image);
  EXPECT_EQ(std::string(image.data(), 10), std::string(10, '\0'));
  EXPECT_FALSE(dos().eof(2));
  dos().get_record(2, 5000, image);
  EXPECT_EQ(std::string(image.data(), 10), std::string("far\0\0\0\0\0\0\0", 10));
  dos().get(1, 5001);
  EXPECT_TRUE(dos().eof(1));
  EXPECT_EQ(dos().lof(1), 50000);
  EXPECT_EQ(dos().lof(2), 50000);
}

TEST_F(RandomFileTest, BinaryAccessByBytePosition) {
  write_host("c/LIB.BIN", "0123456789");
  dos().open("LIB.BIN", FileMode::binary, 1);
  EXPECT_EQ(dos().get_bytes(1, 3, 4), "2345");
  EXPECT_EQ(dos().get_bytes(1, 2), "67");
  EXPECT_EQ(error_of([] { dos().get_bytes(1, 0, 1); }), 63);
  EXPECT_EQ(dos().get_bytes(1, 9, 5), "89");  // short at the end
  EXPECT_TRUE(dos().eof(1));
  dos().put_bytes(1, 11, "AB");
  dos().close(1);
  EXPECT_EQ(read_host("c/LIB.BIN"), "0123456789AB");
}

}  // namespace
}  // namespace ts
