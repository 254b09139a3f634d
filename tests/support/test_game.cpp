#include "support/test_game.h"

namespace quelm::testing {

FileSystem& TestDisk() {
  static DiskFileSystem disk;
  return disk;
}

TestGame::TestGame(const std::string& input, FileSystem& files)
    : input_(input),
      console_(input_, output_, /*inputIsTerminal=*/false),
      printer_(files),
      game_(console_, printer_, files) {}

std::string TestGame::TakeOutput() {
  std::string text = output_.str();
  output_.str("");
  return text;
}

void TestGame::SetUpWorld(int lastRoom, int lastNoun, int lastCreature, int currentRoom) {
  GameState& state = game_.world.state;
  state.lastRoom = static_cast<std::int16_t>(lastRoom);
  state.lastNoun = static_cast<std::int16_t>(lastNoun);
  state.lastCreature = static_cast<std::int16_t>(lastCreature);
  state.currentRoom = static_cast<std::int16_t>(currentRoom);
  state.startRoom = static_cast<std::int16_t>(currentRoom);
  for (int r = kFirstRoom; r <= lastRoom; ++r) game_.world.Room(r).name = "Room " + std::to_string(r);
  for (int n = kFirstNoun; n <= lastNoun; ++n) game_.world.Noun(n).positionText = "none";
}

}  // namespace quelm::testing
