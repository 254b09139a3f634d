#pragma once
// A file system held in memory, for tests that run the game in this process: directories and
// files are strings keyed by path, as the game names them ("/game/HALL.DA1"). A file's directory
// is its path up to the last "/" ("." when it has none). Writes can be made to fail on cue.

#include <map>
#include <set>
#include <string>

#include "base/file_system.h"

namespace quelm::testing {

class MemoryFileSystem : public FileSystem {
 public:
  // The current directory "." exists from the start.
  MemoryFileSystem();

  void AddDirectory(const std::string& path);
  // Puts a file of these bytes at path, making its directory.
  void Put(const std::string& path, std::string bytes);
  void Remove(const std::string& path);
  bool Exists(const std::string& path) const;
  // The file's bytes; empty when there is none.
  std::string Contents(const std::string& path) const;
  // From now on every write, atomic or appended, fails with this outcome (Written: none fails).
  void FailWrites(WriteOutcome outcome) { failure_ = outcome; }

  bool IsDirectory(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& directory) override;
  std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override;
  std::optional<RecordFile> ReadRecords(const std::string& path, std::size_t recordSize,
                                        std::size_t maxRecords) override;
  WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) override;
  std::unique_ptr<AppendFile> OpenForAppend(const std::string& path) override;

 private:
  class AppendToMemory;
  // Whether a file may be made at path: its directory exists and no directory has its name.
  bool CanCreate(const std::string& path) const;

  std::map<std::string, std::string> files_;
  std::set<std::string> directories_;
  WriteOutcome failure_ = WriteOutcome::Written;
};

}  // namespace quelm::testing
