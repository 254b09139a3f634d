// The disk and the in-memory file system the tests use keep the same contract: what one reads,
// lists, finds and writes, the other does too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/disk_file_system.h"
#include "support/memory_file_system.h"
#include "support/temp_dir.h"

namespace quelm::testing {
namespace {

// A file system with a directory root that holds the files HALL.DA1 ("0123456789"), hall.da2
// ("ab") and Notes.txt (empty), and an empty directory SUB.
class OnDisk {
 public:
  OnDisk() {
    std::filesystem::create_directory(dir_.path() / "SUB");
    dir_.Write("HALL.DA1", "0123456789");
    dir_.Write("hall.da2", "ab");
    dir_.Write("Notes.txt", "");
  }
  FileSystem& files() { return disk_; }

 private:
  TempDir dir_;
  DiskFileSystem disk_;

 public:
  // Declared after dir_, so it is initialised only once dir_ has been constructed; its initialiser
  // reads dir_.str().
  const std::string root = dir_.str();
};

class InMemory {
 public:
  InMemory() {
    // SUB holds no file, so it has to be added on its own; the files' directory comes with them.
    memory_.AddDirectory(root + "/SUB");
    memory_.PutFile(root + "/HALL.DA1", "0123456789");
    memory_.PutFile(root + "/hall.da2", "ab");
    memory_.PutFile(root + "/Notes.txt", "");
  }
  FileSystem& files() { return memory_; }
  const std::string root = "/game";

 private:
  MemoryFileSystem memory_;
};

// Files supplies root and files(). Test bodies reach them through this-> because the fixture is a
// dependent base of each typed test.
template <typename Files>
class FileSystemContract : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) { return JoinPath(setup.root, name); }
  FileSystem& files() { return setup.files(); }
  // The listing is sorted so that checks do not depend on the order a file system returns. Sorting
  // by bytes puts capitals first: HALL.DA1, then Notes.txt, then hall.da2.
  std::vector<std::string> Listing() {
    std::vector<std::string> names = files().ListFiles(setup.root);
    std::sort(names.begin(), names.end());
    return names;
  }
  Files setup;
};

using FileSystems = ::testing::Types<OnDisk, InMemory>;
// Each TYPED_TEST below runs once with OnDisk and once with InMemory.
TYPED_TEST_SUITE(FileSystemContract, FileSystems);

TYPED_TEST(FileSystemContract, ReadsWholeFilesUpToTheLimit) {
  FileSystem& files = this->files();
  EXPECT_EQ(files.ReadFile(this->Path("HALL.DA1"), 100), "0123456789");
  // A limit shorter than the file cuts the read: 4 of the 10 bytes give "0123".
  EXPECT_EQ(files.ReadFile(this->Path("HALL.DA1"), 4), "0123");
  EXPECT_EQ(files.ReadFile(this->Path("Notes.txt"), 100), "");
  EXPECT_EQ(files.ReadFile(this->Path("MISSING"), 100), std::nullopt);
  EXPECT_EQ(files.ReadFile(this->Path("SUB"), 100), std::nullopt);
}

TYPED_TEST(FileSystemContract, ReadsWholeRecordsAndCountsThemAll) {
  struct Case {
    std::size_t recordSize, maxRecords;
    std::string bytes;
    long count;
  };
  // HALL.DA1 is 10 bytes. With size 4, 10/4 gives 2 whole records and the trailing "89" is
  // dropped. With a maximum of 0, nothing is read but the count is still 10/5 = 2. A file shorter
  // than one record of 20 bytes counts 0.
  const Case cases[] = {
      {4, 10, "01234567", 2},  // the part record at the end is no record
      {4, 1, "0123", 2},       // the count is of the whole file
      {5, 0, "", 2},
      {20, 10, "", 0},
  };
  for (const Case& c : cases) {
    auto records = this->files().ReadRecords(this->Path("HALL.DA1"), c.recordSize, c.maxRecords);
    ASSERT_TRUE(records.has_value()) << c.recordSize << " " << c.maxRecords;
    EXPECT_EQ(records->bytes, c.bytes) << c.recordSize << " " << c.maxRecords;
    EXPECT_EQ(records->recordCount, c.count) << c.recordSize << " " << c.maxRecords;
  }
  // A record size of 0 gives no result at all.
  EXPECT_EQ(this->files().ReadRecords(this->Path("HALL.DA1"), 0, 10), std::nullopt);
  EXPECT_EQ(this->files().ReadRecords(this->Path("MISSING"), 4, 10), std::nullopt);
}

TYPED_TEST(FileSystemContract, ListsOnlyTheFilesOfTheDirectory) {
  // SUB is left out because only ordinary files are listed.
  EXPECT_EQ(this->Listing(), (std::vector<std::string>{"HALL.DA1", "Notes.txt", "hall.da2"}));
  EXPECT_TRUE(this->files().ListFiles(this->Path("SUB")).empty());
  EXPECT_TRUE(this->files().ListFiles(this->Path("MISSING")).empty());
  EXPECT_TRUE(this->files().IsDirectory(this->setup.root));
  EXPECT_TRUE(this->files().IsDirectory(this->Path("SUB")));
  EXPECT_FALSE(this->files().IsDirectory(this->Path("HALL.DA1")));
  EXPECT_FALSE(this->files().IsDirectory(this->Path("MISSING")));
}

TYPED_TEST(FileSystemContract, FindsNamesInAnyCaseTheExactOneFirst) {
  FileSystem& files = this->files();
  EXPECT_EQ(files.FindName(this->setup.root, "hall.da1"), "HALL.DA1");
  EXPECT_EQ(files.FindName(this->setup.root, "HALL.DA2"), "hall.da2");
  EXPECT_EQ(files.FindName(this->setup.root, "NOTES.TXT"), "Notes.txt");
  EXPECT_EQ(files.FindName(this->setup.root, "SUB"), std::nullopt);  // no ordinary file
  EXPECT_EQ(files.FindName(this->setup.root, "HALL"), std::nullopt);
  // After this write two names differ only in case. The lookups that follow expect the exact
  // spelling to be returned ahead of the other.
  ASSERT_EQ(files.WriteFileAtomically(this->Path("Hall.Da1"), "x"), WriteOutcome::Written);
  EXPECT_EQ(files.FindName(this->setup.root, "Hall.Da1"), "Hall.Da1");
  EXPECT_EQ(files.FindName(this->setup.root, "HALL.DA1"), "HALL.DA1");
}

TYPED_TEST(FileSystemContract, WritesWholeFilesInPlaceOfOldOnes) {
  FileSystem& files = this->files();
  // The old 10 bytes are replaced entirely by the 3 new ones, not overwritten in part.
  EXPECT_EQ(files.WriteFileAtomically(this->Path("HALL.DA1"), "new"), WriteOutcome::Written);
  EXPECT_EQ(files.ReadFile(this->Path("HALL.DA1"), 100), "new");
  EXPECT_EQ(files.WriteFileAtomically(this->Path("GAME.$AV"), "saved"), WriteOutcome::Written);
  EXPECT_EQ(files.ReadFile(this->Path("GAME.$AV"), 100), "saved");
  EXPECT_EQ(this->Listing(), (std::vector<std::string>{"GAME.$AV", "HALL.DA1", "Notes.txt", "hall.da2"}));
  // A write fails when the parent directory is missing or when the target is a directory, and the
  // directory stays in place.
  EXPECT_EQ(files.WriteFileAtomically(this->Path("MISSING/GAME.$AV"), "saved"), WriteOutcome::Failed);
  EXPECT_EQ(files.WriteFileAtomically(this->Path("SUB"), "saved"), WriteOutcome::Failed);
  EXPECT_TRUE(files.IsDirectory(this->Path("SUB")));
}

TYPED_TEST(FileSystemContract, AppendsToNewAndOldFiles) {
  FileSystem& files = this->files();
  {
    // The inner block ends the handle's life before the file is read back.
    auto printer = files.OpenForAppend(this->Path("QUELM.PRN"));
    ASSERT_NE(printer, nullptr);
    EXPECT_TRUE(printer->Append("one "));
    EXPECT_TRUE(printer->Append("two"));
  }
  EXPECT_EQ(files.ReadFile(this->Path("QUELM.PRN"), 100), "one two");
  auto old = files.OpenForAppend(this->Path("hall.da2"));
  ASSERT_NE(old, nullptr);
  EXPECT_TRUE(old->Append("c"));
  // The handle is dropped before the read, as the block above does for the first one.
  old.reset();
  EXPECT_EQ(files.ReadFile(this->Path("hall.da2"), 100), "abc");
  EXPECT_EQ(files.OpenForAppend(this->Path("MISSING/QUELM.PRN")), nullptr);
  EXPECT_EQ(files.OpenForAppend(this->Path("SUB")), nullptr);
}

TYPED_TEST(FileSystemContract, RemovesOrdinaryFilesOnly) {
  FileSystem& files = this->files();
  EXPECT_TRUE(files.RemoveFile(this->Path("HALL.DA1")));
  EXPECT_EQ(files.ReadFile(this->Path("HALL.DA1"), 100), std::nullopt);
  EXPECT_EQ(this->Listing(), (std::vector<std::string>{"Notes.txt", "hall.da2"}));
  EXPECT_TRUE(files.RemoveFile(this->Path("HALL.DA1"))) << "a file that is not there is gone";
  EXPECT_FALSE(files.RemoveFile(this->Path("SUB")));
  EXPECT_TRUE(files.IsDirectory(this->Path("SUB")));
}

// Only the memory file system can be made to fail writes. The printer is opened before failures
// start, so its file already exists and stays empty.
TEST(MemoryFileSystem, FailingWritesLeaveTheOldFile) {
  MemoryFileSystem files;
  files.PutFile("/game/GAME.$AV", "old");
  auto printer = files.OpenForAppend("/game/QUELM.PRN");
  files.FailWrites(WriteOutcome::DiskFull);
  EXPECT_EQ(files.WriteFileAtomically("/game/GAME.$AV", "new"), WriteOutcome::DiskFull);
  EXPECT_FALSE(printer->Append("x"));
  EXPECT_EQ(files.Contents("/game/GAME.$AV"), "old");
  EXPECT_EQ(files.Contents("/game/QUELM.PRN"), "");
}

}  // namespace
}  // namespace quelm::testing
