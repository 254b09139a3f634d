/*
 * Lists the save files of the game's directory. Each file with the save extension, in any case,
 * becomes an upper-case name cut at its first dot and to 12 characters. The names are sorted, only
 * the first 31 are kept, and they are shown on one line.
 */
#include "savegame/saved_games_list.h"

#include <algorithm>
#include <strings.h>

#include "base/text_helpers.h"
#include "game/game.h"
#include "savegame/save_names.h"

namespace quelm {
namespace {

constexpr std::size_t kListedNameLength = 12;

bool IsSaveFileName(const std::string& name) {
  // There must be at least one character before the extension and no leading dot, so a hidden file
  // is never listed.
  if (name.size() <= kSaveExtension.size() || name.front() == '.') return false;
  const std::string extension = name.substr(name.size() - kSaveExtension.size());
  return ::strcasecmp(extension.c_str(), std::string(kSaveExtension).c_str()) == 0;
}

std::string ListedName(const std::string& fileName) {
  const std::string name = fileName.substr(0, fileName.find('.'));
  return UpperCase(name.substr(0, std::min(name.size(), kListedNameLength)));
}

}  // namespace

std::vector<std::string> SavedGameNames(FileSystem& files, const std::string& directory) {
  std::vector<std::string> names;
  for (const std::string& file : files.ListFiles(directory)) {
    if (IsSaveFileName(file)) names.push_back(ListedName(file));
  }
  // Sorting comes before the cut, so the 31 names kept are the first in sort order rather than the
  // first ones found.
  std::sort(names.begin(), names.end());
  if (names.size() > kMaxListedSaves) names.resize(kMaxListedSaves);
  return names;
}

bool ListSavedGames(Game& game) {
  const std::vector<std::string> names = SavedGameNames(game.files, game.directory.path());
  if (names.empty()) {
    game.out.WriteLine("No saved files on this disk.  Please insert another disk and try again.");
    return false;
  }
  std::string line = "Saved files on this disk:";
  for (const std::string& name : names) line += " " + name;
  game.out.WriteLine(line);
  game.out.BlankLine();
  return true;
}

}  // namespace quelm
