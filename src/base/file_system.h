#pragma once
// The one seam between the game and the files it reads and writes: the game's files, the title,
// instructions and order form, the printer and the saved games. The game runs on the disk
// (DiskFileSystem); tests run it on files in memory, or on a disk that fills up on cue, and a
// browser on its own storage.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelm {

enum class WriteOutcome { Written, DiskFull, Failed };

// A file open for appending, such as the printer's.
class AppendFile {
 public:
  virtual ~AppendFile() = default;
  // Appends the bytes at the end of the file; false when they could not all be written.
  virtual bool Append(std::string_view bytes) = 0;
};

// The records read from a file of fixed-size records.
struct RecordFile {
  std::string bytes;      // the whole records read, one after the other
  long recordCount = 0;   // the whole records the file holds, read or not
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Whether path names a directory that exists.
  virtual bool IsDirectory(const std::string& path) = 0;
  // The names of the ordinary files in the directory, in no particular order; none when the
  // directory cannot be read.
  virtual std::vector<std::string> ListFiles(const std::string& directory) = 0;
  // The first maxBytes bytes of the file (all of a smaller one); nothing when it cannot be read.
  virtual std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) = 0;
  // The first maxRecords records of a file of records of recordSize bytes (all of a smaller
  // one; a part record at the end is not a record), with the number of records in the whole
  // file. Nothing when the file cannot be read.
  virtual std::optional<RecordFile> ReadRecords(const std::string& path, std::size_t recordSize,
                                                std::size_t maxRecords) = 0;
  // Replaces the file at path by bytes as one step: the new content is complete and on the disk
  // before it takes the old file's place. Whatever goes wrong, the old file (if any) is left as
  // it was and no partial file stays behind.
  virtual WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) = 0;
  // Opens the file for appending, creating it when it is missing. Never waits: a file that
  // cannot be opened at once (a pipe nobody reads, say) gives nothing.
  virtual std::unique_ptr<AppendFile> OpenForAppend(const std::string& path) = 0;
  // Removes the ordinary file at path; true when none is there afterwards (none was there
  // before included), false when it could not be removed or a directory stands there.
  virtual bool RemoveFile(const std::string& path) = 0;

  // The name of the ordinary file in directory whose name equals name in any case; an exact
  // match wins over one that differs only in case. Nothing when there is none.
  std::optional<std::string> FindName(const std::string& directory, std::string_view name);
};

// Joins a directory and a file name with one "/".
std::string JoinPath(std::string_view directory, std::string_view name);
// The directory a path names a file in: "." for a bare name, "/" for one at the root.
std::string DirectoryOf(const std::string& path);

}  // namespace quelm
