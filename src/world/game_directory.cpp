/*
 * Finds game files in one directory through the file system, matching names in any case, and
 * builds read or write paths.
 */
#include "world/game_directory.h"

namespace quelm {

bool GameDirectory::Exists() const { return files_->IsDirectory(path_); }

std::optional<std::string> GameDirectory::Find(std::string_view name) const {
  auto found = files_->FindName(path_, name);
  if (!found) return std::nullopt;
  return JoinPath(path_, *found);
}

std::string GameDirectory::PathFor(std::string_view name) const { return Find(name).value_or(JoinPath(path_, name)); }

bool GameDirectory::FileExists(std::string_view name) const {
  auto path = Find(name);
  // Being found is not enough: the file must also be readable, with a limit of zero bytes.
  return path && files_->ReadFile(*path, 0).has_value();
}

}  // namespace quelm
