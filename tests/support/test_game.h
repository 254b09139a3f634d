#pragma once
// A game in this process, on the plain front end over strings: typed lines in, screen text out.
// The world starts empty; tests fill in the rooms, nouns and creatures they need, or load a game
// built with the game-file builder. Files are the disk's unless the test gives a file system.

#include <sstream>
#include <string>

#include "base/disk_file_system.h"
#include "base/game_end.h"
#include "console/frontend/plain_console.h"
#include "console/printer.h"
#include "game/game.h"

namespace quelm::testing {

// The disk, for tests that read and write real files.
FileSystem& TestDisk();

class TestGame {
 public:
  // input: the typed lines, each ended by "\n". When it runs out, the game throws GameEnd.
  explicit TestGame(const std::string& input = "", FileSystem& files = TestDisk());

  Game& game() { return game_; }
  World& world() { return game_.world; }
  // The screen text written since the last call.
  std::string TakeOutput();

  // Sets up rooms 2..lastRoom, nouns 300..lastNoun and creatures 500..lastCreature as empty
  // records named "Room 2", ... and puts the player in currentRoom.
  void SetUpWorld(int lastRoom, int lastNoun, int lastCreature, int currentRoom = 2);

 private:
  std::istringstream input_;
  std::ostringstream output_;
  PlainConsole console_;
  FilePrinter printer_;  // no file: never ready
  Game game_;
};

}  // namespace quelm::testing
