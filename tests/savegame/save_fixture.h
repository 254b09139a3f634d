#pragma once
// A small game for the save tests, in a fresh directory of its own: rooms 2 Cellar, 3 Attic and
// 4 Hall (with descriptions), a lamp (300) in the cellar, a box (301) carried, a cat (500) in
// the attic. The game is TEST, its description file TEST.D$$ of 4 records.

#include <memory>
#include <string>

#include "support/temp_dir.h"
#include "support/test_game.h"

namespace quelm::testing {

inline constexpr long kTestDescriptionRecords = 4;

class SaveFixture {
 public:
  // input: the typed lines, each ended by "\n".
  explicit SaveFixture(const std::string& input = "", FileSystem& files = TestDisk());

  TestGame& test() { return *test_; }
  Game& game() { return test_->game(); }
  World& world() { return test_->world(); }
  GameState& state() { return test_->world().state; }
  const TempDir& dir() const { return dir_; }
  std::string TakeOutput() { return test_->TakeOutput(); }

  // The save file as the writer would write it now: the whole saved state in one text.
  std::string Snapshot();
  bool FileExists(const std::string& name) const;

 private:
  TempDir dir_;
  std::unique_ptr<TestGame> test_;
};

}  // namespace quelm::testing
