/*
 * Builds the small game that the save tests start from, and gives them file access through the
 * game's own file system. The constructor opens three description texts after the filler and
 * places things in rooms 2 to 4, keeping room and carried counts in step. Snapshot renders the
 * current world as save text, the form a written save file is compared against.
 */
#include "savegame/save_fixture.h"

#include <gtest/gtest.h>

#include "savegame/save_file_writer.h"
#include "support/description_file.h"

namespace quelm::testing {

SaveFixture::SaveFixture(const TestGameSetup& setup) : test_(std::make_unique<TestGame>(setup)) {
  Game& g = game();
  g.baseName = "TEST";
  g.datFileName = "TEST.DAT";
  OpenDescriptions(g, {"A cold cellar.", "A dusty attic.", "A long hall."});
  test_->SetUpWorld(/*lastRoom=*/4, /*lastNoun=*/301, /*lastCreature=*/500);
  World& w = world();
  w.Room(2).name = "Cellar";
  w.Room(3).name = "Attic";
  w.Room(4).name = "Hall";
  // Room r gets record r - 1 with one line, so room 2 is the cold cellar, room 3 the dusty attic
  // and room 4 the long hall.
  for (int r = 2; r <= 4; ++r) w.RoomTextRefs(r).description = DescriptionRef{static_cast<std::int16_t>(r - 1), 1};
  w.Room(2).exits[8] = 3;  // UP
  w.Room(3).exits[9] = 2;  // DOWN
  w.Noun(300).name = "LAMP";
  w.Noun(300).shortDescription = "a brass lamp";
  w.Noun(300).location = 2;
  w.Room(2).contentsCount = 1;
  w.Noun(301).name = "BOX";
  w.Noun(301).shortDescription = "a wooden box";
  w.Noun(301).location = kCarried;
  w.state.carriedCount = 1;
  w.Creature(500).name = "CAT";
  w.Creature(500).shortDescription = "A cat watches you.";
  w.Creature(500).location = 3;
}

std::string SaveFixture::Snapshot() {
  return SaveFileText(world(), game().datFileName, game().descriptions.RecordCount());
}

std::string SaveFixture::Read(const std::string& name) {
  return game().files.ReadFile(test_->PathOf(name), std::string::npos).value_or("");
}

void SaveFixture::Write(const std::string& name, const std::string& bytes) {
  EXPECT_EQ(game().files.WriteFileAtomically(test_->PathOf(name), bytes), WriteOutcome::Written) << name;
}

std::set<std::string> SaveFixture::FileNames() {
  const auto names = game().files.ListFiles(game().directory.path());
  return {names.begin(), names.end()};
}

}  // namespace quelm::testing
