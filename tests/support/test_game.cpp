/*
 * Puts a game together in this process over string streams and an in-memory file system, with the
 * setup's own console or file system taking their place when given. A JSON game is compiled,
 * written through the game's file system and read back as the player reads it.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gamefile/game_builder.h"
#include "world/loader.h"

namespace quelm::testing {

// The member order matters: input_ and output_ exist before console_ uses them, and memory_ before
// printer_ and game_ may take it.
TestGame::TestGame(const TestGameSetup& setup)
    : input_(setup.input),
      console_(input_, output_, /*inputIsTerminal=*/false),
      printer_(setup.files ? *setup.files : memory_),
      game_(setup.console ? *setup.console : console_, printer_, setup.files ? *setup.files : memory_) {
  // The directory is added to the test's own memory even when the setup gave another file system;
  // the game then uses that other one.
  memory_.AddDirectory(setup.directory);
  game_.directory = GameDirectory(game_.files, setup.directory);
  if (!setup.json.empty()) Load(setup.json);
}

// Compiles the game into its directory and reads it in; the random numbers are those of the
// played tests' seed.
void TestGame::Load(const std::string& json) {
  const gamefile::CompileResult compiled =
      gamefile::CompileGame(nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false));
  ASSERT_TRUE(compiled.ok()) << compiled.error;
  for (const gamefile::GameFile& file : compiled.files) {
    // Writing through game_.files means a file system cued to fail stops the load here with a test
    // failure.
    ASSERT_EQ(game_.files.WriteFileAtomically(PathOf(file.name), file.bytes), WriteOutcome::Written) << file.name;
  }
  game_.baseName = compiled.baseName;
  game_.datFileName = compiled.baseName + ".DAT";
  const auto problem = ReadGameFiles(game_.directory, game_.baseName, game_.world, game_.descriptions);
  EXPECT_FALSE(problem.has_value()) << problem->file << ": " << problem->problem;
  game_.randomEngine.seed(1);
}

std::string TestGame::TakeOutput() {
  std::string text = output_.str();
  // Emptying the stream makes the next call return only text written after this one.
  output_.str("");
  return text;
}

void TestGame::SetUpWorld(int lastRoom, int lastNoun, int lastCreature, int currentRoom) {
  GameState& state = game_.world.state;
  state.lastRoom = static_cast<std::int16_t>(lastRoom);
  state.lastNoun = static_cast<std::int16_t>(lastNoun);
  state.lastCreature = static_cast<std::int16_t>(lastCreature);
  state.currentRoom = static_cast<std::int16_t>(currentRoom);
  // The start room is the current room, so a test that returns the player to the start lands where
  // it began.
  state.startRoom = static_cast<std::int16_t>(currentRoom);
  // SetUpWorld(3, 301, 501) names the rooms from kFirstRoom to 3 and gives nouns from kFirstNoun
  // to 301 the position text "none".
  for (int r = kFirstRoom; r <= lastRoom; ++r) game_.world.Room(r).name = "Room " + std::to_string(r);
  for (int n = kFirstNoun; n <= lastNoun; ++n) game_.world.Noun(n).positionText = "none";
}

}  // namespace quelm::testing
