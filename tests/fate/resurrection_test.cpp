/*
 * Tests Resurrect, which asks a dead player whether to try a resurrection. If the answer starts
 * with Y, it moves the player to the resurrection room with the next life number. Start builds a
 * fresh TestGame fed the given answer, with the player dead in room 4, two lives allowed, and room
 * 2 as the chapel whose two description lines are registered through texts. moreSentences is set
 * so each test can see it cleared. Run calls Resurrect once and returns what it printed, the
 * echoed answer included.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fate/score.h"
#include "support/description_file.h"
#include "support/test_game.h"

namespace quelm::testing {
namespace {

constexpr const char* kFirstQuestion =
    "\n"
    "Oh dear, you seem to have gotten yourself killed.\n"
    "\n"
    "Would you like me to try to get you resurrected?.... ";
constexpr const char* kAgainQuestion =
    "\n"
    "Oh you clumsy oaf, you've gone and done it again!\n"
    "I don't know how long I can keep patching you up....\n"
    "Would you like me to try to get you resurrected again?.... ";
constexpr const char* kPoof =
    "I'll try...but don't blame me if something goes wr@#%&&\n"
    "\n"
    "                 ---- POOF----\n"
    "\n"
    "You are engulfed in a cloud of thick orange smoke, and\n"
    "you emerge coughing and gasping, and find that\n"
    "you must start all over ...\n"
    "\n"
    "A chapel of rest.\n"
    "Candles burn.\n";
constexpr const char* kRefused = "OKay. If you're so smart, do it yourself! I'm leaving!\n";

// A dead player in room 4 of a game that allows two resurrections in room 2 (the chapel).
class ResurrectTest : public ::testing::Test {
 protected:
  void Start(const std::string& input, std::int16_t lifeNumber = 1) {
    // A new game per call lets the loop in AnythingButYLeavesThePlayerDead start each answer from
    // the same dead state.
    game = std::make_unique<TestGame>(input);
    game->SetUpWorld(/*lastRoom=*/4, /*lastNoun=*/299, /*lastCreature=*/0, /*currentRoom=*/4);
    GameState& s = state();
    s.maxLives = 2;
    s.resurrectionRoom = 2;
    s.lifeNumber = lifeNumber;
    s.playerDead = true;
    s.newLifeStarted = false;
    s.lastDescribedRoom = 4;
    game->game().parser.moreSentences = true;
    game->world().RoomTextRefs(2).description = texts.Add({"A chapel of rest.", "Candles burn."});
    texts.OpenFor(game->game());
  }

  GameState& state() { return game->world().state; }
  std::string Run() {
    Resurrect(game->game());
    return game->TakeOutput();
  }

  DescriptionTexts texts;
  std::unique_ptr<TestGame> game;
};

TEST_F(ResurrectTest, FirstDeathAnsweredYesStartsANewLifeInTheResurrectionRoom) {
  Start("YES\n");
  game->game().out.page.Reset(15);
  // The echoed answer and a blank line come before the POOF text and the chapel's description.
  EXPECT_EQ(Run(), std::string(kFirstQuestion) + "YES\n\n" + kPoof);
  EXPECT_FALSE(state().playerDead);
  EXPECT_TRUE(state().newLifeStarted);
  EXPECT_EQ(state().lifeNumber, 2);
  EXPECT_EQ(state().currentRoom, 2);
  EXPECT_FALSE(game->game().parser.moreSentences);
  EXPECT_EQ(game->game().out.page.lines(), 11);  // 9, then the room's two lines
  EXPECT_EQ(state().lastDescribedRoom, 4);           // the next description takes the room as new
}

TEST_F(ResurrectTest, OnlyTheFirstCharacterOfTheAnswerCounts) {
  Start("YUP\n");
  Run();
  EXPECT_FALSE(state().playerDead);
  EXPECT_EQ(state().lifeNumber, 2);
}

TEST_F(ResurrectTest, AnythingButYLeavesThePlayerDead) {
  // A leading space, an empty line and OK all fail the first-character test. The player stays dead
  // at life 1 in room 4, yet moreSentences is still cleared.
  for (const char* answer : {"NO", "", " YES", "OK"}) {
    Start(std::string(answer) + "\n");
    EXPECT_EQ(Run(), std::string(kFirstQuestion) + answer + "\n\n" + kRefused) << answer;
    EXPECT_TRUE(state().playerDead) << answer;
    EXPECT_FALSE(state().newLifeStarted) << answer;
    EXPECT_EQ(state().lifeNumber, 1) << answer;
    EXPECT_EQ(state().currentRoom, 4) << answer;
    EXPECT_FALSE(game->game().parser.moreSentences) << answer;
  }
}

TEST_F(ResurrectTest, SecondDeathIsTheClumsyOaf) {
  // Life 2 gets the second question and, with maxLives 2, is still granted, giving life 3.
  Start("Y\n", /*lifeNumber=*/2);
  EXPECT_EQ(Run(), std::string(kAgainQuestion) + "Y\n\n" + kPoof);
  EXPECT_FALSE(state().playerDead);
  EXPECT_EQ(state().lifeNumber, 3);
}

TEST_F(ResurrectTest, OutOfLivesAsksNothing) {
  // Life 3 is above maxLives 2, so the farewell comes with no question, and only moreSentences
  // changes.
  Start("", /*lifeNumber=*/3);  // no input: reading an answer would end the test
  EXPECT_EQ(Run(),
            "\n"
            "I'm all out of orange smoke, and you've used all of\n"
            "your available lives. Better luck next time!\n");
  EXPECT_TRUE(state().playerDead);
  EXPECT_EQ(state().lifeNumber, 3);
  EXPECT_EQ(state().currentRoom, 4);
  EXPECT_FALSE(game->game().parser.moreSentences);
}

TEST_F(ResurrectTest, ALifeNumberBelowOneIsTakenAsTheFirst) {
  // Only an edited save file holds one; the player is still asked before an answer is read.
  Start("N\n", /*lifeNumber=*/-4);
  EXPECT_EQ(Run(), std::string(kFirstQuestion) + "N\n\n" + kRefused);
}

// Only death, life number, room and the new-life flag change; the turn count, bonus, counters and
// flags come through as set.
TEST_F(ResurrectTest, EverythingElseStaysAsItWas) {
  Start("Y\n");
  state().turnCount = 17;
  state().bonusScore = 5;
  state().counters[4] = 9;
  state().flags[7] = true;
  Run();
  EXPECT_EQ(state().turnCount, 17);
  EXPECT_EQ(state().bonusScore, 5);
  EXPECT_EQ(state().counters[4], 9);
  EXPECT_TRUE(state().flags[7]);
}

}  // namespace
}  // namespace quelm::testing
