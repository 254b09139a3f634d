#pragma once
// A game in this process: typed lines in, screen text out, its files in memory. The world starts
// empty, for tests that fill in the rooms, nouns and creatures they need, or is a game compiled
// from JSON text by the game-file builder and loaded as the player loads it. A test can give its
// own console or file system instead (a disk that fails on cue, say).

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/game_end.h"
#include "console/frontend/plain_console.h"
#include "console/printer.h"
#include "game/game.h"
#include "support/memory_file_system.h"

namespace quelm::testing {

// The plain front end over strings, which keeps the waits and tones it is asked for instead of
// waiting.
class ScriptedConsole : public PlainConsole {
 public:
  using PlainConsole::PlainConsole;
  void Delay(int milliseconds) override { delays.push_back(milliseconds); }
  void Tone(int hertz, int milliseconds) override { tones.emplace_back(hertz, milliseconds); }
  std::vector<int> delays;
  std::vector<std::pair<int, int>> tones;
};

struct TestGameSetup {
  // The game as JSON (tools/gamefile/README.md), compiled into the game's directory and loaded;
  // a JSON the builder refuses fails the test. Empty: an empty world.
  std::string json{};
  // The typed lines, each ended by "\n". When they run out, the game throws GameEnd.
  std::string input{};
  // The game's files: in the test game's own memory unless a file system is given, in which the
  // directory must exist.
  FileSystem* files = nullptr;
  std::string directory = "/game";
  // The console: the test game's own ScriptedConsole unless one is given.
  Console* console = nullptr;
};

class TestGame {
 public:
  explicit TestGame(const std::string& input = "") : TestGame(TestGameSetup{.input = input}) {}
  explicit TestGame(const TestGameSetup& setup);

  Game& game() { return game_; }
  World& world() { return game_.world; }
  GameState& state() { return game_.world.state; }
  ScriptedConsole& console() { return console_; }
  // The test game's own files (the game's unless the setup gave it others).
  MemoryFileSystem& memory() { return memory_; }
  // The path of a file in the game's directory.
  std::string PathOf(const std::string& name) const { return JoinPath(game_.directory.path(), name); }
  // The screen text written since the last call.
  std::string TakeOutput();

  // Sets up rooms 2..lastRoom, nouns 300..lastNoun and creatures 500..lastCreature as empty
  // records named "Room 2", ... and puts the player in currentRoom.
  void SetUpWorld(int lastRoom, int lastNoun, int lastCreature, int currentRoom = 2);

 private:
  void Load(const std::string& json);

  std::istringstream input_;
  std::ostringstream output_;
  ScriptedConsole console_;
  MemoryFileSystem memory_;
  FilePrinter printer_;  // no file: never ready
  Game game_;
};

}  // namespace quelm::testing
