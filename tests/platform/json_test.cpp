#include "platform/json.h"

#include <gtest/gtest.h>
#include <utility>

namespace ts::json {
namespace {

TEST(JsonTest, WritesAndReadsItsOwnLayoutByteForByte) {
  const std::string text =
      "{\n"
      "  \"RETTYPE\": \"S\",\n"
      "  \"NEXTACT\": 150,\n"
      "  \"AMOUNTS\": {\n"
      "    \"bounds\": [0, 4300],\n"
      "    \"21\": \"-1234.5\"\n"
      "  },\n"
      "  \"EMPTY\": {},\n"
      "  \"LIST\": [],\n"
      "  \"FLAGS\": [true, false, null, 1.25e3]\n"
      "}\n";
  EXPECT_EQ(write(parse(text)), text);
}

TEST(JsonTest, StringsAreCodePage437Bytes) {
  // Byte 251 is the check mark, byte 130 e-acute; control bytes and 127 travel as escapes.
  Value v = Value::string(std::string("\xFB\x82\x01\x7F\"\\ A", 8));
  std::string text = write(v);
  EXPECT_EQ(text, "\"\xE2\x88\x9A\xC3\xA9\\u0001\\u007f\\\"\\\\ A\"\n");
  EXPECT_EQ(parse(text), v);
  EXPECT_EQ(parse("\"\\u00e9\\n\\t\"").text(), "\x82\n\t");
  EXPECT_EQ(parse(write(Value::string("\xFF\xB0"))).text(), "\xFF\xB0");
}

TEST(JsonTest, RejectsWhatItCannotCarry) {
  const char* bad[] = {
      "",                      // nothing
      "{\"A\": 1,}",           // trailing comma
      "{\"A\": 1, \"A\": 2}",  // a key twice
      "\"\xE2\x82\xAC\"",      // the euro sign is not in code page 437
      "\"\\u20ac\"",           // nor as an escape
      "\"\xE2\x98\xBA\"",      // the glyph of byte 1: control bytes travel as escapes
      "\"\xC3\"",              // broken UTF-8
      "\"a\nb\"",              // raw control character
      "01",                    // leading zero
      "[1 2]",                 // missing comma
      "{} {}",                 // two values
  };
  for (const char* text : bad) {
    EXPECT_THROW(parse(text), Error) << text;
  }
  std::string deep(100, '[');
  EXPECT_THROW(parse(deep), Error);
  std::string many = "[0";
  for (std::size_t i = 1; i < kMaxValues; ++i) many += ",0";
  EXPECT_THROW(parse(many + "]"), Error);  // the array itself is one value more
  EXPECT_EQ(parse("[" + many.substr(3) + "]").size(), kMaxValues - 1);  // just at the limit
}

// Duplicate keys are found without comparing every pair, so a file of many members is read at
// once rather than in minutes.
TEST(JsonTest, ManyMembersAreReadInLinearTime) {
  std::string text = "{\"K0\": 0";
  for (int i = 1; i < 400000; ++i) text += ", \"K" + std::to_string(i) + "\": 0";
  EXPECT_EQ(parse(text + "}").size(), 400000U);
  EXPECT_THROW(parse(text + ", \"K123456\": 1}"), Error);
}

TEST(JsonTest, ErrorsNameTheLine) {
  try {
    parse("{\n  \"A\": 1,\n  \"B\": x\n}");
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
}

TEST(JsonTest, ErrorsInsideAValueNameItsMembers) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"A\": 1, \"PROGID\": \"\xE2\x98\xBA\"}", "(in PROGID)"},
      {"{\"TVD\": {\"7\": \"\\u20ac\"}}", "(in TVD.7)"},
      {"{\"B\": {\"C\": [1, x]}}", "(in B.C)"},
  };
  for (const auto& [text, where] : cases) {
    try {
      parse(text);
      ADD_FAILURE() << text;
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
  }
}

TEST(JsonTest, WritingInTheOrderOfAModel) {
  // Members of the model keep its order, at every depth; a new member follows the one it
  // follows in the value, so entries added to an ordered array stay in order.
  const Value model = parse(R"({"B": 1, "A": {"10": 2, "5": 3}, "C": {"1": 1, "9": 9}})");
  const Value value =
      parse(R"({"A": {"5": 3, "7": 4, "10": 2}, "B": 1, "C": {"1": 1, "3": 3, "9": 9}, "D": 0})");
  EXPECT_EQ(
      write(in_order_of(value, model)),
      write(parse(
          R"({"B": 1, "A": {"10": 2, "5": 3, "7": 4}, "C": {"1": 1, "3": 3, "9": 9}, "D": 0})")));
  EXPECT_EQ(write(in_order_of(value, Value())), write(value));
}

TEST(JsonTest, NumbersKeepTheirText) {
  Value v = parse("[12, -0.5, 1e2, 99999999999999999999]");
  EXPECT_EQ(v.at(0).as_int(), 12);
  EXPECT_EQ(v.at(1).text(), "-0.5");
  EXPECT_FALSE(v.at(1).as_int());
  EXPECT_FALSE(v.at(2).as_int());
  EXPECT_FALSE(v.at(3).as_int());
  EXPECT_THROW(Value::number("1."), Error);
}

TEST(JsonTest, ObjectsKeepOrderAndReplaceInPlace) {
  Value obj = Value::object();
  obj.set("B", Value::integer(1));
  obj.set("A", Value::integer(2));
  obj.set("B", Value::integer(3));
  ASSERT_EQ(obj.size(), 2u);
  EXPECT_EQ(obj.key(0), "B");
  EXPECT_EQ(obj.at(0).as_int(), 3);
  EXPECT_TRUE(obj.erase("B"));
  EXPECT_FALSE(obj.erase("B"));
  EXPECT_EQ(obj.key(0), "A");
}

}  // namespace
}  // namespace ts::json
