#pragma once
// The few file operations SAVE and RESTORE need, behind one narrow interface: the game uses the
// disk, tests use a disk that fills up or breaks on cue.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelm {

enum class WriteOutcome { Written, DiskFull, Failed };

class SaveFileSystem {
 public:
  virtual ~SaveFileSystem() = default;

  // Replaces the file at path by bytes as one step: the new content is complete and on the disk
  // before it takes the old file's place. Whatever goes wrong, the old file (if any) is left as
  // it was and no partial file stays behind.
  virtual WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) = 0;
  // The first maxBytes bytes of the file (all of a smaller one); nothing when it cannot be read.
  virtual std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) = 0;
  // The names of the ordinary files in the directory, in no particular order.
  virtual std::vector<std::string> ListFiles(const std::string& directory) = 0;
};

// The real disk, through POSIX calls.
class DiskFileSystem : public SaveFileSystem {
 public:
  WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) override;
  std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override;
  std::vector<std::string> ListFiles(const std::string& directory) override;

 protected:
  // The two calls a full or failing disk makes fail; each behaves as write(2) and fsync(2),
  // setting errno on failure. Tests override them to fail on cue.
  virtual long WriteSome(int fd, const char* data, std::size_t size);
  virtual int SyncFile(int fd);

 private:
  WriteOutcome WriteAll(int fd, std::string_view bytes);
};

// The disk file system the game uses.
SaveFileSystem& RealFileSystem();

}  // namespace quelm
