/*
 * Adds shared path helpers and a case-insensitive name lookup, built only on ListFiles, for every
 * FileSystem.
 */
#include "base/file_system.h"

#include <strings.h>

namespace quelm {

std::optional<std::string> FileSystem::FindName(const std::string& directory, std::string_view name) {
  const std::string wanted(name);
  std::optional<std::string> found;
  for (const std::string& entry : ListFiles(directory)) {
    if (::strcasecmp(entry.c_str(), wanted.c_str()) != 0) continue;
    // An exact match returns at once; otherwise the first case-only match in listing order is
    // kept.
    if (entry == wanted) return entry;
    if (!found) found = entry;
  }
  return found;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // A path like "/save" has its slash at index 0, so its directory is the root, not an empty
  // string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace quelm
