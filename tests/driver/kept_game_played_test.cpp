// The native player keeps no game after a turn (only the browser's main names a kept file): a
// session of turns, an undo among them, leaves the game's directory as it found it.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/played_game.h"

namespace quelm {
namespace {

std::set<std::string> FilesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

TEST(KeptGame, TheNativePlayerWritesNothingAfterATurn) {
  testing::PlayedGame game(R"({
    "name": "MEADOW",
    "rooms": [
      {"key": "meadow", "name": "Meadow", "description": ["A quiet meadow."], "exits": {"north": "den"}},
      {"key": "den", "name": "Den", "description": ["A smelly den."], "exits": {"south": "meadow"}}
    ],
    "nouns": [
      {"name": "COIN", "shortDescription": "a gold coin", "location": "meadow", "isMovable": true, "weight": 1, "size": 1}
    ]
  })");
  const std::set<std::string> before = FilesIn(game.dir().str());
  EXPECT_EQ(game.Play("get coin\nn\n/undo\nn\n").exitCode, 0);
  EXPECT_EQ(FilesIn(game.dir().str()), before);
}

}  // namespace
}  // namespace quelm
