#pragma once
// The game's directory and the files in it. File names are found in any case (MIRVALE.DA1,
// mirvale.da1 and Mirvale.Da1 all serve); a file that is not there is named in upper case.

#include <optional>
#include <string>
#include <string_view>

#include "base/file_system.h"

namespace quelm {

class GameDirectory {
 public:
  explicit GameDirectory(FileSystem& files, std::string path = ".") : files_(&files), path_(std::move(path)) {}

  FileSystem& files() const { return *files_; }
  const std::string& path() const { return path_; }
  // Whether the directory exists.
  bool Exists() const;
  // The path of the file of this name, found in any case; nothing when there is none.
  std::optional<std::string> Find(std::string_view name) const;
  // The path under which the file is read or written: the one found, or the name as given.
  std::string PathFor(std::string_view name) const;
  // True when a file of this name can be read.
  bool FileExists(std::string_view name) const;

 private:
  FileSystem* files_;
  std::string path_;
};

}  // namespace quelm
