#pragma once
// The listing of the save files in the game's directory, shown before RESTORE asks for a name.

#include <cstddef>
#include <string>
#include <vector>

namespace quelm {

struct Game;
class FileSystem;

inline constexpr std::size_t kMaxListedSaves = 31;

// The names of the save files (NAME.$AV in any case, not hidden) in the directory, each cut
// before its first "." and to 12 characters, upper case, sorted; at most the first 31.
std::vector<std::string> SavedGameNames(FileSystem& files, const std::string& directory);

// Shows the names on one line, or the message that there are none. True when there are some.
bool ListSavedGames(Game& game);

}  // namespace quelm
