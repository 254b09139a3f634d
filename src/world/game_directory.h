#pragma once
// The game's directory and the files in it. File names are found in any case (MIRVALE.DA1,
// mirvale.da1 and Mirvale.Da1 all serve); a file that is not there is named in upper case.

#include <optional>
#include <string>
#include <string_view>

namespace quelm {

class GameDirectory {
 public:
  GameDirectory() = default;
  explicit GameDirectory(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // Whether the directory exists and can be read.
  bool Exists() const;
  // The path of the file of this name, found in any case; nothing when there is none.
  std::optional<std::string> Find(std::string_view name) const;
  // The path under which the file is read or written: the one found, or the name as given.
  std::string PathFor(std::string_view name) const;
  // True when a file of this name can be opened for reading.
  bool FileExists(std::string_view name) const;

 private:
  std::string Join(std::string_view name) const;
  std::string path_ = ".";
};

}  // namespace quelm
