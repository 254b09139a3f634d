#pragma once
// Turning a game model into the bytes of its files, and writing them.

#include <optional>
#include <string>
#include <vector>

#include "gamefile/game_model.h"

namespace quelm::gamefile {

struct GameFile {
  std::string name;   // upper case: LANTERN.DA1
  std::string bytes;
};

// Lays the texts out in the description file (record 0 is a filler, so that no text starts at
// the "no text" record), sets the world's references to them, and encodes every file of the
// game: the index, room, noun and description files always, the creature and command files when
// the game has creatures or commands, the title and instructions files when it has them.
std::vector<GameFile> EncodeGameFiles(GameModel& model);

// Writes the files into the directory, made if missing. The game's optional files that this build
// does not write (a creature file left from an earlier build, say) are removed, so that the
// directory holds exactly this game. Returns a problem, or nothing on success.
std::optional<std::string> WriteGameFiles(const std::vector<GameFile>& files, const std::string& baseName,
                                          const std::string& directory);

// The lines of a plain text file as written: each ended by CR LF.
std::string TextFileBytes(const std::vector<std::string>& lines);

}  // namespace quelm::gamefile
