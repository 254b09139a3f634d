/*
 * Builds a game from JSON into a fresh directory and runs the quelm binary on it as a child
 * process. Helpers build the expected screen text: the prompt with its echo, the closing score
 * report, and the screen with start-up cut off.
 */
#include "support/played_game.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gamefile/game_builder.h"

namespace quelm::testing {

PlayedGame::PlayedGame(const std::string& json) {
  const auto game = nlohmann::json::parse(json);
  // Without a "name" key the base name is GAME; GamePath joins it to the directory.
  baseName_ = game.value("name", "GAME");
  auto error = gamefile::BuildGame(game, dir_.str());
  // The message dereferences the error only when the expectation fails, which is when an error is
  // present.
  EXPECT_FALSE(error.has_value()) << *error;
}

ProgramRun PlayedGame::Play(const std::string& input, const std::vector<std::string>& switches) const {
  std::vector<std::string> arguments = {GamePath()};
  arguments.insert(arguments.end(), switches.begin(), switches.end());
  return RunQuelm(arguments, input);
}

std::string PlayedGame::PlayAfterStartUp(const std::string& input) const {
  ProgramRun run = Play(input);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return AfterStartUp(run.out);
}

std::string AfterStartUp(const std::string& screen) {
  const std::string marker = "Reading data, please wait (should take 10 to 15 seconds)\n";
  const std::size_t at = screen.find(marker);
  // For "credits\nReading data, please wait (should take 10 to 15 seconds)\n\n\nHall" the result
  // is "\n\nHall"; without the marker the screen comes back whole.
  return at == std::string::npos ? screen : screen.substr(at + marker.size());
}

// Prompt("LOOK") gives "\nWhat Now? LOOK\n\n".
std::string Prompt(const std::string& typed) { return "\nWhat Now? " + typed + "\n\n"; }

std::string ScoreReport(int seen, int total, int turns, int score, int possible) {
  return "You have seen " + std::to_string(seen) + " locations (out of " + std::to_string(total) + "), in " +
         std::to_string(turns) + " turns.\n" + "Your score is " + std::to_string(score) + " out of a possible " +
         std::to_string(possible) + " points.\n" + "(This game was saved 0 times and restored 0 times.)\n";
}

}  // namespace quelm::testing
