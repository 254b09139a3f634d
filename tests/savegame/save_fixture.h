#pragma once
// A small game for the save tests: rooms 2 Cellar, 3 Attic and 4 Hall (with descriptions), a
// lamp (300) in the cellar, a box (301) carried, a cat (500) in the attic. The game is TEST, its
// description file TEST.D$$ of 4 records, in the game's directory: in memory unless the setup
// gives other files.

#include <memory>
#include <set>
#include <string>

#include "support/test_game.h"

namespace quelm::testing {

inline constexpr long kTestDescriptionRecords = 4;

inline const std::string kSavePrompt = "Name to save under (1-8 characters, CR to abort): ";
inline const std::string kRestorePrompt = "Name saved under (1-8 characters, CR to abort): ";

class SaveFixture {
 public:
  // input: the typed lines, each ended by "\n".
  explicit SaveFixture(const std::string& input = "") : SaveFixture(TestGameSetup{.input = input}) {}
  explicit SaveFixture(const TestGameSetup& setup);

  TestGame& test() { return *test_; }
  Game& game() { return test_->game(); }
  World& world() { return test_->world(); }
  GameState& state() { return test_->world().state; }
  std::string TakeOutput() { return test_->TakeOutput(); }

  // The save file as the writer would write it now: the whole saved state in one text.
  std::string Snapshot();

  // The files of the game's directory, through the game's file system: a file's bytes (empty
  // when there is none), a file written, and the names of the files there.
  std::string Read(const std::string& name);
  void Write(const std::string& name, const std::string& bytes);
  std::set<std::string> FileNames();

 private:
  std::unique_ptr<TestGame> test_;
};

}  // namespace quelm::testing
