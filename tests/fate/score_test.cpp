/*
 * Tests ComputeScore and the ShowScore report. ComputeScore adds bonusScore, the points of visited
 * rooms, the points of nouns in the treasure room or present with the player, and the points of
 * creatures present, summing in 16 bits. ShowScore prints rooms seen out of rooms that exist, the
 * score against the possible total, and the save and restore counts, after any death or win
 * banner. The fixture starts every noun and creature in room 3 at zero points, so each test scores
 * only what it changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "fate/score.h"
#include "support/test_game.h"

namespace quelm::testing {
namespace {

// Rooms 2..5 (5 is the treasure room), nouns 300..304, creatures 500..501; the player in room 2.
class ScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SetUpWorld(/*lastRoom=*/5, /*lastNoun=*/304, /*lastCreature=*/501);
    state().treasureRoom = 5;
    // Room 3 is neither the treasure room nor the player's room 2, so these nouns score nothing
    // until moved.
    for (int n = 300; n <= 304; ++n) Noun(n, 3, 0);
    for (int c = 500; c <= 501; ++c) t.world().Creature(c).location = 3;
  }

  GameState& state() { return t.world().state; }
  World& world() { return t.world(); }
  std::int16_t Score() { return ComputeScore(world()); }
  NounRecord& Noun(int id, int location, int points) {
    NounRecord& n = world().Noun(id);
    n.name = "THING";
    n.location = static_cast<ObjectId>(location);
    n.points = static_cast<std::int16_t>(points);
    return n;
  }
  std::string Report() {
    ShowScore(t.game());
    return t.TakeOutput();
  }

  TestGame t;
};

TEST_F(ScoreTest, NothingDoneScoresTheBonusOnly) {
  EXPECT_EQ(Score(), 0);
  state().bonusScore = 10;
  EXPECT_EQ(Score(), 10);
}

TEST_F(ScoreTest, VisitedRoomsScoreTheirPoints) {
  world().Room(2).points = 5;
  world().Room(3).points = 7;
  world().Room(4).points = 100;
  world().Room(2).visited = true;
  world().Room(3).visited = true;
  // Only visited rooms count: 5 + 7 = 12, and room 4's 100 is left out.
  EXPECT_EQ(Score(), 12);
}

TEST_F(ScoreTest, ThingsScoreInTheTreasureRoomOrWhenPresent) {
  Noun(300, 5, 10);    // in the treasure room
  Noun(301, 1, 20);    // carried
  Noun(302, 1000, 40); // worn
  Noun(303, 2, 80);    // here
  Noun(304, 3, 160);   // elsewhere
  // 10 + 20 + 40 + 80 = 150; the 160 in room 3 is out of sight.
  EXPECT_EQ(Score(), 150);
}

TEST_F(ScoreTest, ThingsInContainersScoreWhereTheyCanBeSeen) {
  NounRecord& box = Noun(300, 5, 0);
  Noun(301, 300, 10);  // in the box, in the treasure room
  box.isOpen = false;
  // The noun in the box counts only while the box is open, whether the box is in the treasure room
  // or in the player's room.
  EXPECT_EQ(Score(), 0);
  box.isOpen = true;
  EXPECT_EQ(Score(), 10);
  box.location = 2;  // the open box here
  EXPECT_EQ(Score(), 10);
}

TEST_F(ScoreTest, CreaturesScoreWhenPresent) {
  world().Creature(500).points = 3;
  world().Creature(501).points = 30;
  world().Creature(501).location = 2;
  EXPECT_EQ(Score(), 30);
}

TEST_F(ScoreTest, NegativePointsCountAndTheSumWraps) {
  Noun(300, 1, -25);
  state().bonusScore = 5;
  EXPECT_EQ(Score(), -20);

  Noun(300, 1, 1);
  state().bonusScore = 32767;
  // 1 + 32767 overflows 16 bits to -32768.
  EXPECT_EQ(Score(), -32768);
}

TEST_F(ScoreTest, TheReportCountsRoomsTurnsSavesAndRestores) {
  world().Room(2).visited = true;
  world().Room(3).visited = true;
  world().Room(2).points = 4;
  world().Room(4).points = 6;
  Noun(300, 1, 10);
  state().turnCount = 42;
  state().saveCount = 2;
  state().restoreCount = 1;
  // Two of rooms 2..5 seen. Score: 4 for room 2 plus 10 for the carried noun, 14. Possible: 4 + 6
  // + 10 = 20, with room points counted whether visited or not.
  EXPECT_EQ(Report(),
            "You have seen 2 locations (out of 4), in 42 turns.\n"
            "Your score is 14 out of a possible 20 points.\n"
            "(This game was saved 2 times and restored 1 times.)\n");
}

TEST_F(ScoreTest, EmptySlotsAreLeftOutOfTheTotals) {
  world().Room(4).name = "none";
  world().Room(4).points = 50;
  world().Room(4).visited = true;  // still seen
  Noun(301, 3, 7).name = "none";
  world().Creature(501).name = "none";
  world().Creature(501).points = 9;
  Noun(300, 3, 5);
  world().Creature(500).points = 1;
  // Records named "none" drop out of the room total (3) and the possible score (5 + 1 = 6). Room 4
  // is still seen and its 50 still scored, so the score exceeds the possible.
  EXPECT_EQ(Report(),
            "You have seen 1 locations (out of 3), in 0 turns.\n"
            "Your score is 50 out of a possible 6 points.\n"
            "(This game was saved 0 times and restored 0 times.)\n");
}

TEST_F(ScoreTest, TheGamesOwnMaximumReplacesTheSum) {
  Noun(300, 3, 5);
  state().maxScore = 250;
  EXPECT_EQ(Report(),
            "You have seen 0 locations (out of 4), in 0 turns.\n"
            "Your score is 0 out of a possible 250 points.\n"
            "(This game was saved 0 times and restored 0 times.)\n");
  // -1 is not above 0, so the summed 5 is shown.
  state().maxScore = -1;  // not above 0: the sum stands
  EXPECT_NE(Report().find("out of a possible 5 points."), std::string::npos);
}

TEST_F(ScoreTest, BannersHeadTheReport) {
  const std::string body =
      "You have seen 0 locations (out of 4), in 0 turns.\n"
      "Your score is -3 out of a possible -3 points.\n"
      "(This game was saved 0 times and restored 0 times.)\n";
  Noun(300, 1, -3);
  state().playerDead = true;
  EXPECT_EQ(Report(), "\n*** You are dead. ***\n\n" + body);
  state().gameWon = true;
  // When both hold, the death banner comes before the win banner.
  EXPECT_EQ(Report(),
            "\n*** You are dead. ***\n\n"
            "\n*** Congratulations. You have won the game. ***\n\n" + body);
  state().playerDead = false;
  EXPECT_EQ(Report(), "\n*** Congratulations. You have won the game. ***\n\n" + body);
}

TEST_F(ScoreTest, ThePossibleScoreWrapsAt16Bits) {
  Noun(300, 3, 32767);
  Noun(301, 3, 2);
  // 32767 + 2 wraps to -32767.
  EXPECT_NE(Report().find("out of a possible -32767 points."), std::string::npos);
}

}  // namespace
}  // namespace quelm::testing
