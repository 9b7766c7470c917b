// The client directory file and the client list: reading, rebuilding from last year's client
// files, sorting and writing back, inside a program on a drive mapped to a test folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "tests/transfer/transfer_run_fixture.h"
#include "transfer/client_directory/client_directory.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

// One row of a client list, columns 1 to 3, held as plain strings so that whole tables can be
// compared at once. The defaulted equality is exact: case and leading or trailing blanks count.
struct Client {
  std::string id, name, third;
  friend bool operator==(const Client&, const Client&) = default;
};
// GoogleTest prints the rows of a failed comparison with this. It is found through the namespace
// of Client, so the two must stay together; the bars make stray blanks visible.
std::ostream& operator<<(std::ostream& out, const Client& c) {
  return out << "{" << c.id << "|" << c.name << "|" << c.third << "}";
}

// Rows count from 1, so row 0 and column 0 are left out. The count must lie within the table's
// bounds.
std::vector<Client> rows_of(const ClientList& list, int count) {
  std::vector<Client> rows;
  for (int i = 1; i <= count; ++i) rows.push_back({list(i, 1), list(i, 2), list(i, 3)});
  return rows;
}

// Client i of the vector goes to row i + 1, and row 0 stays unused. Spare adds empty rows at the
// end: two clients with spare 3 give rows 0 to 5, while no clients and no spare leave row 0 alone.
ClientList list_of(const std::vector<Client>& clients, int spare = 0) {
  ClientList list(Bounds(0, static_cast<std::int64_t>(clients.size()) + spare), Bounds(0, 3));
  for (std::size_t i = 0; i < clients.size(); ++i) {
    const auto r = static_cast<std::int64_t>(i + 1);
    list(r, 1) = clients[i].id;
    list(r, 2) = clients[i].name;
    list(r, 3) = clients[i].third;
  }
  return list;
}

// Each line ends in CR LF, the last one too, so {"1", "X"} becomes "1\r\nX\r\n".
std::string dos_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

class ClientDirectoryTest : public TransferRunTest {
 protected:
  struct ReadResult {
    // -7 is a count that no file produces, which tells a value left untouched from one set to 0.
    std::int16_t total = -7, count = -7;
    ClientList list;
    ClientMarks marks;
    std::string row24;
  };
  // Each call starts from a fresh result, so nothing carries over from an earlier read in the same
  // test.
  ReadResult read(const std::string& prefix) {
    ReadResult r;
    run_ok([&] {
      READCLSB("C:\\CLIST.DIR", r.total, r.count, r.list, r.marks, prefix);
      // The row is copied inside the run, while the program's own screen is the current one.
      r.row24 = screen().row_text(24);
    });
    return r;
  }
};

TEST_F(ClientDirectoryTest, ReadKeepsTheLinesOfThePrefixAndSplitsAtAsterisks) {
  testing_files::write_file(
      c("CLIST.DIR"), dos_lines({"3", "9300001C*ACME CORP*X1", "9400002C*OTHER YEAR*",
                                 "9300002S*BETA*", "9300003P", "9300004F*ONE STAR",
                                 "9300005N*A*B*C", "9300006C**", "", "9300007B* SPACED * T "}));
  const ReadResult r = read("93");
  EXPECT_EQ(r.total, 3);
  ASSERT_EQ(r.count, 7);  // more than the first line says
  // The size comes from the first line, 3 plus 50 spare rows, not from the 7 lines kept.
  EXPECT_EQ(r.list.ubound(1), 53);
  EXPECT_EQ(r.marks.ubound(), 53);
  // Text after a third asterisk is dropped: "9300005N*A*B*C" gives the name A and the third column
  // B.
  EXPECT_EQ(rows_of(r.list, r.count),
            (std::vector<Client>{{"9300001C", "ACME CORP", "X1"},
                                 {"9300002S", "BETA", ""},
                                 {"9300003P", "9300003P", "9300003P"},  // no "*": the line thrice
                                 {"9300004F", "ONE STAR", "ONE STAR"},  // one "*"
                                 {"9300005N", "A", "B"},
                                 {"9300006C", "", ""},
                                 {"9300007B", " SPACED ", " T "}}));
  EXPECT_EQ(r.list(8, 1), "");
  EXPECT_EQ(r.row24.substr(1, 3), "\xCD\xCD\xCD");  // FIXLINE
}

// The first line says 0, so the table starts with room for 50 clients and has to grow on the way
// to 130. The marks must grow with it, since both are indexed by the same row.
TEST_F(ClientDirectoryTest, ReadGrowsTheTableForALongFile) {
  std::vector<std::string> lines = {"0"};
  for (int i = 1; i <= 130; ++i)
    lines.push_back("93" + std::to_string(10000 + i) + "C*N" + std::to_string(i) + "*");
  testing_files::write_file(c("CLIST.DIR"), dos_lines(lines));
  const ReadResult r = read("93");
  EXPECT_EQ(r.count, 130);
  // Only a lower limit is checked, which leaves the size of each growth step open.
  EXPECT_GE(r.list.ubound(1), 130);
  EXPECT_EQ(r.marks.ubound(), r.list.ubound(1));
  EXPECT_EQ(r.list(130, 2), "N130");
}

// An empty file still gets a table, 0 plus 50 rows, and leaves its message on row 24. A missing
// file allocates nothing and shows no message. Neither sets the counts, so a caller must give them
// a value beforehand.
TEST_F(ClientDirectoryTest, ReadOfAnEmptyOrMissingFile) {
  testing_files::write_file(c("CLIST.DIR"), "");
  ReadResult r = read("93");
  EXPECT_EQ(r.total, -7);  // not changed
  EXPECT_EQ(r.count, -7);
  EXPECT_EQ(r.list.ubound(1), 50);
  EXPECT_NE(r.row24.find("Reading Directory"), std::string::npos);  // left on the row

  fs::remove(c("CLIST.DIR"));
  r = read("93");
  EXPECT_EQ(r.count, -7);
  EXPECT_FALSE(r.list.allocated());
  EXPECT_EQ(r.row24.find("Reading"), std::string::npos);
}

TEST_F(ClientDirectoryTest, WriteAndReadBackAndAnEmptyListDeletesTheFile) {
  const std::vector<Client> clients = {{" 9300001C ", " ACME ", ""},
                                       {"9300002S", "BETA", " KEEP "}};
  // The list has five rows, but only the two given by the count are written. All columns are
  // trimmed on the way out.
  run_ok([&] { WRITCLSB(list_of(clients, 3), "C:\\CLIST.DIR", 2, "93"); });
  EXPECT_EQ(testing_files::read_file(c("CLIST.DIR")),
            dos_lines({"2", "9300001C*ACME*", "9300002S*BETA*KEEP"}));
  const ReadResult r = read("93");
  EXPECT_EQ(rows_of(r.list, r.count),
            (std::vector<Client>{{"9300001C", "ACME", ""}, {"9300002S", "BETA", "KEEP"}}));
  // Written again, the file stays as it is.
  run_ok([&] { WRITCLSB(r.list, "C:\\CLIST.DIR", r.count, "93"); });
  EXPECT_EQ(testing_files::read_file(c("CLIST.DIR")),
            dos_lines({"2", "9300001C*ACME*", "9300002S*BETA*KEEP"}));

  // With no clients and no lines of another prefix to keep, the file is removed rather than
  // written with a count of 0.
  run_ok([&] { WRITCLSB(list_of({}), "C:\\CLIST.DIR", 0, "93"); });
  EXPECT_FALSE(fs::exists(c("CLIST.DIR")));
  EXPECT_EQ(read("93").count, -7);
}

TEST_F(ClientDirectoryTest, RewriteKeepsOtherPrefixesAndThirdColumns) {
  testing_files::write_file(c("CLIST.DIR"),
                            dos_lines({"4", "9300001C*OLD NAME*NOTE A", "9200009C*LAST*OUTSIDE",
                                       "9300002S*GONE*NOTE B", "9300003P*P*NOTE C"}));
  // A rebuild: client 2 is gone, 4 is new, every third column empty.
  const std::vector<Client> rebuilt = {
      {"9300001C", "NEW NAME", ""}, {"9300003P", "P", ""}, {"9300004F", "F", ""}};
  run_ok([&] { WRITCLSB(list_of(rebuilt), "C:\\CLIST.DIR", 3, "93"); });
  // The count covers the whole file, three rebuilt clients plus one of prefix 92. An empty third
  // column is filled from the old line with the same ID, the other prefix follows the list, and
  // client 2 disappears together with its note.
  EXPECT_EQ(testing_files::read_file(c("CLIST.DIR")),
            dos_lines({"4", "9300001C*NEW NAME*NOTE A", "9300003P*P*NOTE C", "9300004F*F*",
                       "9200009C*LAST*OUTSIDE"}));
  // An empty list of this prefix keeps the file for the other one.
  run_ok([&] { WRITCLSB(list_of({}), "C:\\CLIST.DIR", 0, "93"); });
  EXPECT_EQ(testing_files::read_file(c("CLIST.DIR")), dos_lines({"1", "9200009C*LAST*OUTSIDE"}));
}

// The new content goes to CLIST.$DI first, so an error there cannot touch CLIST.DIR. The program
// is expected to end with status 1, hence run and not run_ok.
TEST_F(ClientDirectoryTest, AFailedWriteLeavesTheOldFileWhole) {
  const std::string old = dos_lines({"1", "9300001C*ACME*"});
  testing_files::write_file(c("CLIST.DIR"), old);
  const int status = run([&] {
    dos().faults().add("C:\\CLIST.$DI", 1, 61);  // the disk is full
    WRITCLSB(list_of({{"9300002C", "B", ""}}), "C:\\CLIST.DIR", 1, "93");
  });
  EXPECT_EQ(status, 1) << out_.str() << err_.str();
  EXPECT_NE(out_.str().find("error 61"), std::string::npos) << out_.str();
  EXPECT_EQ(testing_files::read_file(c("CLIST.DIR")), old);
  // No partly written work file may remain beside the old one.
  for (const auto& e : fs::directory_iterator(c())) EXPECT_EQ(e.path().filename(), "CLIST.DIR");
}

TEST_F(ClientDirectoryTest, RebuildReadsNamesFromLastYearsClientFiles) {
  // Sixteen characters replace the first sixteen blanks, so the record keeps its length of 60. The
  // file has no line break; the name has to end at \xFB, with its leading blanks dropped and the
  // trailing one kept.
  std::string record(60, ' ');
  record.replace(0, 16,
                 "  EXEMPT ORG \xFB"
                 "XY");
  testing_files::write_file(c("9300001N.QRX"), record + std::string(60, 'Z'));
  testing_files::write_file(c("9300002C.QRX"),
                            "ACME, INC.\xFB"
                            "X,12\r\nmore\r\n");
  testing_files::write_file(c("9300003S.QRX"), "\"QUOTED, NAME\",1\r\n");
  testing_files::write_file(c("9300004P.QRX"), "");  // empty: no name
  testing_files::write_file(c("9300005c.QRX"), "  LOWER TYPE  \r\n");
  testing_files::write_file(c("9400006C.QRX"), "OTHER YEAR\r\n");
  // Five characters after the prefix: a "?" at the end of a name matches no character too.
  testing_files::write_file(c("930007C.QRX"), "SHORT NAME\r\n");
  fs::create_directories(c("9300008C.QRX"));  // a directory
  testing_files::write_file(c("9300009B.QRX"), "READ ONLY\r\n");
  // A client file that cannot be written must still be read. Write permission is given back after
  // the run.
  fs::permissions(c("9300009B.QRX"), fs::perms::owner_read);
  std::int16_t count = -1;
  // Three rows for seven matching files: the table has to grow, and the old third columns must
  // survive in rows 1 to 3.
  ClientList list = list_of({{"x", "x", "x"}, {"x", "x", "x"}, {"x", "x", "T3"}});
  run_ok([&] { FINDCLIB(list, count, "C:", "93"); });
  fs::permissions(c("9300009B.QRX"), fs::perms::owner_all);
  // Nine entries were made; the one of prefix 94 and the directory do not count.
  ASSERT_EQ(count, 7);
  // In directory order (sorted here); the third column as it was, the rows past the table new.
  EXPECT_EQ(rows_of(list, count), (std::vector<Client>{{"9300001N", "EXEMPT ORG ", "x"},
                                                       {"9300002C", "ACME", "x"},
                                                       {"9300003S", "QUOTED, NAME", "T3"},
                                                       {"9300004P", "", ""},
                                                       {"9300005c", "LOWER TYPE", ""},
                                                       {"9300009B", "READ ONLY", ""},
                                                       {"930007C", "SHORT NAME", ""}}));
}

// An empty file supplies no name, so the ID changes while the row keeps OLD. The folder is passed
// once with a trailing backslash and once without.
TEST_F(ClientDirectoryTest, EmptyFileKeepsTheRowsNameAndNoFilesLeaveTheListAlone) {
  std::int16_t count = -1;
  ClientList list = list_of({{"x", "OLD", "T"}});
  fs::create_directories(c("D1"));
  testing_files::write_file(c("D1/9300004P.QRX"), "");
  run_ok([&] { FINDCLIB(list, count, "C:\\D1\\", "93"); });
  EXPECT_EQ(count, 1);
  EXPECT_EQ(rows_of(list, 1), (std::vector<Client>{{"9300004P", "OLD", "T"}}));

  count = -1;
  run_ok([&] { FINDCLIB(list, count, "C:\\D1", "94"); });
  // The count becomes 0, but the rows stay filled, so callers must go by the count.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(rows_of(list, 1), (std::vector<Client>{{"9300004P", "OLD", "T"}}));
}

// Names compare without regard to case, and an empty name comes last. By ID, 00003, 00007, 00045
// and 00120 go by value, with A0001 after them.
TEST_F(ClientDirectoryTest, SortByNameAndById) {
  const std::vector<Client> clients = {{"9300120C", "delta", "t1"},
                                       {"9300003S", "", "t2"},
                                       {"9300045P", "Alpha", "t3"},
                                       {"9300007F", "charlie", "t4"},
                                       {"93A0001C", "Bravo", "t5"}};
  struct Row {
    int sysflag;
    std::string order;
    std::vector<std::string> ids;
    std::string order_after;
  };
  const Row rows[] = {
      {-1, "N", {"9300045P", "93A0001C", "9300007F", "9300120C", "9300003S"}, "N"},
      // By ID: numbers by value; a key that does not begin with 1 to 9 comes left-aligned.
      {-1, "I", {"9300003S", "9300007F", "9300045P", "9300120C", "93A0001C"}, "I"},
      // Without the system flag the order is always by name.
      {0, "I", {"9300045P", "93A0001C", "9300007F", "9300120C", "9300003S"}, "N"},
  };
  for (const Row& row : rows) {
    ClientList list = list_of(clients);
    std::string order_after;
    run_ok(
        [&] {
          QSORT(list, 5);
          // The order is read back inside the run because QSORT can change it: "I" becomes "N"
          // when SYSFLAG is 0.
          order_after = state().SORTORDER.str();
        },
        R"({"SYSFLAG": )" + std::to_string(row.sysflag) + R"(, "SORTORDER": ")" + row.order +
            "\"}");
    std::vector<std::string> ids;
    for (const Client& c : rows_of(list, 5)) {
      ids.push_back(c.id);
      // The three columns move together.
      const auto it = std::find_if(clients.begin(), clients.end(),
                                   [&](const Client& o) { return o.id == c.id; });
      EXPECT_EQ(c, *it);
    }
    EXPECT_EQ(ids, row.ids) << row.order;
    EXPECT_EQ(order_after, row.order_after);
  }
}

TEST_F(ClientDirectoryTest, SortOfManyRows) {
  std::vector<Client> clients;
  for (int i = 0; i < 100; ++i) {
    // 37 and 100 share no factor, so i from 0 to 99 yields each number from 1 to 100 once, in
    // mixed order: 1, 38, 75, 12 and so on.
    const int n = (i * 37) % 100 + 1;
    clients.push_back({concat({"93", std::to_string(10000 + n), "C"}),
                       concat({"N", std::to_string(1000 + n)}), ""});
  }
  ClientList list = list_of(clients);
  run_ok([&] { QSORT(list, 100); }, R"({"SYSFLAG": -1, "SORTORDER": "I"})");
  // Names rise with the IDs, so row i must hold N(1000 + i); a lost or doubled row would show.
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(list(i, 2), concat({"N", std::to_string(1000 + i)}));
}

// The three steps in the order a rebuild needs: find the clients, sort them, write them.
TEST_F(ClientDirectoryTest, RebuildSortAndRewriteKeepOtherYearsAndNotes) {
  testing_files::write_file(
      c("CLIST.DIR"), dos_lines({"3", "9300002C*B CORP*NOTE", "9300001C*GONE*", "9201234S*OLD*X"}));
  testing_files::write_file(c("9300002C.QRX"), "B CORP\r\n");
  testing_files::write_file(c("9300003C.QRX"), "A CORP\r\n");
  run_ok(
      [&] {
        std::int16_t count = 0;
        // The table starts empty, so the NOTE of client 2 can only come from the old file, when
        // WRITCLSB merges it.
        ClientList list(Bounds(0, 52), Bounds(0, 3));
        FINDCLIB(list, count, "C:\\", "93");
        QSORT(list, count);
        WRITCLSB(list, "C:\\CLIST.DIR", count, "93");
      },
      R"({"SYSFLAG": 0})");
  // A CORP comes first because SYSFLAG 0 sorts by name. Client 1 has no client file and drops out;
  // the count is two found plus one of prefix 92.
  EXPECT_EQ(testing_files::read_file(c("CLIST.DIR")),
            dos_lines({"3", "9300003C*A CORP*", "9300002C*B CORP*NOTE", "9201234S*OLD*X"}));
}

}  // namespace
}  // namespace ts
