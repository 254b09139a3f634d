// The save file of a tiny game (rooms 2 and 3, noun 300, creature 500), line by line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "savegame/save_game.h"
#include "support/description_file.h"
#include "support/test_game.h"

namespace quelm {
namespace {

using testing::TestGame;

// Inserts the same line times over at the end, so a run such as the 253 false flags between flag 1
// and flag 255 takes one call.
void Append(std::vector<std::string>& lines, const std::string& line, int times = 1) {
  lines.insert(lines.end(), static_cast<std::size_t>(times), line);
}

// Ends every line with CR LF, the last one included, which is the form the save file is compared
// in.
std::string WithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(SaveFileFormat, EveryValueOnItsLineInOrder) {
  TestGame t("tiny\n");
  Game& game = t.game();
  game.baseName = "TINY";
  game.datFileName = "TINY.DAT";
  testing::OpenDescriptions(game, {"one", "two"});  // 3 records with the filler
  // Rooms 2 and 3, noun 300 and creature 500 make up the whole world, so the file holds two room
  // blocks, one noun block and one creature block.
  t.SetUpWorld(/*lastRoom=*/3, /*lastNoun=*/300, /*lastCreature=*/500);

  World& w = t.world();
  GameState& s = w.state;
  s.turnCount = 7;
  // Set to 4 while the file's fourth line expects 5, because saving raises the count before the
  // file is written.
  s.saveCount = 4;
  s.restoreCount = 2;
  s.bonusScore = -3;
  s.treasureRoom = 3;
  s.maxScore = 50;
  s.lifeNumber = 2;
  s.carriedCount = 1;
  s.wornCount = 0;
  s.verboseMode = false;
  s.currentRoom = 3;
  s.flags[1] = true;
  s.flags[255] = true;
  s.counters[0] = 12;
  s.counters[50] = 9;
  s.variables[0] = -7;
  s.variables[50] = 32767;
  w.Room(2).visited = true;
  w.Room(2).exits = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2};
  w.Room(3).contentsCount = 1;
  w.Room(3).exits = {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1005, 0};
  NounRecord& lamp = w.Noun(300);
  lamp.isOpen = true;
  lamp.isOn = true;
  lamp.canShoot = true;
  lamp.shotsLeft = 6;
  lamp.location = 3;
  lamp.positionText = "under the bed";
  CreatureRecord& cat = w.Creature(500);
  cat.location = 3;
  cat.timesAttacked = 2;
  cat.turnsTogether = 4;
  cat.followsPlayer = true;

  SaveGame(game);

  // The 13 header lines in order are: identity, description record count, turns, saves, restores,
  // bonus, treasure room, maximum score, life number, carried, worn, the mode word (false gives
  // brief) and the current room.
  std::vector<std::string> lines = {"TINY.DAT", "3", "7", "5", "2", "-3", "3", "50", "2", "1", "0", "brief", "3"};
  Append(lines, "FALSE");
  Append(lines, "TRUE");
  Append(lines, "FALSE", 253);
  Append(lines, "TRUE");
  Append(lines, "12");
  Append(lines, "0", 49);
  Append(lines, "9");
  Append(lines, "-7");
  Append(lines, "0", 49);
  Append(lines, "32767");
  // A room block is 14 lines: the visited word, the contents count, then the 12 exits, so room 2's
  // exits give 3 first and -2 last.
  for (const char* line : {"has", "0", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-2"}) Append(lines, line);
  for (const char* line : {"has not", "1", "0", "2", "0", "0", "0", "0", "0", "0", "0", "0", "1005", "0"}) {
    Append(lines, line);
  }
  // A noun block is 8 lines: four state words, shots left, location, a 0 the test never sets, and
  // the position text.
  for (const char* line : {"open", "on", "unlocked", "can_shoot", "6", "3", "0", "under the bed"}) Append(lines, line);
  for (const char* line : {"3", "0", "2", "4", "TRUE"}) Append(lines, line);
  // Checks the expected list itself: 371 header and state lines (13 + 256 flags + 51 counters + 51
  // variables), two rooms of 14 lines, one noun of 8 and one creature of 5.
  ASSERT_EQ(lines.size(), 371u + 2 * 14 + 8 + 5);

  EXPECT_EQ(t.memory().Contents(t.PathOf("TINY.$AV")), WithCrLf(lines));
  EXPECT_EQ(s.saveCount, 5);
  EXPECT_EQ(t.TakeOutput(), "Name to save under (1-8 characters, CR to abort): TINY\n");
}

TEST(SaveFileFormat, AGameWithoutNounsOrCreaturesEndsAfterItsRooms) {
  TestGame t("bare\n");
  Game& game = t.game();
  game.datFileName = "BARE.DAT";
  testing::OpenDescriptions(game, {});
  // Last noun 299 and last creature 0 leave no nouns or creatures, so the file ends with the block
  // of room 2, its only room.
  t.SetUpWorld(/*lastRoom=*/2, /*lastNoun=*/299, /*lastCreature=*/0);

  SaveGame(game);

  const std::string text = t.memory().Contents(t.PathOf("BARE.$AV"));
  const std::string roomBlock = "has not\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  // Keeps the substr below from starting before the text when the file is shorter than one room
  // block.
  ASSERT_GE(text.size(), roomBlock.size());
  const std::string start = "BARE.DAT\r\n1\r\n0\r\n1\r\n0\r\n";  // identity, records, turns, saves, restores
  EXPECT_EQ(text.substr(0, start.size()), start);
  EXPECT_EQ(text.substr(text.size() - roomBlock.size()), roomBlock);
  // 371 header and state lines plus one 14-line room block.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 371 + 14);
}

}  // namespace
}  // namespace quelm
