// ROSTENB's transfer runs through the command line, on last year's folder C:\QRX93 and the
// destination C:\TAX94 made by the test, with scripted keys and the printer sink of port 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/keyboard.h"
#include "programs/transfer/rostenb.h"
#include "tests/transfer/transfer_definitions.h"
#include "tests/transfer/transfer_run_fixture.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

// The keys that take the destination dialog to C:\TAX94 and confirm the check's box.
const std::string kToTax94 = "{F10}{Enter}{Esc}{Enter}{F10}";

class RostenbTest : public TransferRunTest {
 protected:
  void SetUp() override {
    TransferRunTest::SetUp();
    fs::create_directories(c("QRX93"));
    fs::create_directories(c("TAX94/SUB"));
  }
  void clients(int n) {
    testing_files::write_file(c("QRXPYC94.DAT"), "0\r\n");  // the type's mapping table
    testing::write_type_definitions(c(), 'C');
    for (int i = 1; i <= n; ++i)
      testing_files::write_file(c("QRX93/93" + std::to_string(10000 + i).substr(1) + "0C.QRX"),
                                "CLIENT " + std::to_string(i) + "\r\n");
  }
  // ROSTENB, after `before` ran inside the program.
  int rostenb(const std::string& keys, const std::string& setup4 = "LPT2",
              std::function<void()> before = {}) {
    const std::string state = R"({"SYSFLAG": -1, "TAXYEAR": "94", "FRAMEATTR": 31,
      "REVATTR": 112, "NEXTACT": 7, "DATAPATH": "C:\\", "WORKPATH": "C:\\TAX94",
      "RUNDATE": "01-15-1995", "DESTDIR": "C:\\TAX94", "SETUP": {"4": ")" +
                              setup4 + "\"}}";
    return run(
        [before] {
          if (before) before();
          ROSTENB_main();
        },
        state,
        {"--keys", keys, "--lpt", "2=" + (dir_ / "lpt2.out").string(), "--screens",
         (dir_ / "dumps").string()});
  }
};

std::string header(int page) {
  const std::string indent(5, ' ');
  const std::string rule(68, '-');
  return "\r\n\r\n" + indent +
         "                   Tax System Prior Year Transfer                   \r\n" + indent +
         rule + "\r\n\r\n" + indent + "Date of transfer....: 01-15-1995" + std::string(31, ' ') +
         "Page  " + std::to_string(page) + "\r\n\r\n" + indent +
         "Drive/directory transferred from..: C:\\QRX93\\\r\n" + indent +
         "Drive/directory transferred to....: C:\\TAX94\\\r\n\r\n" + indent +
         "Client(s) Name                                                ID#   \r\n" + indent +
         rule + "\r\n";
}

std::string client_line(int i) {
  std::string name = "CLIENT " + std::to_string(i);
  name.resize(43, ' ');
  const std::string number = std::to_string(i) + "0";  // the new ID's characters 3 to 7
  return std::string(5, ' ') + name + std::string(17, ' ') + std::string(5 - number.size(), ' ') +
         number + "\r\n";
}

TEST_F(RostenbTest, FortyFourClientsPrintedOnTwoPages) {
  clients(44);
  std::string marks;
  for (int i = 0; i < 44; ++i) marks += "{Enter}";
  ASSERT_EQ(rostenb("{Enter}" + marks + kToTax94 + "{Wait 10}y{Esc}{Esc}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start T\nnext MAIN\n");
  std::string expected = header(1);
  for (int i = 1; i <= 43; ++i) expected += client_line(i);
  expected +=
      "\r\n    *********************** Continued on Next Page *********************\r\n\f\r\n";
  expected += header(2) + client_line(44);
  expected += std::string(5, ' ') + std::string(68, '-') + "\r\n" + std::string(5, ' ') +
              "Total transferred...: 44\r\n\r\n\f\r\n";
  EXPECT_EQ(testing_files::read_file(dir_ / "lpt2.out"), expected);
  EXPECT_FALSE(fs::exists(c("client.id")));
}

TEST_F(RostenbTest, NoMarksNoRunAndAnotherAnswerNoPrintout) {
  clients(2);
  // F10 without a mark: back to the browser at once (no question); then a run answered "n".
  ASSERT_EQ(rostenb("{Enter}{F10}{Enter}{Esc}{Enter}{Enter}" + kToTax94 + "{Wait 1}n{Esc}{Esc}"), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), "start T\nnext MAIN\n");
  EXPECT_FALSE(fs::exists(dir_ / "lpt2.out"));
}

TEST_F(RostenbTest, StopBetweenClients) {
  clients(3);
  // Esc then C: the run goes on to the end and asks for the printout.
  ASSERT_EQ(rostenb("{Enter}{Enter}{Enter}{Enter}" + kToTax94 + "{Esc}C{Wait 1}y{Esc}{Esc}"), 0)
      << err_.str();
  const std::string printed = testing_files::read_file(dir_ / "lpt2.out");
  EXPECT_NE(printed.find("Total transferred...: 3"), std::string::npos);

  // Esc then Esc: stopped after the first client; no printout; the first client unmarked, the
  // other two still marked in the browser that follows.
  fs::remove(dir_ / "lpt2.out");
  fs::remove_all(c("TAX94"));  // the clients the first run wrote would clash
  fs::create_directories(c("TAX94/SUB"));
  std::vector<bool> client_id_seen;
  bool first_client_in_place = false;
  ASSERT_EQ(
      rostenb("{Enter}{Enter}{Enter}{Enter}" + kToTax94 + "{Esc}{Esc}{Wait 1}{Esc}{Esc}", "LPT2",
              [&] {
                // The selection file exists while the stop box waits, owner-only; the first
                // client's saves are in place by then.
                keyboard().set_wait_hook([&] {
                  const fs::path id = c("client.id");
                  client_id_seen.push_back(fs::exists(id));
                  if (fs::exists(id)) {
                    EXPECT_EQ(fs::status(id).permissions() & fs::perms::all,
                              fs::perms::owner_read | fs::perms::owner_write);
                    first_client_in_place =
                        fs::exists(c("TAX94/4000010C")) && fs::exists(c("TAX94/4000010C.LST"));
                  }
                });
              }),
      0)
      << err_.str();
  EXPECT_TRUE(first_client_in_place);
  EXPECT_FALSE(fs::exists(dir_ / "lpt2.out"));
  EXPECT_FALSE(fs::exists(c("client.id")));
  EXPECT_NE(std::find(client_id_seen.begin(), client_id_seen.end(), true), client_id_seen.end());
  EXPECT_EQ(client_id_seen.back(), false);
}

TEST_F(RostenbTest, MarksOfTransferredClientsAreCleared) {
  clients(3);
  // Stopped after client 1; the dump of the browser afterwards shows rows 2 and 3 marked only.
  ASSERT_EQ(
      rostenb("{Enter}{Enter}{Enter}{Enter}" + kToTax94 + "{Esc}{Esc}{Wait 1}{Home}{Esc}{Esc}"), 0)
      << err_.str();
  std::vector<fs::path> dumps;
  for (const auto& e : fs::directory_iterator(dir_ / "dumps")) dumps.push_back(e.path());
  std::sort(dumps.begin(), dumps.end());
  ASSERT_GE(dumps.size(), 2U);
  const std::string last = testing_files::read_file(dumps[dumps.size() - 2]);  // before the Esc
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < last.size();) {
    const std::size_t end = last.find('\n', at);
    rows.push_back(last.substr(at, end - at));
    at = end + 1;
  }
  EXPECT_EQ(rows[8].substr(0, 1), " ");
  EXPECT_EQ(rows[9].substr(0, 3), "\u221A");
  EXPECT_EQ(rows[10].substr(0, 3), "\u221A");
}

// The names in the destination folder, hidden ones too.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The clients' saves are made durable a batch at a time: 70 clients are more saves than one
// batch holds, and each is in place, with nothing else left in the folder.
TEST_F(RostenbTest, ClientsOfMoreThanOneBatchAreAllSaved) {
  clients(70);
  ASSERT_EQ(rostenb(testing::transfer_keys(70)), 0) << err_.str();
  std::vector<std::string> expected = {"SUB"};
  for (int i = 1; i <= 70; ++i) {
    const std::string id = "40" + std::to_string(10000 + i).substr(1) + "0C";
    expected.insert(expected.end(), {id, id + ".LST", id + ".OVF"});
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names_in(c("TAX94")), expected);
  const std::string first = testing_files::read_file(c("TAX94/4000010C"));
  EXPECT_NE(first.find("STARTINGNUMBERSHERE"), std::string::npos);
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000700C")), first);
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000700C.LST")),
            testing_files::read_file(c("TAX94/4000010C.LST")));
}

// A full disk at the third client's return: the error window, Esc leaves; the first two clients
// are in place, the third has no file, and no new file is left behind.
TEST_F(RostenbTest, FullDiskAtALaterClientKeepsTheEarlierOnes) {
  clients(3);
  ASSERT_EQ(rostenb("{Enter}{Enter}{Enter}{Enter}" + kToTax94 + "{Wait 1}{Esc}", "LPT2",
                    [] { dos().faults().add("C:\\TAX94\\4000030C.$$$", 1, 61); }),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "start T\nnext MAIN\n");
  EXPECT_EQ(names_in(c("TAX94")),
            (std::vector<std::string>{"4000010C", "4000010C.LST", "4000010C.OVF", "4000020C",
                                      "4000020C.LST", "4000020C.OVF", "SUB"}));
}

TEST_F(RostenbTest, BadPrinterPortIsAnErrorAndEscLeaves) {
  clients(1);
  // SETUP(4) without a port number: error 68 in the error window; Esc starts MAIN, NEXTACT back.
  ASSERT_EQ(rostenb("{Enter}{Enter}" + kToTax94 + "{Wait 1}y{Esc}", "LPT"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start T\nnext MAIN\n");
  EXPECT_NE(testing_files::read_file(dir_ / "S.json").find("\"NEXTACT\": 7"), std::string::npos);
  EXPECT_FALSE(fs::exists(c("client.id")));
}

TEST_F(RostenbTest, NoDirectoryFoundWithoutThePathField) {
  fs::remove_all(c("QRX93"));
  const std::string state = R"({"SYSFLAG": 0, "TAXYEAR": "94", "NEXTACT": 7})";
  ASSERT_EQ(run(ROSTENB_main, state, {"--keys", "{Wait 5}"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start T\nnext MAIN\n");
}

}  // namespace
}  // namespace ts
