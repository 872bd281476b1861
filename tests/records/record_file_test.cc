/*
 * Opens real files through RecordFile and checks what each read leaves in the fields, in the
 * end-of-file flag and in the file itself. Most tests write a file, open it with a record length
 * and a list of field widths, read records by number, counted from 1, and compare the fields with
 * the bytes written. Refusals arrive as FatalError, whose message and site are compared. How a
 * file is held or refused is seen from outside, through /proc, locks, permission bits and child
 * processes. File names are relative to the current folder, which several tests list or empty.
 */
#include "records/record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/fatal_error.h"
#include "support/await.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

namespace quirnaldo {
namespace {

using testing::Await;
using testing::FileExists;
using testing::MarkerRecord;
using testing::ReadFileBytes;
using testing::Records;
using testing::SleepsInSystemCall;
using testing::WriteFileBytes;

// These widths add up to 15 + 7 * 60 + 6 * 10 = 495, while the records are 600 long: the last 105
// bytes belong to no field, hence the cuts to 495 below.
const std::vector<int> kProfileWidths = {15, 60, 60, 60, 60, 60, 60,
                                         60, 10, 10, 10, 10, 10, 10};
// 40 + 5 * 15 = 115 bytes of a record of 120.
const std::vector<int> kCharacteristicWidths = {40, 15, 15, 15, 15, 15};

FieldLayout Layout(const std::vector<int>& widths) {
  return FieldLayout(std::span<const int>(widths));
}

// Joins the fields in order, numbered from 1. Since they lie one behind the other, the result is
// the start of the record as far as the widths reach; bytes behind the last field do not show.
std::string Buffer(const RecordFile& file, const std::vector<int>& widths) {
  std::string bytes;
  for (size_t i = 1; i <= widths.size(); ++i) {
    bytes += file.FieldText(static_cast<int>(i));
  }
  return bytes;
}

// Neighbouring records get different letters, which come round after 26: record 27 gets the letter
// of record 1, and record 28 that of record 2.
std::string ProfileRecord(int n) {
  return MarkerRecord(kProfileWidths, 600, static_cast<char>('A' + n % 26));
}

std::vector<std::string> FolderNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator promises no order, so the names are sorted for comparison.
  std::sort(names.begin(), names.end());
  return names;
}

class RecordFileTest : public testing::TempFolderTest {};

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndReadsAsNul) {
  RecordFile file =
      RecordFile::Open("CARAFRU.DAT", 120, Layout(kCharacteristicWidths));
  // Opening alone has already created the file.
  EXPECT_EQ(ReadFileBytes("CARAFRU.DAT"), "");
  // Only a read sets the flag, so it is still clear on an empty file that was just opened.
  EXPECT_FALSE(file.EndOfFile());
  for (int n : {1, 2, 52}) {
    file.ReadRecord(n);
    EXPECT_TRUE(file.EndOfFile()) << n;
    // 115 NULs, as wide as the fields, and not the 120 of the record.
    EXPECT_EQ(Buffer(file, kCharacteristicWidths), std::string(115, '\0'));
  }
  EXPECT_EQ(ReadFileBytes("CARAFRU.DAT"), "") << "reading changed the file";
}

TEST_F(RecordFileTest, MissingFileTakesTheExactSpelling) {
  RecordFile file = RecordFile::Open("Elecofru.dat", 100, {20, 15});
  // A new name is not folded to upper case.
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Elecofru.dat"});
  EXPECT_EQ(file.name(), "Elecofru.dat");
}

TEST_F(RecordFileTest, LastWholeRecordAndTheOneBehindIt) {
  WriteFileBytes("CAREFRU.DAT", Records(27, ProfileRecord));
  RecordFile file =
      RecordFile::Open("CAREFRU.DAT", 600, Layout(kProfileWidths));
  // The last record ends exactly at the end of the file, which does not count as end of file;
  // asking for the one behind it does.
  file.ReadRecord(27);
  EXPECT_FALSE(file.EndOfFile());
  EXPECT_EQ(Buffer(file, kProfileWidths), ProfileRecord(27).substr(0, 495));
  file.ReadRecord(28);
  EXPECT_TRUE(file.EndOfFile());
  EXPECT_EQ(Buffer(file, kProfileWidths), std::string(495, '\0'));
}

TEST_F(RecordFileTest, ShortRecordKeepsWhatArrivedAndFillsTheRestWithNul) {
  // 100 bytes fill the first two fields (15 + 60) and 25 bytes of the third. The other 395 of the
  // 495 must come out as NUL.
  const std::string cut = ProfileRecord(28).substr(0, 100);
  WriteFileBytes("CAREFRU.DAT", Records(27, ProfileRecord) + cut);
  RecordFile file =
      RecordFile::Open("CAREFRU.DAT", 600, Layout(kProfileWidths));
  file.ReadRecord(27);  // a whole record first: none of it may stay behind
  file.ReadRecord(28);
  EXPECT_TRUE(file.EndOfFile());
  EXPECT_EQ(Buffer(file, kProfileWidths), cut + std::string(395, '\0'));
}

TEST_F(RecordFileTest, WholeReadAfterShortOneClearsEndOfFile) {
  WriteFileBytes("CAREFRU.DAT", Records(3, ProfileRecord));
  RecordFile file =
      RecordFile::Open("CAREFRU.DAT", 600, Layout(kProfileWidths));
  // Record 9 would start at byte 8 * 600 = 4800, past the 1800 in the file.
  file.ReadRecord(9);
  ASSERT_TRUE(file.EndOfFile());
  file.ReadRecord(2);
  EXPECT_FALSE(file.EndOfFile());
  EXPECT_EQ(Buffer(file, kProfileWidths), ProfileRecord(2).substr(0, 495));
}

TEST_F(RecordFileTest, FieldsAreConsecutiveSlicesKeptUntrimmed) {
  const std::vector<int> widths = {40, 15, 15, 15, 15, 15};
  WriteFileBytes(
      "CARAFRU.DAT",
      testing::TextRecord(widths, 120, {"Diuretico", "Mela", "", "Pera  x"}) +
          testing::TextRecord(widths, 120, {"Tonico"}));
  RecordFile file = RecordFile::Open("CARAFRU.DAT", 120, Layout(widths));
  file.ReadRecord(1);
  // 9 letters and 31 spaces make the 40 of the field.
  EXPECT_EQ(file.FieldText(1), "Diuretico" + std::string(31, ' '));
  EXPECT_EQ(file.FieldText(2), "Mela           ");
  // An empty text is 15 spaces in the file, and must not be confused with the NULs of a record
  // that is missing.
  EXPECT_EQ(file.FieldText(3), std::string(15, ' '));
  EXPECT_EQ(file.FieldText(4), "Pera  x        ");
  EXPECT_EQ(file.FieldText(6).size(), 15u);
  file.ReadRecord(2);
  EXPECT_EQ(file.FieldText(1), "Tonico" + std::string(34, ' '));
}

TEST_F(RecordFileTest, EveryReadGoesToTheFile) {
  WriteFileBytes("CAREFRU.DAT", ProfileRecord(1));
  RecordFile file =
      RecordFile::Open("CAREFRU.DAT", 600, Layout(kProfileWidths));
  file.ReadRecord(1);
  // Changed behind the back of the open file. The same record number is asked for again, so a
  // record kept from the first read would show here.
  WriteFileBytes("CAREFRU.DAT", ProfileRecord(2));
  file.ReadRecord(1);
  EXPECT_EQ(Buffer(file, kProfileWidths), ProfileRecord(2).substr(0, 495));
}

TEST_F(RecordFileTest, NeverChangesTheFile) {
  // The four bytes at the end make a cut third record, so the reads below meet two whole records,
  // a short one and one past the end.
  const std::string bytes = Records(2, ProfileRecord) + "tail";
  WriteFileBytes("CAREFRU.DAT", bytes);
  struct stat before;
  ASSERT_EQ(stat("CAREFRU.DAT", &before), 0);
  {
    // The inner block closes the file before the second stat, so that closing is tested along with
    // opening and reading.
    RecordFile file =
        RecordFile::Open("CAREFRU.DAT", 600, Layout(kProfileWidths));
    for (int n : {1, 2, 3, 4}) file.ReadRecord(n);
  }
  struct stat after;
  ASSERT_EQ(stat("CAREFRU.DAT", &after), 0);
  EXPECT_EQ(ReadFileBytes("CAREFRU.DAT"), bytes);
  // Writing the same bytes back would leave the contents equal, but not the modification time.
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(RecordFileTest, WriteProtectedFileOpensForReading) {
  WriteFileBytes("FRUTTA.DAT", std::string(730, 'x'));
  chmod("FRUTTA.DAT", 0444);
  // Root may write despite the mode bits. The immutable attribute then has to do the refusing, and
  // where that cannot be set the test has nothing to show.
  if (access("FRUTTA.DAT", W_OK) == 0 &&
      !testing::SetImmutable("FRUTTA.DAT", true)) {
    GTEST_SKIP() << "root writes a read-only file and this file system has "
                    "no immutable attribute: nothing refuses writing here";
  }
  // Makes sure that opening for writing really fails, or the read below would prove nothing.
  ASSERT_LT(open("FRUTTA.DAT", O_RDWR), 0) << "writing is not refused";
  RecordFile file = RecordFile::Open("FRUTTA.DAT", 730, {15});
  file.ReadRecord(1);
  EXPECT_FALSE(file.EndOfFile());
  EXPECT_EQ(file.FieldText(1), std::string(15, 'x'));
}

TEST_F(RecordFileTest, CloseTwiceIsHarmlessAndReopeningStartsAfresh) {
  WriteFileBytes("CAREFRU.DAT", ProfileRecord(1));
  RecordFile file =
      RecordFile::Open("CAREFRU.DAT", 600, Layout(kProfileWidths));
  // Leaves the flag set, so that the reopened file can show it starts clear.
  file.ReadRecord(5);
  ASSERT_TRUE(file.EndOfFile());
  file.Close();
  EXPECT_FALSE(file.is_open());
  // Asks whether the process still holds the file, since is_open alone would not show a descriptor
  // left behind.
  EXPECT_FALSE(testing::IsOpenInThisProcess("CAREFRU.DAT"));
  file.Close();
  file = RecordFile::Open("CAREFRU.DAT", 600, Layout(kProfileWidths));
  EXPECT_FALSE(file.EndOfFile());
  EXPECT_TRUE(testing::IsOpenInThisProcess("CAREFRU.DAT"));
}

TEST_F(RecordFileTest, LayoutMayLeaveBytesOutOrCoverTheWholeRecord) {
  WriteFileBytes("AFFEFRU.DAT",
                 MarkerRecord({35, 15, 15, 15, 15, 15, 15}, 125));
  // 35 + 6 * 15 = 125, the whole record to its last byte.
  RecordFile whole =
      RecordFile::Open("AFFEFRU.DAT", 125, {35, 15, 15, 15, 15, 15, 15});
  whole.ReadRecord(1);
  EXPECT_EQ(whole.FieldText(7), testing::MarkerField(15, 'g'));
  // The first object is still open here: two may read the same file at once, each with a layout of
  // its own.
  RecordFile part = RecordFile::Open("AFFEFRU.DAT", 125, {35});
  part.ReadRecord(1);
  EXPECT_EQ(part.FieldText(1), testing::MarkerField(35, 'a'));
}

TEST_F(RecordFileTest, NameInOtherCaseIsFound) {
  struct Case {
    std::vector<std::string> present;
    std::string opened;
    std::string found;
  };
  // The exact spelling wins over a variant. Where only variants exist, the expected one is first
  // in byte order: the F of Frutta.Dat (0x46) comes before the f of frutta.dat (0x66).
  const Case cases[] = {
      {{"ELECOFRU.DAT"}, "Elecofru.dat", "ELECOFRU.DAT"},
      {{"frutta.dat"}, "FRUTTA.DAT", "frutta.dat"},
      {{"FRUTTA.DAT", "frutta.dat"}, "FRUTTA.DAT", "FRUTTA.DAT"},
      {{"frutta.dat", "Frutta.Dat"}, "FRUTTA.DAT", "Frutta.Dat"},
  };
  for (const Case& c : cases) {
    for (const std::string& name : FolderNames()) std::filesystem::remove(name);
    // Each file holds its own name, so the bytes read tell which one was opened.
    for (const std::string& name : c.present) WriteFileBytes(name, name);
    RecordFile file = RecordFile::Open(c.opened, 12, {12});
    file.ReadRecord(1);
    EXPECT_EQ(file.name(), c.found) << c.opened;
    // A name of 10 letters does not fill the 12 bytes of the record, so only its own length is
    // compared.
    EXPECT_EQ(std::string(file.FieldText(1).substr(0, c.found.size())),
              c.found);
    std::vector<std::string> expected = c.present;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(), expected) << "a file was created";
  }
}

TEST_F(RecordFileTest, RecordNumbersOutsideTheFileAreRefused) {
  WriteFileBytes("FRUTTA.DAT", std::string(730, 'x'));
  RecordFile file = RecordFile::Open("FRUTTA.DAT", 730, {15});
  // The largest n for which n * 730, the end of the record, still fits in off_t. One more is
  // refused, and for the smallest int64_t even n - 1 would overflow.
  const int64_t kLargest = std::numeric_limits<off_t>::max() / 730;
  for (int64_t n : {int64_t{0}, int64_t{-1}, kLargest + 1,
                    std::numeric_limits<int64_t>::max(),
                    std::numeric_limits<int64_t>::min()}) {
    try {
      file.ReadRecord(n);
      ADD_FAILURE() << "record " << n << " was read";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), "Bad record number") << n;
    }
  }
  // The largest number allowed lies far behind the file, yet it is an ordinary read past the end:
  // NULs and the flag, no failure.
  file.ReadRecord(kLargest);
  EXPECT_TRUE(file.EndOfFile());
  EXPECT_EQ(file.FieldText(1), std::string(15, '\0'));
}

// Each failure of the table, made on real files, with its message; each
// raising place reports a site of its own.
TEST_F(RecordFileTest, FailuresEndWithTheirMessages) {
  struct Case {
    const char* what;
    std::function<void()> run;
    std::string message;
    // Cases with the same place must report the same site, and different places different ones.
    std::string place;  // where the program raises it
  };
  auto open_frutta = [] { RecordFile::Open("FRUTTA.DAT", 730, {15}); };
  const Case cases[] = {
      {"record length 0", [] { RecordFile::Open("FRUTTA.DAT", 0, {}); },
       "Illegal function call", "length"},
      {"record length -5", [] { RecordFile::Open("FRUTTA.DAT", -5, {}); },
       "Illegal function call", "length"},
      {"layout one byte too wide",
       [] {
         // 35 + 5 * 15 + 16 = 126 bytes in a record of 125.
         RecordFile::Open("AFFEFRU.DAT", 125, {35, 15, 15, 15, 15, 15, 16});
       },
       "FIELD overflow", "overflow"},
      {"negative width",
       [] {
         RecordFile::Open("AFFEFRU.DAT", 125, {35, -1});
       },
       "Illegal function call", "width"},
      {"record 0",
       [] { RecordFile::Open("FRUTTA.DAT", 730, {15}).ReadRecord(0); },
       "Bad record number", "number"},
      {"field past the layout",
       [] { RecordFile::Open("FRUTTA.DAT", 730, {15}).FieldText(2); },
       "Illegal function call", "field"},
      {"folder named FRUTTA.DAT",
       [&] {
         std::filesystem::create_directory("FRUTTA.DAT");
         open_frutta();
       },
       "Path/File access error", "not a file"},
      {"folder named frutta.dat",
       [&] {
         // The search that ignores case finds the folder too, and it must be refused, not passed
         // over for a new FRUTTA.DAT.
         std::filesystem::create_directory("frutta.dat");
         open_frutta();
       },
       "Path/File access error", "not a file"},
      {"dangling link named FRUTTA.DAT",
       [&] {
         // The name exists but leads nowhere, and this is expected to fail at a different place
         // from the entries of the wrong type.
         std::filesystem::create_symlink("nowhere/FRUTTA.DAT", "FRUTTA.DAT");
         open_frutta();
       },
       "Path/File access error", "open"},
      {"pipe named FRUTTA.DAT",
       [&] {
         ASSERT_EQ(mkfifo("FRUTTA.DAT", 0644), 0);
         open_frutta();
       },
       "Path/File access error", "not a file"},
  };
  std::map<std::string, std::pair<int, int>> site_of_place;
  std::set<std::pair<int, int>> sites;
  for (const Case& c : cases) {
    // Folders, links and pipes of the case before would otherwise be found by the next; remove_all
    // also takes a folder that is not empty.
    for (const std::string& name : FolderNames()) {
      std::filesystem::remove_all(name);
    }
    try {
      c.run();
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), c.message) << c.what;
      const std::pair<int, int> site{error.site().segment, error.site().offset};
      // The first case of a place records its site. For a place already known try_emplace changes
      // nothing and returns the recorded entry, which the next line compares.
      auto [known, added] = site_of_place.try_emplace(c.place, site);
      EXPECT_EQ(known->second, site) << c.what;
      if (added) {
        // insert reports false when another place has already used this site.
        EXPECT_TRUE(sites.insert(site).second) << c.what;
      }
    }
  }
}

// How this process holds `name` open (O_RDONLY, O_RDWR, ...), from the
// kernel's own account; -1 when it does not.
int AccessModeHeld(const std::string& name) {
  // The links in /proc/self/fd show full paths with links resolved, so the name is brought into
  // the same form. canonical throws if the file does not exist.
  const std::filesystem::path target = std::filesystem::canonical(name);
  for (const auto& entry :
       std::filesystem::directory_iterator("/proc/self/fd")) {
    // With an error code a link that cannot be read gives an empty path, which does not match, and
    // no exception.
    std::error_code unreadable;
    if (std::filesystem::read_symlink(entry.path(), unreadable) != target) {
      continue;
    }
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string key;
    while (info >> key) {
      if (key == "flags:") {
        std::string octal;
        info >> octal;
        // The kernel prints the flags in octal: 0100002 masked with O_ACCMODE leaves 2, O_RDWR.
        return std::stoi(octal, nullptr, 8) & O_ACCMODE;
      }
    }
  }
  return -1;
}

// The program never writes its data: an existing file and a new one are
// both held for reading only, even where writing would be allowed.
TEST_F(RecordFileTest, DataFilesAreHeldForReadingOnly) {
  WriteFileBytes("FRUTTA.DAT", std::string(730, 'a'));
  {
    RecordFile file = RecordFile::Open("FRUTTA.DAT", 730, {730});
    EXPECT_EQ(AccessModeHeld("FRUTTA.DAT"), O_RDONLY);
  }
  // Creating a file does not need a descriptor open for writing, so the new one is held to the
  // same rule.
  RecordFile created = RecordFile::Open("CAREFRU.DAT", 600, {15});
  EXPECT_EQ(AccessModeHeld("CAREFRU.DAT"), O_RDONLY);
}

// A FIFO or a device under a data file's name, directly or through a link,
// is refused before it is opened: a writer waiting on the FIFO stays
// waiting, and the device is never opened at all.
TEST_F(RecordFileTest, NothingButAnOrdinaryFileIsEverOpened) {
  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  // The type that counts is that of the link's target, not of the link.
  std::filesystem::create_symlink("fifo", "FRUTTA.DAT");
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const int fd = open("fifo", O_WRONLY);  // waits for a reader
    // _exit ends the child without running the exit handlers and stream flushes it inherited from
    // the test program.
    _exit(fd >= 0 ? 0 : 1);
  }
  // Until the child really sleeps in its open, finding it asleep afterwards would say nothing.
  ASSERT_TRUE(Await([&] { return SleepsInSystemCall(writer, SYS_openat); }));
  try {
    RecordFile::Open("FRUTTA.DAT", 730, {730});
    ADD_FAILURE() << "a FIFO was taken as a data file";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), "Path/File access error");
  }
  // A reader's open wakes the writer at once: it would no longer sleep.
  EXPECT_TRUE(SleepsInSystemCall(writer, SYS_openat))
      << "the FIFO's writer was released";
  int status = 0;
  // With WNOHANG, 0 means the child has not ended.
  EXPECT_EQ(waitpid(writer, &status, WNOHANG), 0)
      << "the FIFO's writer was released";
  // Now a reader lets the child go. O_NONBLOCK keeps this open from blocking in its turn, and the
  // descriptor stays open until the child has been collected.
  const int reader = open("fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  close(reader);

  std::filesystem::create_symlink("/dev/zero", "CARAFRU.DAT");
  // The process may hold the device for reasons of its own; then the check at the end could not
  // tell who opened it.
  const bool held_before = testing::IsOpenInThisProcess("/dev/zero");
  try {
    RecordFile::Open("CARAFRU.DAT", 120, {40});
    ADD_FAILURE() << "a device was taken as a data file";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), "Path/File access error");
  }
  if (!held_before) {
    EXPECT_FALSE(testing::IsOpenInThisProcess("/dev/zero"));
  }
}

TEST_F(RecordFileTest, FileLockedByAnotherHolderIsRefused) {
  struct Case {
    const char* what;
    std::function<bool(int)> lock;
  };
  const Case cases[] = {
      {"write lock",
       [](int descriptor) {
         // Zeroed, the lock starts at byte 0 and its length 0 means up to the end of the file;
         // F_OFD_SETLK also requires l_pid to be 0.
         struct flock lock = {};
         lock.l_type = F_WRLCK;
         lock.l_whence = SEEK_SET;
         // This lock belongs to the open file description, so it stands against a second open in
         // the same process. A plain F_SETLK lock belongs to the process and would not get in its
         // own way.
         return fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
       }},
      {"exclusive flock",
       [](int descriptor) {
         // Also tied to the open file description, but on a local Linux file system the two kinds
         // do not see each other, so each needs a case.
         return flock(descriptor, LOCK_EX | LOCK_NB) == 0;
       }},
  };
  for (const Case& c : cases) {
    WriteFileBytes("FRUTTA.DAT", std::string(730, 'x'));
    const int holder = open("FRUTTA.DAT", O_RDWR);
    ASSERT_GE(holder, 0);
    ASSERT_TRUE(c.lock(holder)) << c.what;
    try {
      RecordFile::Open("FRUTTA.DAT", 730, {15});
      ADD_FAILURE() << c.what << ": opened";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), "Permission denied") << c.what;
    }
    // Closing the only descriptor drops the lock. The same open then succeeds, which shows that
    // the lock alone was the reason for the refusal.
    close(holder);
    EXPECT_NO_THROW(RecordFile::Open("FRUTTA.DAT", 730, {15})) << c.what;
  }
}

TEST_F(RecordFileTest, FolderThatRefusesANewFile) {
  chmod(".", 0555);
  // Root writes here despite the mode bits, so the immutable attribute has to take over.
  if (access(".", W_OK) == 0 && !testing::SetImmutable(".", true)) {
    GTEST_SKIP() << "root writes into a read-only folder and this file system "
                    "has no immutable attribute";
  }
  try {
    RecordFile::Open("FRUTTA.DAT", 730, {15});
    ADD_FAILURE() << "opened";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), "Path/File access error");
  }
  // The attribute must go again, since a folder that keeps it cannot be emptied or deleted.
  testing::SetImmutable(".", false);
}

// Permission bits as a user they bind: a read-only file opens for reading,
// a file closed to all is refused.
TEST_F(RecordFileTest, PermissionBitsOfTheFile) {
  struct Case {
    mode_t mode;
    int outcome;  // 0 opened and read, 1 "Permission denied"
  };
  // Only the right to read decides: 0200 may be written but not read, and is refused like 0.
  const Case cases[] = {{0444, 0}, {0400, 0}, {0, 1}, {0200, 1}};
  // Another user must be able to enter the folder, or the refusal would come from there and not
  // from the file.
  std::filesystem::permissions(".", std::filesystem::perms(0755));
  for (const Case& c : cases) {
    WriteFileBytes("FRUTTA.DAT", std::string(730, 'x'));
    chmod("FRUTTA.DAT", c.mode);
    // The child's own file, as a user's data file would be.
    if (!testing::PermissionBitsBindUs()) chown("FRUTTA.DAT", 65534, 65534);
    // The lambda answers with a number because a failed expectation in the child would not reach
    // this test. 2 stands for another message and 3 for wrong contents; no case expects either.
    const int outcome = testing::RunWithoutPrivileges([] {
      try {
        RecordFile file = RecordFile::Open("FRUTTA.DAT", 730, {15});
        file.ReadRecord(1);
        return file.FieldText(1) == std::string(15, 'x') ? 0 : 3;
      } catch (const FatalError& error) {
        return error.message() == "Permission denied" ? 1 : 2;
      }
    });
    // A negative outcome comes from the helper, not from the lambda, whose answers are 0 to 3.
    if (outcome < 0) GTEST_SKIP() << "no unprivileged process can be made";
    EXPECT_EQ(outcome, c.outcome) << "mode " << std::oct << c.mode;
  }
}

}  // namespace
}  // namespace quirnaldo
