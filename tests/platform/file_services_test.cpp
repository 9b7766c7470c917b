/*
 * Runs DOS-style file calls against drive letters that stand for folders on the host, then checks
 * both the number reported and what is left on disk. Each test sets up files with write_host or
 * the filesystem library, so the layer under test has to notice files it did not make. FILEDELETE,
 * FCOPY and make_directory return the error number, while kill_files, rename_file, replace_file
 * and open raise it and error_of catches it. Steps inside a test build on each other, so their
 * order matters.
 */
#include "platform/file_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/line_reader.h"
#include "tests/platform/dos_fixture.h"

namespace ts {
namespace {

using testing::DosTest;
using testing::error_of;
namespace fs = std::filesystem;

using FileServicesTest = DosTest;

// Case and trailing blanks in a name do not matter, and a folder, a device name or an unknown
// drive does not count as a file.
TEST_F(FileServicesTest, ExistsSizeAndQuietDelete) {
  write_host("c/data/AB.DAT", "12345");
  fs::create_directories(host("c/data/SUB"));
  EXPECT_TRUE(file_exists("C:\\DATA\\ab.dat   "));
  EXPECT_FALSE(file_exists("C:\\DATA\\SUB"));
  EXPECT_FALSE(file_exists("LPT1"));
  EXPECT_FALSE(file_exists("Q:\\X"));
  EXPECT_EQ(FILESIZE("c:\\data\\AB.DAT"), 5);
  // A pattern is accepted too: A?.* leads to AB.DAT with its five characters.
  EXPECT_EQ(FILESIZE("C:\\DATA\\A?.*"), 5);
  EXPECT_EQ(FILESIZE("C:\\DATA\\NONE.DAT"), -1);
  // The length is given because the name is 14 characters plus two NULs; without it the string
  // would stop at the first NUL and the padding would go untested.
  EXPECT_EQ(FILEDELETE(std::string("C:\\DATA\\AB.DAT\0\0", 16)), 0);
  EXPECT_FALSE(host_exists("c/data/AB.DAT"));
  // Deleting the same file again returns 53 instead of raising it, unlike kill_files below.
  EXPECT_EQ(FILEDELETE("C:\\DATA\\AB.DAT"), 53);
  EXPECT_EQ(FILEDELETE(""), 64);
  EXPECT_EQ(FILEDELETE("C:\\..\\..\\etc\\passwd"), 76);  // stays on C:, no such path there
}

TEST_F(FileServicesTest, KillRenameReplaceAndCopy) {
  write_host("c/A.TMP", "a");
  write_host("c/B.TMP", "b");
  write_host("c/KEEP.DAT", "k");
  write_host("d/OTHER.DAT", "o");
  // KEEP.DAT is held open so that the delete meets error 55; the two missing names give 53,
  // whether literal or a pattern.
  dos().open("KEEP.DAT", FileMode::input, 1);
  EXPECT_EQ(error_of([] { kill_files("KEEP.DAT"); }), 55);
  EXPECT_EQ(error_of([] { kill_files("NONE.DAT"); }), 53);
  EXPECT_EQ(error_of([] { kill_files("*.XYZ"); }), 53);
  EXPECT_EQ(error_of([] { kill_files("LPT1"); }), 75);
  // A drive without a backslash means that drive's current directory, here the root, and the
  // lower-case pattern still takes both upper-case files.
  kill_files("c:*.tmp");
  EXPECT_FALSE(host_exists("c/A.TMP"));
  EXPECT_FALSE(host_exists("c/B.TMP"));
  dos().close(1);

  EXPECT_EQ(error_of([] { rename_file("MISSING", "X"); }), 53);
  EXPECT_EQ(error_of([] { rename_file("KEEP.DAT", "D:\\KEEP.DAT"); }), 74);
  write_host("c/TAKEN.DAT", "t");
  // The target differs from TAKEN.DAT only in case, yet it counts as the same name, so the rename
  // stops with 58. A rename to another drive gives 74.
  EXPECT_EQ(error_of([] { rename_file("KEEP.DAT", "taken.dat"); }), 58);
  // The new name reaches the host in the case it was given, while later calls may spell it in any
  // case.
  rename_file("KEEP.DAT", "Moved.Dat");
  EXPECT_EQ(read_host("c/Moved.Dat"), "k");
  replace_file("MOVED.DAT", "TAKEN.DAT");  // an existing target is replaced in one step
  EXPECT_EQ(read_host("c/TAKEN.DAT"), "k");
  EXPECT_FALSE(host_exists("c/Moved.Dat"));

  // The source is dated two days back so that a copy stamped with the present time could not pass
  // the comparison below.
  const auto stamp = fs::last_write_time(host("d/OTHER.DAT")) - std::chrono::hours(48);
  fs::last_write_time(host("d/OTHER.DAT"), stamp);
  EXPECT_EQ(FCOPY("D:\\OTHER.DAT", "C:\\COPY.DAT"), 0);
  EXPECT_EQ(read_host("c/COPY.DAT"), "o");
  EXPECT_EQ(fs::last_write_time(host("c/COPY.DAT")), stamp);
  EXPECT_EQ(FCOPY("D:\\NONE.DAT", "C:\\COPY.DAT"), 53);
  EXPECT_EQ(FCOPY("D:\\OTHER.DAT", "C:\\NODIR\\COPY.DAT"), 76);
}

// A name DOS refuses is refused wherever a file is opened, made or renamed, and nothing is made.
TEST_F(FileServicesTest, NameWithoutBaseIsRefusedEverywhere) {
  write_host("c/A.DAT", "a");
  // Input mode is in the list because a merely missing file would give 53; getting 64 shows that
  // the name itself is refused.
  for (const FileMode mode :
       {FileMode::output, FileMode::append, FileMode::random, FileMode::binary, FileMode::input})
    EXPECT_EQ(error_of([&] { dos().open(".OVF", mode, 1); }), 64);
  EXPECT_EQ(error_of([] { rename_file("A.DAT", ".LST"); }), 64);
  EXPECT_EQ(error_of([] { replace_file("A.DAT", "C:\\.LST"); }), 64);
  EXPECT_EQ(FCOPY("A.DAT", ".LST"), 64);
  EXPECT_EQ(make_directory(".D"), 64);
  // The host folder is listed directly, so an empty file or folder left by a refused call would
  // show as a second entry.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(host("c"))) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"A.DAT"});
}

// Names beginning with a dot count as hidden, folders included. With kAttrDirectory the five plain
// files are joined by ASUB and ZSUB, giving 7, and .git stays out.
TEST_F(FileServicesTest, CountsAndListsBySortedPattern) {
  for (const char* name :
       {"AB00002S.QRX", "ab00001s.qrx", "AB00003N.QRX", "CD00001S.QRX", "AB.NYT", ".hidden.QRX"})
    write_host(std::string("c/old/") + name, "x");
  fs::create_directories(host("c/old/ZSUB"));
  fs::create_directories(host("c/old/ASUB"));
  fs::create_directories(host("c/old/.git"));
  EXPECT_EQ(FCOUNT("C:\\OLD\\AB??????.QRX", kAttrAnyFile), 3);
  // Sorting ignores case: by byte values the lower-case ab00001s.qrx would come last, not first.
  EXPECT_EQ(FLIST("C:\\OLD\\AB??????.QRX"),
            (std::vector<std::string>{"ab00001s.qrx", "AB00002S.QRX", "AB00003N.QRX"}));
  // FLIST pads each name with blanks to 12 characters, the width of an 8.3 name with its dot;
  // subdirectory_list below does not pad.
  EXPECT_EQ(FLIST("C:\\OLD\\*.??T"), (std::vector<std::string>{"AB.NYT      "}));
  EXPECT_EQ(FCOUNT("C:\\OLD\\*.QRX"), 4);               // hidden left out
  EXPECT_EQ(FCOUNT("C:\\OLD\\*.QRX", kAttrHidden), 5);  // asked for
  EXPECT_EQ(FCOUNT("C:\\OLD\\*.*"), 5);                 // no directories
  EXPECT_EQ(FCOUNT("C:\\OLD\\*.*", kAttrDirectory), 7);
  EXPECT_EQ(FCOUNT("C:\\MISSING\\*.*"), 0);
  EXPECT_EQ(subdirectory_list("C:\\OLD\\*.*"), (std::vector<std::string>{"ASUB", "ZSUB"}));
}

// Names are found from a folder index: what another process changes in the folder shows at
// once (the folder's change time), and so does what the layer itself makes, renames and deletes.
TEST_F(FileServicesTest, NamesStayCurrentAfterEveryChange) {
  write_host("c/dir/OLD.DAT", "1");
  EXPECT_TRUE(file_exists("C:\\DIR\\OLD.DAT"));
  // Asking for NEW.DAT before it exists matters: a remembered miss would make the check after the
  // outside change fail.
  EXPECT_FALSE(file_exists("C:\\DIR\\NEW.DAT"));
  write_host("c/dir/new.dat", "22");  // made outside the layer
  fs::remove(host("c/dir/OLD.DAT"));
  EXPECT_TRUE(file_exists("C:\\DIR\\NEW.DAT"));
  EXPECT_EQ(FILESIZE("C:\\DIR\\NEW.DAT"), 2);
  EXPECT_FALSE(file_exists("C:\\DIR\\OLD.DAT"));
  EXPECT_EQ(FLIST("C:\\DIR\\*.*"), (std::vector<std::string>{"new.dat     "}));

  dos().open("C:\\DIR\\MADE.TXT", FileMode::output, 1);
  dos().close(1);
  EXPECT_EQ(FCOUNT("C:\\DIR\\M*.*"), 1);
  rename_file("C:\\DIR\\MADE.TXT", "C:\\DIR\\Renamed.Txt");
  EXPECT_FALSE(file_exists("C:\\DIR\\MADE.TXT"));
  // The upper-case DOS name resolves to the host file's own spelling, which a case-sensitive host
  // needs.
  EXPECT_EQ(dos().host_path("C:\\DIR\\RENAMED.TXT"), host("c/dir/Renamed.Txt"));
  EXPECT_EQ(FCOPY("C:\\DIR\\RENAMED.TXT", "C:\\DIR\\COPY.TXT"), 0);
  EXPECT_TRUE(file_exists("C:\\DIR\\COPY.TXT"));
  EXPECT_EQ(FILEDELETE("C:\\DIR\\RENAMED.TXT"), 0);
  kill_files("C:\\DIR\\C*.TXT");
  EXPECT_EQ(FLIST("C:\\DIR\\*.*"), (std::vector<std::string>{"new.dat     "}));
  EXPECT_EQ(make_directory("C:\\DIR\\SUB"), 0);
  EXPECT_TRUE(dir_exists("C:\\DIR\\SUB"));
  EXPECT_EQ(subdirectory_list("C:\\DIR\\*.*"), (std::vector<std::string>{"SUB"}));
}

// A pattern finds the names its literal beginning leads to, and no others.
TEST_F(FileServicesTest, PatternsMatchLikeTheirWildcards) {
  // Several names share the beginning 4000001C but are longer before the dot, so a search that
  // only compared beginnings would list too many.
  for (const char* name : {"4000001C", "4000001c.ovf", "4000001C.K1", "4000001CX.TXT", "40000011C",
                           "4000001C.A.B", "4000002C.OVF"})
    write_host(std::string("c/t/") + name, "x");
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  // A star does not reach across a second dot, so 4000001C.A.B needs the pattern 4000001C.A.*. A
  // dot at the end of a pattern means no extension, the same as leaving it off.
  const Case cases[] = {
      {"4000001C.*", {"4000001C    ", "4000001C.K1 ", "4000001c.ovf"}},  // not ".A.B"
      {"4000001C", {"4000001C    "}},
      {"4000001C.", {"4000001C    "}},
      {"4000001C.OVF", {"4000001c.ovf"}},
      {"4000001?.OVF", {"4000001c.ovf"}},
      {"400000?C.OVF", {"4000001c.ovf", "4000002C.OVF"}},
      {"4000001C.A.*", {"4000001C.A.B"}},
      {"*.K?", {"4000001C.K1 "}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FLIST(std::string("C:\\T\\") + c.pattern), c.names) << c.pattern;
}

TEST_F(FileServicesTest, DirectoriesAndLineCounts) {
  EXPECT_EQ(make_directory("C:\\TAX93"), 0);
  EXPECT_TRUE(dir_exists("c:\\tax93"));
  EXPECT_TRUE(dir_exists("C:\\"));
  EXPECT_TRUE(dir_exists("D:"));
  EXPECT_FALSE(dir_exists("E:\\"));
  // An existing folder gives 75 and a missing parent 76; a trailing backslash on a new name is
  // accepted.
  EXPECT_EQ(make_directory("C:\\TAX93"), 75);
  EXPECT_EQ(make_directory("C:\\NONE\\SUB"), 76);
  EXPECT_EQ(make_directory("C:\\TAX93\\SUB\\"), 0);
  EXPECT_TRUE(fs::is_directory(host("c/TAX93/SUB")));

  // Four lines: the empty third one counts, and so does the last, though no line feed ends it.
  write_host("c/R.TXT", "a\r\nb\r\n\r\nlast");
  write_host("c/E.TXT", "");
  // The literal is split because a hex escape takes in as many hex digits as follow, and the c
  // would become part of it. Ctrl-Z ends the text, so the line after it is not counted.
  write_host("c/Z.TXT",
             "a\r\nb\r\n\x1A"
             "c\r\n");
  EXPECT_EQ(line_count("R.TXT"), 4);
  EXPECT_EQ(line_count("E.TXT"), 0);
  EXPECT_EQ(line_count("Z.TXT"), 2);
  EXPECT_EQ(line_count("NONE.TXT"), -1);
  // Long files: a line feed that ends the first 64 KiB, a Ctrl-Z that begins the next.
  write_host("c/L.TXT", std::string(65535, 'a') + "\nb");
  // The 65536 characters before Ctrl-Z count as one unfinished line; the line feed behind it adds
  // nothing.
  write_host("c/Y.TXT", std::string(65536, 'a') + "\x1A\n");
  EXPECT_EQ(line_count("L.TXT"), 2);
  EXPECT_EQ(line_count("Y.TXT"), 1);
  EXPECT_EQ(free_string_space(), kFreeStringSpace);
}

// A piece holds at most 82 characters, so the line of 100 comes as 82 with status continues and
// then 18 with line_end. The final "end" has no line feed but still reports line_end; end_of_file
// comes only on the read after it.
TEST_F(FileServicesTest, HelperLineReaderReadsInPiecesAndSeeks) {
  const std::string long_line(100, 'x');
  write_host("c/REPORT.TXT", "first\r\n" + long_line + "\nend");
  auto reader = LineReader::open("report.txt");
  ASSERT_TRUE(reader);
  EXPECT_FALSE(LineReader::open("NONE.TXT"));
  using S = LineReader::Status;
  auto p = reader->read_piece();
  EXPECT_EQ(p.text, "first");
  EXPECT_EQ(p.status, S::line_end);
  const std::int64_t second = reader->position();
  // Five letters plus carriage return and line feed: the position counts the line end too.
  EXPECT_EQ(second, 7);
  p = reader->read_piece();
  EXPECT_EQ(p.text, long_line.substr(0, 82));
  EXPECT_EQ(p.status, S::continues);
  p = reader->read_piece();
  EXPECT_EQ(p.text, long_line.substr(82));
  EXPECT_EQ(p.status, S::line_end);
  p = reader->read_piece();
  EXPECT_EQ(p.text, "end");
  EXPECT_EQ(p.status, S::line_end);
  EXPECT_EQ(reader->read_piece().status, S::end_of_file);
  // Seeking works after the end was reached, and the long line starts again from its first piece.
  reader->seek(second);
  EXPECT_EQ(reader->read_piece().text, long_line.substr(0, 82));
}

}  // namespace
}  // namespace ts
