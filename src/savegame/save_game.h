#pragma once
// SAVE and RESTORE: the changeable state of the game in a text file of the game's directory.

namespace quelm {

struct Game;

// Asks for a name and writes the save file.
void SaveGame(Game& game);
// Lists the save files, asks for a name, checks and reads the file, and shows the room.
void RestoreGame(Game& game);

}  // namespace quelm
