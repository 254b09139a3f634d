#pragma once
// SAVE and RESTORE: the changeable state of the game in a text file of the game's directory.

#include <optional>
#include <string>

#include "base/file_system.h"

namespace quelm {

struct Game;

// Asks for a name and writes the save file.
void SaveGame(Game& game);
// Lists the save files, asks for a name, checks and reads the file, and shows the room.
void RestoreGame(Game& game);

// The name of the save kept when the game is stopped from outside (hang-up, terminate).
inline constexpr const char* kAutoSaveName = "AUTOSAVE.$AV";
// Writes the game as it stands to the save file of that name in the game's directory, asking
// nothing and counting no save; an existing file is replaced whole.
WriteOutcome WriteSaveFile(Game& game, const std::string& fileName);
// Reads the save file of that name in the game's directory back into the game, checked as
// RESTORE checks it, and clears the undo history; the room is not shown. Nothing when the game
// is in place; otherwise RESTORE's refusal, the game left exactly as it was.
std::optional<std::string> ReadBackSaveFile(Game& game, const std::string& fileName);

}  // namespace quelm
