// Saving on a disk that fills up or breaks: the earlier save survives whole, no partial file is
// left behind, the player is told, and the save is not counted.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <set>

#include "base/disk_file_system.h"
#include "savegame/save_fixture.h"
#include "savegame/save_game.h"
#include "support/temp_dir.h"

namespace quelm::testing {
namespace {

const std::string kDiskFull = "Not enough disk space - game not saved\n";
const std::string kWriteError = "Error writing saved game - game not saved\n";

// Used as a capacity, this limit is never reached, so writes never fail and only the flush can
// fail.
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

// The real disk, which from Fail() on stops its writes with writeErrno once capacity bytes are
// written, and fails its flush to the disk with syncErrno when that is set.
class FailingDisk : public DiskFileSystem {
 public:
  void Fail(std::size_t capacity, int writeErrno, int syncErrno = 0) {
    capacity_ = capacity;
    written_ = 0;
    writeErrno_ = writeErrno;
    syncErrno_ = syncErrno;
  }

 protected:
  // Once the limit is reached each call fails with writeErrno. Before that, a write is cut to the
  // room left. For example, with capacity 100 a 150-byte write stores 100 bytes and the next call
  // fails.
  long WriteSome(int fd, const char* data, std::size_t size) override {
    if (written_ >= capacity_) {
      errno = writeErrno_;
      return -1;
    }
    const long done = DiskFileSystem::WriteSome(fd, data, std::min(size, capacity_ - written_));
    // Only bytes actually written count toward the limit; a failed or empty write adds nothing.
    if (done > 0) written_ += static_cast<std::size_t>(done);
    return done;
  }
  // A nonzero syncErrno makes every flush fail with it, even after all writes have succeeded.
  int SyncFile(int fd) override {
    if (syncErrno_ == 0) return DiskFileSystem::SyncFile(fd);
    errno = syncErrno_;
    return -1;
  }

 private:
  // The defaults pass every write and flush through until Fail is called, so the first save in a
  // test succeeds.
  std::size_t capacity_ = kUnlimited;
  int writeErrno_ = 0;
  int syncErrno_ = 0;
  std::size_t written_ = 0;
};

std::set<std::string> FilesIn(const TempDir& dir) {
  std::set<std::string> names;
  // Listing the directory catches any temporary or partial file that a failed save might leave.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
  return names;
}

struct FailureCase {
  const char* what;
  std::size_t capacity;
  int writeErrno;
  int syncErrno;
  // A reference to one of the two message constants, which live at namespace scope and so outlast
  // every case.
  const std::string& message;
};

TEST(DiskFailure, AFailedSaveKeepsTheOldFileAndIsNotCounted) {
  const FailureCase cases[] = {
      {"the disk fills up during the write", 100, ENOSPC, 0, kDiskFull},
      {"the disk is full from the start", 0, ENOSPC, 0, kDiskFull},
      {"the quota is reached", 2000, EDQUOT, 0, kDiskFull},
      {"the disk reports an error", 50, EIO, 0, kWriteError},
      {"the flush finds the disk full", kUnlimited, 0, ENOSPC, kDiskFull},
      {"the flush fails", kUnlimited, 0, EIO, kWriteError},
  };
  for (const FailureCase& c : cases) {
    FailingDisk disk;
    TempDir dir;
    // The input answers three prompts in order: the first save's name, the second save's name, and
    // y to overwrite.
    SaveFixture f(TestGameSetup{.input = "castle\ncastle\ny\n", .files = &disk, .directory = dir.str()});
    SaveGame(f.game());
    const std::string earlier = f.Read("CASTLE.$AV");
    f.TakeOutput();
    // Changing a variable makes the second save's content differ, so an old file that survived
    // whole can be told from one that was overwritten.
    f.state().variables[0] = 42;

    // The failure starts only now, after the first save has written its file.
    disk.Fail(c.capacity, c.writeErrno, c.syncErrno);
    SaveGame(f.game());

    EXPECT_EQ(f.TakeOutput(), kSavePrompt + "CASTLE\nFile exists. Overwrite (y/n)?Y\n" + c.message) << c.what;
    EXPECT_EQ(f.Read("CASTLE.$AV"), earlier) << c.what;
    // Only the two files that were there before the failed save remain.
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"TEST.D$$", "CASTLE.$AV"})) << c.what;
    // The first save counted; the failed one did not.
    EXPECT_EQ(f.state().saveCount, 1) << c.what;
  }
}

TEST(DiskFailure, AFirstSaveOnAFullDiskLeavesNoFile) {
  FailingDisk disk;
  TempDir dir;
  SaveFixture f(TestGameSetup{.input = "castle\n", .files = &disk, .directory = dir.str()});
  // The first ten bytes go through and the write after them fails with ENOSPC.
  disk.Fail(10, ENOSPC);
  SaveGame(f.game());
  EXPECT_EQ(f.TakeOutput(), kSavePrompt + "CASTLE\n" + kDiskFull);
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"TEST.D$$"}));
  EXPECT_EQ(f.state().saveCount, 0);
}

TEST(DiskFailure, ANameTakenByADirectoryCannotBeSavedOver) {
  DiskFileSystem disk;
  TempDir dir;
  SaveFixture f(TestGameSetup{.input = "castle\n", .files = &disk, .directory = dir.str()});
  // A directory holding the save's name makes the save fail with the write-error message, and the
  // directory itself is left in place.
  std::filesystem::create_directory(dir.path() / "CASTLE.$AV");
  SaveGame(f.game());
  EXPECT_EQ(f.TakeOutput(), kSavePrompt + "CASTLE\n" + kWriteError);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "CASTLE.$AV"));
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"TEST.D$$", "CASTLE.$AV"}));
  EXPECT_EQ(f.state().saveCount, 0);
}

}  // namespace
}  // namespace quelm::testing
