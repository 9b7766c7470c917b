#include "platform/drives.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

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

std::string read_drive_file(std::string_view name) {
  const HostFile file = dos().read_host_file(name, dos().host_path(name));
  std::string bytes(64, '\0');
  bytes.resize(file.read_at(0, bytes));
  return bytes;
}

// The drive's folder is found once and kept for the run, but only while the drive's path leads
// to it: a folder put in its place (the old one moved away) is the drive from then on.
TEST_F(DrivesTest, AFolderPutInPlaceOfTheDrivesFolderIsTheDrive) {
  write_host("c/X.DAT", "old");
  EXPECT_EQ(read_drive_file("C:\\X.DAT"), "old");
  fs::rename(host("c"), host("moved"));
  write_host("c/X.DAT", "new");
  EXPECT_EQ(read_drive_file("C:\\X.DAT"), "new");
  dos().open("C:\\NEW.DAT", FileMode::output, 1);
  dos().close(1);
  EXPECT_TRUE(host_exists("c/NEW.DAT"));
  EXPECT_FALSE(host_exists("moved/NEW.DAT"));
  EXPECT_EQ(read_host("moved/X.DAT"), "old");
}

// Makes openat2() fail with ENOSYS in this process, as on a kernel that lacks it; false when it
// cannot.
bool without_openat2() {
#if defined(__x86_64__)
  sock_filter code[] = {
      {BPF_LD | BPF_W | BPF_ABS, 0, 0, offsetof(seccomp_data, arch)},
      {BPF_JMP | BPF_JEQ | BPF_K, 1, 0, AUDIT_ARCH_X86_64},
      {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW},
      {BPF_LD | BPF_W | BPF_ABS, 0, 0, offsetof(seccomp_data, nr)},
      {BPF_JMP | BPF_JEQ | BPF_K, 0, 1, SYS_openat2},
      {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ERRNO | ENOSYS},
      {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW},
  };
  sock_fprog program{static_cast<unsigned short>(std::size(code)), code};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    return false;
  return ::syscall(SYS_openat2, AT_FDCWD, ".", nullptr, 0) < 0 && errno == ENOSYS;
#else
  return false;
#endif
}

// Every open keeps to the drive with openat2() and, on a kernel without it, the same: links that
// stay inside are followed, a link that leads outside (there before the lookup or swapped in
// after it) is refused, and nothing outside is read, made or emptied.
TEST_F(DrivesTest, OpensKeepToTheDriveWithAndWithoutOpenat2) {
  // The mismatches of a table of opens, as text.
  const auto mismatches = [this] {
    fs::remove_all(host("c"));
    fs::remove_all(host("outside"));
    write_host("outside/X.DAT", "secret");
    write_host("c/X.DAT", "mine");
    write_host("c/SUB/IN.DAT", "inner");
    write_host("c/DATA/X.DAT", "mine");
    fs::create_symlink(host("nowhere/x"), host("c/DANGLING"));
    fs::create_directory_symlink(host("c/SUB"), host("c/INNER"));  // absolute, inside
    fs::create_directory_symlink("SUB", host("c/NEAR"));           // relative, inside
    struct Case {
      const char* name;
      FileMode mode;
      const char* swapped;  // an entry replaced by a link to outside/ after the lookup, or null
      int error;
    };
    std::string out;
    for (const Case& c : {Case{"C:\\X.DAT", FileMode::input, nullptr, 0},
                          Case{"C:\\SUB\\NEW.DAT", FileMode::output, nullptr, 0},
                          Case{"C:\\INNER\\IN.DAT", FileMode::random, nullptr, 0},
                          Case{"C:\\NEAR\\NEW2.DAT", FileMode::append, nullptr, 0},
                          Case{"C:\\DANGLING", FileMode::output, nullptr, 75},
                          Case{"C:\\DATA\\X.DAT", FileMode::random, "c/DATA", 75},
                          Case{"C:\\DATA\\NEW.DAT", FileMode::output, "c/DATA", 75},
                          Case{"C:\\X.DAT", FileMode::output, "c/X.DAT", 75},
                          Case{"C:\\X.DAT", FileMode::input, "c/X.DAT", 75}}) {
      const int error = error_of([&] {
        if (c.swapped == nullptr) {
          dos().open(c.name, FileMode(c.mode), 1);
          dos().close(1);
          return;
        }
        const fs::path found = dos().host_path(c.name);
        const bool folder = fs::is_directory(host(c.swapped));
        fs::remove_all(host(c.swapped));
        if (folder)
          fs::create_directory_symlink(host("outside"), host(c.swapped));
        else
          fs::create_symlink(host("outside/X.DAT"), host(c.swapped));
        const bool writes = c.mode != FileMode::input;
        HostFile::open_in_drive(host("c"), found,
                                writes ? HostFile::Access::write : HostFile::Access::read, writes,
                                writes);
      });
      if (error != c.error) out += std::string(c.name) + ": error " + std::to_string(error) + "\n";
      if (c.swapped != nullptr) fs::remove(host(c.swapped));
      write_host("c/X.DAT", "mine");
      write_host("c/DATA/X.DAT", "mine");
    }
    if (read_host("outside/X.DAT") != "secret") out += "outside/X.DAT changed\n";
    if (host_exists("outside/NEW.DAT") || host_exists("nowhere")) out += "made outside\n";
    if (!host_exists("c/SUB/NEW.DAT") || !host_exists("c/SUB/NEW2.DAT")) out += "not made inside\n";
    return out;
  };
  EXPECT_EQ(mismatches(), "");
  EXPECT_EXIT(
      {
        const std::string out = without_openat2() ? mismatches() : "openat2 still there\n";
        std::fputs(out.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(out.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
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
