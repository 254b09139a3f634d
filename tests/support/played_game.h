#pragma once
// A game built from JSON by the game-file builder into a fresh directory, played by the quelm
// binary on the plain front end with a fixed seed: typed lines in, the screen text out.

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quelm::testing {

class PlayedGame {
 public:
  // Builds the game from its JSON text; a JSON the builder refuses fails the test that made it.
  explicit PlayedGame(const std::string& json);

  // Plays the typed lines (each ended by "\n"); extra arguments stand after the game's name.
  ProgramRun Play(const std::string& input, const std::vector<std::string>& switches = {}) const;
  // The screen text after start-up's credits and "Reading data" line: from the two blank lines
  // before the first room description on.
  std::string PlayAfterStartUp(const std::string& input) const;

  const TempDir& dir() const { return dir_; }
  std::string GamePath() const { return dir_.str() + "/" + baseName_; }

 private:
  TempDir dir_;
  std::string baseName_;
};

// The text after the "Reading data" line of start-up (all of it when there is none).
std::string AfterStartUp(const std::string& screen);

// The screen text of a typed line: the prompt with the echo, then the blank line with which the
// parser begins its answer.
std::string Prompt(const std::string& typed);
// The last prompt, where the input ends; the score report follows.
inline const std::string kLastPrompt = "\nWhat Now? \n";

// The score report that closes a game: seen rooms, total, turns, score, possible score; saves
// and restores 0.
std::string ScoreReport(int seen, int total, int turns, int score, int possible);

}  // namespace quelm::testing
