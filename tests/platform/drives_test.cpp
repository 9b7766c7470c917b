#include "platform/drives.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/host_file.h"
#include "tests/platform/dos_fixture.h"

namespace ts {
namespace {

using testing::DosTest;
using testing::error_of;
namespace fs = std::filesystem;

using DrivesTest = DosTest;

TEST_F(DrivesTest, ComponentsMatchWithoutRegardToCase) {
  write_host("c/Tax/Data/Client.Dat", "x");
  EXPECT_EQ(dos().host_path("c:\\TAX\\DATA\\CLIENT.DAT"), host("c/Tax/Data/Client.Dat"));
  // a new file keeps the name as given, in the existing directory's spelling
  EXPECT_EQ(dos().host_path("C:\\tax\\data\\New.Txt"), host("c/Tax/Data/New.Txt"));
  // a missing directory on the way is "Path not found"
  EXPECT_EQ(error_of([] { dos().host_path("C:\\NOPE\\X.DAT"); }), 76);
  EXPECT_EQ(error_of([] { dos().host_path("Q:\\X.DAT"); }), 76);
}

TEST_F(DrivesTest, NothingLeavesTheDrive) {
  write_host("outside.txt", "secret");
  fs::create_directories(host("c/sub"));
  EXPECT_EQ(dos().host_path("C:\\..\\..\\outside.txt"), host("c/outside.txt"));
  fs::create_symlink(host("outside.txt"), host("c/link.txt"));
  fs::create_directory_symlink(base_, host("c/up"));
  fs::create_symlink(host("nowhere/x"), host("c/dangling"));
  fs::create_symlink(host("c/sub"), host("c/inner"));
  EXPECT_EQ(error_of([] { dos().host_path("C:\\LINK.TXT"); }), 75);
  EXPECT_EQ(error_of([] { dos().host_path("C:\\UP\\outside.txt"); }), 75);
  EXPECT_EQ(error_of([] { dos().open("C:\\DANGLING", FileMode::output, 1); }), 75);
  EXPECT_EQ(error_of([] { dos().open("C:\\UP\\NEW.TXT", FileMode::output, 1); }), 75);
  EXPECT_EQ(error_of([] { dos().open("C:\\INNER\\NEW.TXT", FileMode::output, 1); }), 0);
  EXPECT_FALSE(host_exists("nowhere"));
  EXPECT_FALSE(host_exists("NEW.TXT"));
  EXPECT_EQ(read_host("outside.txt"), "secret");
}

// A link swapped in after the drive table found the file (by anyone who may write in the data
// folder) is refused by the open itself: nothing outside the drive is read, made or emptied.
TEST_F(DrivesTest, ALinkSwappedInBeforeTheOpenIsRefused) {
  write_host("outside/X.DAT", "secret");
  struct Case {
    const char* name;     // the DOS name opened
    const char* swapped;  // the host entry of the drive replaced by a link to outside/
    bool folder;
  };
  for (const Case& c :
       {Case{"C:\\DATA\\X.DAT", "c/DATA", true}, Case{"C:\\DATA\\NEW.DAT", "c/DATA", true},
        Case{"C:\\X.DAT", "c/X.DAT", false}}) {
    for (const HostFile::Access access : {HostFile::Access::write, HostFile::Access::read}) {
      SCOPED_TRACE(std::string(c.name) + (access == HostFile::Access::read ? " read" : " write"));
      write_host("c/DATA/X.DAT", "mine");
      write_host("c/X.DAT", "mine");
      const fs::path found = dos().host_path(c.name);
      fs::remove_all(host(c.swapped));
      if (c.folder)
        fs::create_directory_symlink(host("outside"), host(c.swapped));
      else
        fs::create_symlink(host("outside/X.DAT"), host(c.swapped));
      const bool writes = access == HostFile::Access::write;
      EXPECT_EQ(error_of([&] {
                  if (writes)
                    HostFile::open_in_drive(host("c"), found, access, true, true);
                  else
                    dos().read_host_file(c.name, found);
                }),
                75);
      EXPECT_EQ(read_host("outside/X.DAT"), "secret");
      EXPECT_FALSE(host_exists("outside/NEW.DAT"));
      fs::remove(host(c.swapped));
    }
  }
}

// A name that holds a NUL or another byte no DOS name may hold is "Bad file name" (64), wherever
// it stands: cut at the NUL, "AB\0.OVF" and "AB\0.LST" would be one host file, and "LPT1\0.X" a
// printer. NULs after the name are padding.
TEST_F(DrivesTest, ANameHoldingANulOrARefusedByteIsBadFileName) {
  using namespace std::string_literals;
  for (const std::string& name : {"AB\0.OVF"s, "C:\\AB\0\0.LST"s, "DATA\0X\\Y.TXT"s, "LPT1\0.X"s,
                                  "NUL\0.LST"s, "AB\x01.OVF"s, "AB\x1F"s, "A<B.OVF"s}) {
    SCOPED_TRACE(::testing::PrintToString(name));
    EXPECT_EQ(error_of([&] { dos().open(name, FileMode::output, 1); }), 64);
    EXPECT_EQ(error_of([&] { dos().host_path(name); }), 64);
    EXPECT_FALSE(file_exists(name));
  }
  EXPECT_TRUE(fs::is_empty(host("c")));
  EXPECT_FALSE(host_exists("lpt1.out"));
  dos().open("AB.OVF\0\0\0"s, FileMode::output, 1);
  dos().close(1);
  EXPECT_TRUE(host_exists("c/AB.OVF"));
}

// A pipe in a drive's folder is no DOS file: every open refuses it at once instead of waiting
// for a writer or a reader that never comes.
TEST_F(DrivesTest, APipeIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(host("c/PIPE.LST").c_str(), 0600), 0);
  for (FileMode mode :
       {FileMode::input, FileMode::output, FileMode::append, FileMode::random, FileMode::binary}) {
    EXPECT_EQ(error_of([mode] { dos().open("C:\\PIPE.LST", mode, 1); }), 75)
        << file_mode_name(mode);
  }
  EXPECT_FALSE(dos().is_open(1));
}

TEST_F(DrivesTest, CurrentDirectoryPerDriveAndDriveSelection) {
  fs::create_directories(host("c/tax/data"));
  fs::create_directories(host("d/work"));
  change_dir("C:\\TAX\\DATA");
  change_dir("D:WORK");
  EXPECT_EQ(current_dir('C'), "\\TAX\\DATA");
  EXPECT_EQ(current_dir('D'), "\\WORK");
  EXPECT_EQ(current_dir(), "\\TAX\\DATA");
  dos().open("X.TXT", FileMode::output, 1);
  dos().close(1);
  EXPECT_TRUE(host_exists("c/tax/data/X.TXT"));
  EXPECT_EQ(error_of([] { change_dir("C:\\MISSING"); }), 76);

  EXPECT_EQ(known_drives(), "CD");
  EXPECT_EQ(last_drive(), 'D');
  EXPECT_TRUE(probe_drive('D'));
  EXPECT_FALSE(probe_drive('E'));
  EXPECT_EQ(current_drive(), 'C');
  EXPECT_TRUE(select_drive('d'));
  EXPECT_EQ(current_drive(), 'D');
  EXPECT_FALSE(select_drive('Z'));
  EXPECT_EQ(current_drive(), 'D');
}

TEST_F(DrivesTest, CommandLineOptions) {
  EXPECT_TRUE(dos().set_drive_option("E=" + host("c").string()));
  EXPECT_TRUE(drive_known('E'));
  EXPECT_TRUE(dos().set_lpt_option("2=" + host("p2.out").string()));
  EXPECT_EQ(dos().printers().sink(2), host("p2.out"));
  for (const char* bad : {"E", "=x", "EE=x", "1=x", "E="})
    EXPECT_FALSE(dos().set_drive_option(bad)) << bad;
  for (const char* bad : {"4=x", "0=x", "L=x", "1="}) EXPECT_FALSE(dos().set_lpt_option(bad));
}

}  // namespace
}  // namespace ts
