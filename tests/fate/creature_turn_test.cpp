/*
 * Tests the end-of-turn pass that CreatureTurn runs. In it, hostile creatures in the lit room with
 * the player count the turns they spend together, then warn and attack, and running game counters
 * advance. The fixture puts a hostile troll (creature 500) in room 2, the room the tests treat as
 * the player's, with a lit lamp at location 1, and parks creature 501 at location 0. Turn() runs
 * one pass and returns only what that pass printed, so a run of Turn calls traces turnsTogether
 * against turnsTolerated and timesAttacked against attacksTolerated.
 */
#include <gtest/gtest.h>

#include <string>

#include "fate/creature_turn.h"
#include "support/test_game.h"

namespace quelm::testing {
namespace {

// The fatal attack text for a creature of the default gender, with the creature's name lower-cased
// into its first line.
constexpr const char* kTrollAttacks =
    "\n"
    "The troll seems to calm down for a moment,\n"
    "but suddenly attacks.\n"
    "Its mouth opens to reveal\n"
    "teeth grotesquely out of proportion to the rest\n"
    "of its body, a fact you notice as those same\n"
    "teeth tear your flesh into tiny pieces.\n";
// The warning, with two leading spaces, printed on turns just before the count reaches the
// tolerance.
constexpr const char* kTrollAngrier = "  The troll seems to be getting angrier!\n";

class CreatureTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SetUpWorld(/*lastRoom=*/3, /*lastNoun=*/300, /*lastCreature=*/501);
    World& world = t.world();
    world.Noun(300).name = "LAMP";
    world.Noun(300).isLightSource = true;
    world.Noun(300).isOn = true;
    // Location 1 is where carried things go (the score tests use it the same way), so the lamp's
    // light goes with the player.
    world.Noun(300).location = 1;
    CreatureRecord& troll = Troll();
    troll.name = "TROLL";
    troll.location = 2;
    troll.isHostile = true;
    // With attacksTolerated 3 the troll attacks once timesAttacked reaches 3; with turnsTolerated
    // 4 it attacks on the fourth turn in a row together.
    troll.attacksTolerated = 3;
    troll.turnsTolerated = 4;
    // Location 0 keeps the second creature out of room 2 until TwoCreaturesActInNumberOrder moves
    // it in.
    world.Creature(501).location = 0;
  }

  CreatureRecord& Troll() { return t.world().Creature(500); }
  bool Dead() { return t.world().state.playerDead; }
  // One end-of-turn pass; returns what it wrote.
  std::string Turn() {
    CreatureTurn(t.game());
    return t.TakeOutput();
  }

  TestGame t;
};

// With tolerance 4 the count runs 1 (silent), then 2 and 3 (warnings), then 4, when the troll
// attacks and the count goes back to 0.
TEST_F(CreatureTurnTest, WarnsOnTheTwoTurnsBeforeItAttacks) {
  EXPECT_EQ(Turn(), "");
  EXPECT_EQ(Turn(), kTrollAngrier);
  EXPECT_EQ(Turn(), kTrollAngrier);
  EXPECT_FALSE(Dead());
  EXPECT_EQ(Troll().turnsTogether, 3);
  EXPECT_EQ(Turn(), kTrollAttacks);
  EXPECT_TRUE(Dead());
  EXPECT_EQ(Troll().turnsTogether, 0);  // it starts over after a resurrection
}

// Tolerance 2 leaves one warning at count 1. Tolerance 1 attacks at count 1 with no warning, since
// the earlier attack reset the count to 0.
TEST_F(CreatureTurnTest, ShortPatienceGivesFewerWarnings) {
  Troll().turnsTolerated = 2;
  EXPECT_EQ(Turn(), kTrollAngrier);
  EXPECT_EQ(Turn(), kTrollAttacks);

  t.world().state.playerDead = false;
  Troll().turnsTolerated = 1;
  EXPECT_EQ(Turn(), kTrollAttacks);
}

// A tolerance of 0 or below turns the waiting rule off: the count is not even kept.
TEST_F(CreatureTurnTest, NoPatienceLimitMeansNoAttackForWaiting) {
  for (std::int16_t tolerated : {0, -1}) {
    Troll().turnsTolerated = tolerated;
    for (int turn = 0; turn < 5; ++turn) EXPECT_EQ(Turn(), "");
    EXPECT_EQ(Troll().turnsTogether, 0);
  }
  EXPECT_FALSE(Dead());
}

// Leaving the room, or the troll ceasing to be hostile, drops the count straight back to 0 rather
// than pausing it.
TEST_F(CreatureTurnTest, OnlyConsecutiveTurnsTogetherCount) {
  Turn();
  Turn();
  EXPECT_EQ(Troll().turnsTogether, 2);

  t.world().state.currentRoom = 3;  // the player leaves
  EXPECT_EQ(Turn(), "");
  EXPECT_EQ(Troll().turnsTogether, 0);

  t.world().state.currentRoom = 2;
  Turn();
  Troll().isHostile = false;  // calms down
  EXPECT_EQ(Turn(), "");
  EXPECT_EQ(Troll().turnsTogether, 0);
}

TEST_F(CreatureTurnTest, TheDarkHidesThePlayerAndResetsTheCount) {
  t.world().Room(2).lightRequirement = 1;
  t.world().Noun(300).isOn = false;
  // In the dark the troll neither counts turns nor attacks, even though timesAttacked is past its
  // tolerance of 3.
  Troll().timesAttacked = 5;  // would attack at once in the light
  for (int turn = 0; turn < 6; ++turn) EXPECT_EQ(Turn(), "");
  EXPECT_FALSE(Dead());
  EXPECT_EQ(Troll().turnsTogether, 0);
  EXPECT_EQ(Troll().timesAttacked, 5);

  Troll().timesAttacked = 0;
  t.world().Noun(300).isOn = true;  // light returns: the count starts from 0
  EXPECT_EQ(Turn(), "");
  EXPECT_EQ(Troll().turnsTogether, 1);
}

// timesAttacked 3 meets attacksTolerated 3, so the attack comes at count 1. That path resets
// timesAttacked and does not advance turnsTogether.
TEST_F(CreatureTurnTest, ReachingItsToleranceOfAttacksBringsTheAttackAtOnce) {
  Troll().turnsTogether = 1;
  Troll().timesAttacked = 3;
  EXPECT_EQ(Turn(), kTrollAttacks);
  EXPECT_TRUE(Dead());
  EXPECT_EQ(Troll().timesAttacked, 0);
  EXPECT_EQ(Troll().turnsTogether, 1);  // the waiting is not what caused it
}

// 0 meets a tolerance of 0, and -1 is above a tolerance of -2, so both attack at once; the
// negative count is reset to 0.
TEST_F(CreatureTurnTest, ACreatureThatToleratesNoAttackAttacksOnTheFirstTurn) {
  Troll().attacksTolerated = 0;
  EXPECT_EQ(Turn(), kTrollAttacks);
  Troll().attacksTolerated = -2;
  Troll().timesAttacked = -1;
  EXPECT_EQ(Turn(), kTrollAttacks);
  EXPECT_EQ(Troll().timesAttacked, 0);
}

// From 7 the count climbs to 8, 9 and 10 and never equals 4 again, so the troll only warns.
TEST_F(CreatureTurnTest, ACountBeyondThePatienceWarnsForEver) {
  Troll().turnsTogether = 7;
  for (int turn = 0; turn < 3; ++turn) EXPECT_EQ(Turn(), kTrollAngrier);
  EXPECT_FALSE(Dead());
  EXPECT_EQ(Troll().turnsTogether, 10);
}

TEST_F(CreatureTurnTest, APersonStranglesThePlayer) {
  Troll().gender = 2;
  Troll().name = "GIANT";
  Troll().turnsTolerated = 1;
  EXPECT_EQ(Turn(),
            "\n"
            "The giant seems to calm down for a moment,\n"
            "but suddenly attacks.\n"
            "Hands suddenly grasp our throat and begin to\n"
            "squeeze and squeeze and squeeze!!\n"
            "You fight for breath, but the struggle is in vain.\n");
}

TEST_F(CreatureTurnTest, TwoCreaturesActInNumberOrder) {
  CreatureRecord& ogre = t.world().Creature(501);
  ogre.name = "OGRE";
  ogre.location = 2;
  ogre.isHostile = true;
  ogre.turnsTolerated = 5;
  ogre.attacksTolerated = 1;
  ogre.timesAttacked = 1;
  Troll().turnsTogether = 3;
  // The troll goes from 3 to 4 and the ogre's timesAttacked meets its tolerance of 1, so both
  // attack in one pass, creature 500's text first.
  EXPECT_EQ(Turn(), std::string(kTrollAttacks) + "\n"
                                                 "The ogre seems to calm down for a moment,\n"
                                                 "but suddenly attacks.\n"
                                                 "Its mouth opens to reveal\n"
                                                 "teeth grotesquely out of proportion to the rest\n"
                                                 "of its body, a fact you notice as those same\n"
                                                 "teeth tear your flesh into tiny pieces.\n");

  // Both warn in the same pass too.
  ogre.turnsTogether = 3;
  ogre.timesAttacked = 0;
  Troll().turnsTogether = 1;
  EXPECT_EQ(Turn(), std::string(kTrollAngrier) + "  The ogre seems to be getting angrier!\n");
}

TEST_F(CreatureTurnTest, RunningCountersAdvanceStoppedOnesDoNot) {
  auto& counters = t.world().state.counters;
  // Only counters above 0 move on: 5 goes to 6 and 1 to 2, while 0 and -3 stay put.
  counters[0] = 5;
  counters[1] = 0;
  counters[2] = -3;
  counters[50] = 1;
  counters[49] = 32767;
  Turn();
  EXPECT_EQ(counters[0], 6);
  EXPECT_EQ(counters[1], 0);
  EXPECT_EQ(counters[2], -3);
  EXPECT_EQ(counters[50], 2);
  EXPECT_EQ(counters[49], -32768);  // 16-bit: it wraps, and so stops
}

TEST_F(CreatureTurnTest, AGameWithoutCreaturesStillAdvancesItsCounters) {
  Troll().turnsTogether = 2;
  // With lastCreature 0 no creature record is visited, yet counter 3 still goes from 1 to 2.
  t.world().state.lastCreature = 0;
  t.world().state.counters[3] = 1;
  EXPECT_EQ(Turn(), "");
  EXPECT_EQ(t.world().state.counters[3], 2);
  t.world().state.lastCreature = 501;
  EXPECT_EQ(Troll().turnsTogether, 2);  // untouched: no creature took part
}

}  // namespace
}  // namespace quelm::testing
