#include "world/game_directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <strings.h>

namespace quelm {

std::string GameDirectory::Join(std::string_view name) const {
  std::string result = path_;
  if (!result.empty() && result.back() != '/') result += '/';
  result += name;
  return result;
}

bool GameDirectory::Exists() const {
  struct stat info {};
  return ::stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::string> GameDirectory::Find(std::string_view name) const {
  DIR* dir = ::opendir(path_.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  const std::string wanted(name);
  while (dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, wanted.c_str()) != 0) continue;
    // An exact match wins over one that differs only in case.
    found = Join(entry->d_name);
    if (wanted == entry->d_name) break;
  }
  ::closedir(dir);
  return found;
}

std::string GameDirectory::PathFor(std::string_view name) const { return Find(name).value_or(Join(name)); }

bool GameDirectory::FileExists(std::string_view name) const {
  auto path = Find(name);
  if (!path) return false;
  struct stat info {};
  if (::stat(path->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::FILE* file = std::fopen(path->c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

}  // namespace quelm
