#pragma once
// SAVE and RESTORE: the changeable state of the game in a text file of the game's directory.

namespace quelm {

struct Game;
class SaveFileSystem;

// Asks for a name and writes the save file.
void SaveGame(Game& game);
// Lists the save files, asks for a name, checks and reads the file, and shows the room.
void RestoreGame(Game& game);

// The same on the given file system (the real disk above; tests pass one that fails on cue).
void SaveGame(Game& game, SaveFileSystem& files);
void RestoreGame(Game& game, SaveFileSystem& files);

}  // namespace quelm
