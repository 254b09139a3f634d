#pragma once
// Files kept in memory: a directory holds the files whose paths lie in it. The browser keeps a
// game's files here, as the player chose them; a path is the directory, "/" and the name, and a
// leading "./" names the same file as the name alone.

#include <map>
#include <set>

#include "base/file_system.h"

namespace quelm {

class MemoryFileSystem : public FileSystem {
 public:
  // Puts a file in place, replacing any of that path; its directory comes into being with it.
  void PutFile(const std::string& path, std::string bytes);
  // The whole content of a file; nothing when there is none.
  const std::string* Content(const std::string& path) const;
  // Appends bytes to the file at path, creating it when it is missing.
  void AppendToFile(const std::string& path, std::string_view bytes);
  // Makes the directory and those above it.
  void AddDirectory(const std::string& path);
  // Whether a file may be made at path: its directory exists and no directory has its name.
  bool CanCreate(const std::string& path) const;

  bool IsDirectory(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& directory) override;
  std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override;
  std::optional<RecordFile> ReadRecords(const std::string& path, std::size_t recordSize,
                                        std::size_t maxRecords) override;
  WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) override;
  std::unique_ptr<AppendFile> OpenForAppend(const std::string& path) override;
  bool RemoveFile(const std::string& path) override;

 protected:
  // Called after bytes were appended to the file at path; the file holds them already.
  virtual void Appended(const std::string& path, std::string_view bytes);

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> directories_{"."};
};

}  // namespace quelm
