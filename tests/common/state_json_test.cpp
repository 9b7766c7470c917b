/*
 * Loads JSON text into a StateBlock with state_from_json and writes it back with state_to_json,
 * checking that each undoes the other and that bad input raises a StateError naming the member.
 * The last test goes through a file on disk and the global state(), which it resets before and
 * after; the others use a local block. It relies on two helpers built on visit_members: Filler
 * moves the block away from its defaults, then expect_same walks the reloaded block beside a saved
 * copy.
 */
#include "common/state_json.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <tuple>

namespace ts {
namespace {

// A state file in the writer's own layout: every kind of member, record and array.
const char* const kFile =
    "{\n"
    "  \"SORTORDER\": \"I\",\n"
    "  \"TAXYEAR\": \"94\",\n"
    "  \"TRANTAB\": {\n"
    "    \"5,3\": \"C:\\\\DATA\\\\9400001S.K1Z\"\n"
    "  },\n"
    "  \"SLBNAME\": \"TAX.SLB\",\n"
    "  \"FORMSLTAB\": {\n"
    "    \"bounds\": [0, 2],\n"
    "    \"2\": {\n"
    "      \"FSTITLE\": \"    1120S  U.S. Income Tax Return\",\n"
    "      \"FSMARK\": \"\xE2\x88\x9A\",\n"
    "      \"FSWORD\": 3\n"
    "    }\n"
    "  },\n"
    "  \"TVBLANKS\": {\n"
    "    \"4\": \"\"\n"
    "  },\n"
    "  \"RETTYPE\": \"S\",\n"
    "  \"FILECOUNT\": 1,\n"
    "  \"FILETAB\": {\n"
    "    \"1\": {\n"
    "      \"FTLAYOUT\": \"S00K1.LAY\",\n"
    "      \"FTDATA\": \"C:\\\\DATA\\\\9400001S.K1\",\n"
    "      \"FTCHAN\": 3,\n"
    "      \"FTOPEN\": -1\n"
    "    }\n"
    "  },\n"
    "  \"TVA\": {\n"
    "    \"274\": \"F\"\n"
    "  },\n"
    "  \"TVD\": {\n"
    "    \"bounds\": [0, 6000],\n"
    "    \"5000\": \"  1234\"\n"
    "  },\n"
    "  \"AMOUNTS\": {\n"
    "    \"21\": \"-1234.5\",\n"
    "    \"65\": \"0.0001\"\n"
    "  },\n"
    "  \"NEXTACT\": -32768,\n"
    "  \"FORMSTAT\": {\n"
    "    \"8,1,1\": -1\n"
    "  },\n"
    "  \"PRTCTL\": {\n"
    "    \"1\": {\n"
    "      \"PCFEDCODE\": \"S\",\n"
    "      \"PCSTATES\": {\n"
    "        \"83\": \"NJ\"\n"
    "      },\n"
    "      \"PCPASSES\": {\n"
    "        \"0\": 2\n"
    "      }\n"
    "    }\n"
    "  },\n"
    "  \"FLDVAL\": {\n"
    "    \"bounds\": null\n"
    "  },\n"
    "  \"DESTDIR\": \"C:\\\\TAX95\\\\\",\n"
    "  \"LISTTAB\": {\n"
    "    \"150\": {\n"
    "      \"LEFIRST\": 70000,\n"
    "      \"LETOTAL\": \"12.25\"\n"
    "    }\n"
    "  },\n"
    "  \"OUTSIDE1\": [1, 2],\n"
    "  \"$screen\": {\n"
    "    \"cursor\": [1, 1]\n"
    "  }\n"
    "}\n";

// Comparing the whole text also fixes member order, indentation and the place of unknown members
// after the known ones. The text must hold no default entries, since the writer would drop them.
TEST(StateJsonTest, RoundTripsByteForByte) {
  StateBlock block;
  state_from_json(json::parse(kFile), block);
  EXPECT_EQ(json::write(state_to_json(block)), kFile);
}

TEST(StateJsonTest, ValuesArriveTypedAndPadded) {
  StateBlock block;
  state_from_json(json::parse(kFile), block);
  EXPECT_EQ(block.SLBNAME.str(), "TAX.SLB     ");
  EXPECT_EQ(block.FORMSLTAB.ubound(), 2);
  // The file holds the three UTF-8 bytes of the square root sign; the block holds the one byte
  // 0xFB, its code in code page 437.
  EXPECT_EQ(block.FORMSLTAB(2).FSMARK.str(), "\xFB");
  EXPECT_EQ(block.FILETAB(1).FTOPEN, -1);
  EXPECT_EQ(block.FILETAB(1).FTDATA.str().size(), 40u);
  EXPECT_EQ(block.TVD(5000).str(), "  1234         ");
  EXPECT_EQ(block.TVD(4).str(), std::string(15, ' '));
  // Amounts count in units of 0.0001, so -1234.5 is raw -12345000 and 0.0001 is raw 1.
  EXPECT_EQ(block.AMOUNTS(21), -Amount::from_raw(12345000));
  EXPECT_EQ(block.AMOUNTS(65).raw(), 1);
  EXPECT_EQ(block.FORMSTAT(8, 1, 1), -1);
  EXPECT_EQ(block.PRTCTL(1).PCSTATES(83).str(), "NJ");
  // A null for bounds loads as an unallocated array, unlike a member without a bounds entry, which
  // keeps its template bounds.
  EXPECT_FALSE(block.FLDVAL.allocated());
  EXPECT_EQ(block.LISTTAB(150).LEFIRST, 70000);
  // The templates stay where the file does not change them.
  EXPECT_EQ(block.TVBLANKS(8), std::string(73, ' '));
  EXPECT_EQ(block.TVBLANKS(4), "");
  EXPECT_EQ(block.TVKINDS, 8);
  ASSERT_NE(block.unknown_members.find("$screen"), nullptr);
}

TEST(StateJsonTest, DefaultEntriesAreDroppedAndNumbersAcceptedForAmounts) {
  StateBlock block;
  // One entry survives: 12.5 is accepted as a JSON number but written as text. The zero amount,
  // the blank TVA text, the zero SYSFLAG and the TVD bounds equal the defaults, so they are
  // dropped.
  state_from_json(json::parse("{\"AMOUNTS\": {\"1\": 12.5, \"2\": \"0\"}, \"TVA\": {\"3\": \" \"},"
                              " \"TVD\": {\"bounds\": [0, 4100]}, \"SYSFLAG\": 0}"),
                  block);
  EXPECT_EQ(json::write(state_to_json(block)),
            "{\n  \"AMOUNTS\": {\n    \"1\": \"12.5\"\n  }\n}\n");
  EXPECT_EQ(json::write(state_to_json(StateBlock())), "{}\n");
}

TEST(StateJsonTest, ErrorsNameTheMemberAndLeaveAFreshBlock) {
  struct Case {
    const char* file;
    const char* names;
  };
  // Several cases sit one step past a limit: 32768 is one above a 16-bit integer, bounds 0 to
  // 65536 ask for 65537 elements when 65536 is the most, and the last two amounts lie one raw unit
  // outside 64 bits. Three dimensions of 256 make 16777216 elements, so the product counts. Bounds
  // from -2147483648 to 2147483647 span 2^32 elements, a count that would wrap to 0 in 32 bits.
  const Case cases[] = {
      {"{\"NEXTACT\": \"150\"}", "NEXTACT"},
      {"{\"NEXTACT\": 32768}", "NEXTACT"},
      {"{\"NEXTACT\": 1.5}", "NEXTACT"},
      {"{\"RETTYPE\": 3}", "RETTYPE"},
      {"{\"AMOUNTS\": {\"4401\": \"1\"}}", "AMOUNTS(4401)"},
      {"{\"AMOUNTS\": {\"x\": \"1\"}}", "AMOUNTS(x)"},
      {"{\"AMOUNTS\": {\"1\": \"1.23456\"}}", "AMOUNTS(1)"},
      {"{\"AMOUNTS\": {\"1\": \"1e3\"}}", "AMOUNTS(1)"},
      {"{\"AMOUNTS\": {\"1\": \"99999999999999999\"}}", "AMOUNTS(1)"},
      {"{\"AMOUNTS\": []}", "AMOUNTS"},
      {"{\"AMOUNTS\": {\"bounds\": [5, 1]}}", "AMOUNTS bounds"},
      {"{\"FORMSTAT\": {\"1,2\": 1}}", "FORMSTAT(1,2)"},
      {"{\"FORMSTAT\": {\"bounds\": [0, 3]}}", "FORMSTAT bounds"},
      {"{\"FILETAB\": {\"1\": {\"FTBOGUS\": 1}}}", "FILETAB(1)"},
      {"{\"FILETAB\": {\"1\": {\"FTOPEN\": \"-1\"}}}", "FILETAB(1).FTOPEN"},
      {"{\"FLDVAL\": {\"bounds\": null, \"0\": \"x\"}}", "FLDVAL(0)"},
      {"{\"AMOUNTS\": {\"bounds\": [-100000, 100000000]}}", "AMOUNTS bounds"},
      {"{\"AMOUNTS\": {\"bounds\": [-2147483648, 2147483647]}}", "AMOUNTS bounds"},
      {"{\"AMOUNTS\": {\"bounds\": [0, 65536]}}", "AMOUNTS bounds"},
      {"{\"FORMSTAT\": {\"bounds\": [[0, 255], [0, 255], [0, 255]]}}", "FORMSTAT bounds"},
      {"{\"PRTCTL\": {\"bounds\": [1, 60000], \"1\": {\"PCSTATES\": {\"bounds\": [1, "
       "900000000]}}}}",
       "PRTCTL(1).PCSTATES bounds"},
      {"{\"AMOUNTS\": {\"1\": \"-922337203685477.5809\"}}", "AMOUNTS(1)"},
      {"{\"AMOUNTS\": {\"1\": \"922337203685477.5808\"}}", "AMOUNTS(1)"},
  };
  for (const Case& c : cases) {
    StateBlock block;
    // No case loads a 7, so finding 0 afterwards shows that the failed load reset the block rather
    // than leaving it as it was.
    block.NEXTACT = 7;
    try {
      state_from_json(json::parse(c.file), block);
      ADD_FAILURE() << c.file;
    } catch (const StateError& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
    EXPECT_EQ(block.NEXTACT, 0) << c.file;
  }
}

// Each array may take its full size, but all of them together are held to one budget, so that a
// file cannot ask for gigabytes of records.
TEST(StateJsonTest, ArraysAFileResizesShareOneLimit) {
  StateBlock block;
  state_from_json(json::parse("{\"PRTCTL\": {\"bounds\": [1, 65536]}, \"AMOUNTS\": {\"bounds\": "
                              "[-32768, 32767]}}"),
                  block);
  EXPECT_EQ(block.PRTCTL.ubound(), 65536);
  std::string many = "{";
  for (const char* member : {"PRTCTL", "FILETAB", "FORMTAB", "SELLIST", "DIAGTAB", "SCRTAB"})
    many +=
        std::string(many.size() > 1 ? ", " : "") + "\"" + member + "\": {\"bounds\": [1, 65536]}";
  many += "}";
  try {
    state_from_json(json::parse(many), block);
    ADD_FAILURE() << "no limit";
  } catch (const StateError& e) {
    EXPECT_NE(std::string(e.what()).find("MiB"), std::string::npos) << e.what();
  }
  // The first load left 65536 here, so a different bound proves that the failed load discarded the
  // earlier contents too.
  EXPECT_FALSE(block.PRTCTL.ubound() == 65536);
}

TEST(StateJsonTest, ExtremeAmountsComeBack) {
  const std::string text =
      "{\n  \"AMOUNTS\": {\n    \"1\": \"-922337203685477.5808\",\n"
      "    \"2\": \"922337203685477.5807\"\n  }\n}\n";
  StateBlock block;
  state_from_json(json::parse(text), block);
  // The lowest raw value, -2^63, has no positive counterpart in 64 bits, so code that built the
  // digits first and negated afterwards in a signed integer would overflow.
  EXPECT_EQ(block.AMOUNTS(1).raw(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(json::write(state_to_json(block)), text);
}

// Many unknown members and array entries are read and written in linear time.
TEST(StateJsonTest, LargeFilesLoadInLinearTime) {
  std::string text = "{\"AMOUNTS\": {\"bounds\": [1, 65536]";
  for (int i = 1; i <= 65536; ++i) text += ", \"" + std::to_string(i) + "\": \"1\"";
  text += "}";
  for (int i = 0; i < 200000; ++i) text += ", \"X" + std::to_string(i) + "\": 1";
  text += "}";
  StateBlock block;
  state_from_json(json::parse(text), block);
  EXPECT_EQ(block.unknown_members.size(), 200000U);
  const json::Value out = state_to_json(block);
  // AMOUNTS plus the 200000 unknown members; inside AMOUNTS, the bounds entry plus 65536 elements
  // makes 65537.
  EXPECT_EQ(out.size(), 200001U);
  EXPECT_EQ(out.at(0).size(), 65537U);
}

// Gives every member of the block and every field of its records a value of its own that differs
// from the default: integers and texts count up, amounts carry decimals, and an array changes its
// first and last elements and, when it starts with at most one element, its bounds too.
class Filler {
 public:
  template <std::integral I>
  void fill(I& v) {
    v = static_cast<I>(v + 1 + next() % 100);
  }
  void fill(std::string& v) { v = std::string("M").append(std::to_string(next())); }
  template <std::size_t N>
  void fill(FixedText<N>& v) {
    // The letter comes first so that a one-character field also ends up non-blank.
    v = std::string(1, static_cast<char>('A' + next() % 26)) + std::to_string(next());
  }
  // Multiplying by 10001 fills both the whole part and the decimals: 3 becomes raw 30003, or
  // 3.0003.
  void fill(Amount& v) { v = Amount::from_raw(next() * 10001); }
  template <class T, std::size_t Rank>
  void fill(BoundedArray<T, Rank>& v) {
    // Resizing to 1..2 in every dimension makes the first and last elements distinct and puts
    // changed bounds in the file. Larger arrays keep their bounds.
    if (!v.allocated() || v.elements().size() == 1) {
      std::array<Bounds, Rank> dims;
      dims.fill(Bounds(1, 2));
      std::apply([&](auto... bounds) { v.redim(bounds...); }, dims);
    }
    fill(v.elements().front());
    fill(v.elements().back());
  }
  // The constraint admits only types that visit_members can walk, which keeps records apart from
  // the leaf overloads. The same record is passed twice because filling needs just one side.
  template <class R>
  requires requires(R& r) {
    visit_members(r, r, [](const char*, auto&, auto&) {});
  }
  void fill(R& record) {
    visit_members(record, record, [&](const char*, auto& field, auto&) { fill(field); });
  }

 private:
  int next() { return next_++; }
  int next_ = 1;
};

// Compares field by field, so that a failure names the member, element and field that differ.
template <class T>
void expect_same(const std::string& path, const T& read, const T& written);

// Preferred over the general template for arrays because it is more specialized. The declaration
// above is required: for elements such as std::string or int, argument-dependent lookup would not
// search this namespace.
template <class T, std::size_t Rank>
void expect_same(const std::string& path, const BoundedArray<T, Rank>& read,
                 const BoundedArray<T, Rank>& written) {
  bool same_bounds = read.allocated() == written.allocated();
  for (int d = 1; same_bounds && read.allocated() && d <= static_cast<int>(Rank); ++d)
    same_bounds = read.lbound(d) == written.lbound(d) && read.ubound(d) == written.ubound(d);
  // ASSERT_TRUE returns from this call on a mismatch, so the loop below cannot index written
  // beyond its size.
  ASSERT_TRUE(same_bounds) << path << " came back with other bounds";
  for (std::size_t i = 0; i < read.elements().size(); ++i)
    expect_same(path + " element " + std::to_string(i), read.elements()[i], written.elements()[i]);
}

template <class T>
void expect_same(const std::string& path, const T& read, const T& written) {
  // Records are descended into, extending the path as in "FILETAB element 0.FTOPEN"; a type that
  // visit_members cannot walk is a leaf and is compared whole.
  if constexpr (requires { visit_members(read, written, [](const char*, auto&, auto&) {}); }) {
    visit_members(read, written, [&](const char* name, const auto& r, const auto& w) {
      expect_same(path.empty() ? name : path + "." + name, r, w);
    });
  } else {
    EXPECT_TRUE(read == written) << path << " did not come back from the state file";
  }
}

// Every member and record field goes through the state file: one that the file leaves out, or
// reads back into another member, comes back at its default.
TEST(StateJsonTest, EveryMemberAndFieldSurvivesTheStateFile) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                     ("ts-state-members-" + std::to_string(::getpid()) + ".json");
  reset_state();
  Filler().fill(state());
  const StateBlock written = state();
  const StateBlock fresh;
  // Guards the test itself: the writer omits defaults, so a member that Filler failed to change
  // would match after loading even if the file never carried it.
  visit_members(written, fresh, [](const char* name, const auto& w, const auto& f) {
    EXPECT_FALSE(w == f) << name << " kept its default";
  });

  StateBlockStore store;
  save_state_file(file, store, {});
  reset_state();
  load_state_file(file, store, {});
  std::filesystem::remove(file);
  expect_same("", state(), written);
  reset_state();
}

}  // namespace
}  // namespace ts
