#pragma once
// The file system of the machine, through POSIX calls.

#include "base/file_system.h"

namespace quelm {

class DiskFileSystem : public FileSystem {
 public:
  bool IsDirectory(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& directory) override;
  std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override;
  std::optional<RecordFile> ReadRecords(const std::string& path, std::size_t recordSize,
                                        std::size_t maxRecords) override;
  WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) override;
  std::unique_ptr<AppendFile> OpenForAppend(const std::string& path) override;
  bool RemoveFile(const std::string& path) override;

 protected:
  // The two calls a full or failing disk makes fail; each behaves as write(2) and fsync(2),
  // setting errno on failure. Tests override them to fail on cue.
  virtual long WriteSome(int fd, const char* data, std::size_t size);
  virtual int SyncFile(int fd);

 private:
  WriteOutcome WriteAll(int fd, std::string_view bytes);
};

}  // namespace quelm
