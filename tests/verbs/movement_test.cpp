/*
 * Tests for walking between rooms and listing exits. Move takes a direction verb, reads that
 * direction's slot in the current room's exits, and then moves the player, prints a game message
 * or refuses. Before a move succeeds, a hostile creature in a lit room blocks it, and after it
 * succeeds, followers in the old room come along. ListExits prints the exits that lead to rooms,
 * in a fixed order. The fixture clears every creature's location, so only creatures that a test
 * places take part.
 */
#include <gtest/gtest.h>

#include "support/description_file.h"
#include "support/test_game.h"
#include "verbs/movement.h"

namespace quelm::testing {
namespace {

// Storage order of a room's exits.
enum { N, S, E, W, NE, NW, SE, SW, UP, DOWN, ENTER, EXIT };

// Five rooms, one noun and creatures 500 to 503. Every creature starts at location 0, so none is
// in room 2 until a test places it.
class MovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SetUpWorld(/*lastRoom=*/5, /*lastNoun=*/300, /*lastCreature=*/503);
    for (int c = 500; c <= 503; ++c) t.world().Creature(c).location = 0;
  }

  RoomRecord& Here() { return t.world().Room(2); }
  std::int16_t CurrentRoom() { return t.world().state.currentRoom; }
  CreatureRecord& Creature(int id, const char* name, int location) {
    CreatureRecord& c = t.world().Creature(id);
    c.name = name;
    c.location = static_cast<ObjectId>(location);
    return c;
  }
  // Room 2 alone becomes dark, which these tests use to stop blocking and hide exits.
  void MakeDark() { Here().lightRequirement = 1; }

  TestGame t;
};

TEST_F(MovementTest, ExitToARoomMovesThePlayerSilently) {
  Here().exits[SW] = 4;
  Move(t.game(), "SOUTHWEST");
  EXPECT_EQ(CurrentRoom(), 4);
  EXPECT_EQ(t.TakeOutput(), "");
}

// Only values from 2 to lastRoom (5) lead to a room. 1 is the player, and 1000 itself is neither a
// room nor a message. Values between lastRoom and 1000, and negative values, are all refused.
TEST_F(MovementTest, ValuesThatNameNoRoomAreNoExit) {
  struct Case {
    std::int16_t value;
    const char* why;
  };
  const Case cases[] = {{0, "none"}, {1, "the player"}, {6, "above lastRoom"}, {299, "room range, unused"},
                        {1000, "exactly 1000"}, {-5, "negative"}, {-32768, "lowest"}};
  for (const Case& c : cases) {
    Here().exits[N] = c.value;
    Move(t.game(), "NORTH");
    EXPECT_EQ(t.TakeOutput(), "You can't go north from here!\n") << c.why;
    EXPECT_EQ(CurrentRoom(), 2) << c.why;
  }
}

// ENTER and EXIT have refusals of their own. Every other direction, SPECIAL included, is named in
// lower case.
TEST_F(MovementTest, RefusalsNameTheDirectionOrHaveTheirOwnWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"ENTER", "There's nothing to enter here!\n"},
      {"EXIT", "Exiting doesn't seem appropriate just now.\n"},
      {"SOUTHWEST", "You can't go southwest from here!\n"},
      {"UP", "You can't go up from here!\n"},
      {"SPECIAL", "You can't go special from here!\n"},
  };
  for (auto [verb, expected] : cases) {
    Move(t.game(), verb);
    EXPECT_EQ(t.TakeOutput(), expected) << verb;
  }
}

// SPECIAL has no slot among the twelve, so filling all twelve still refuses it.
TEST_F(MovementTest, SpecialHasNoExitEvenWhenEverySlotLeadsSomewhere) {
  Here().exits.fill(3);
  Move(t.game(), "SPECIAL");
  EXPECT_EQ(t.TakeOutput(), "You can't go special from here!\n");
  EXPECT_EQ(CurrentRoom(), 2);
}

TEST_F(MovementTest, EachDirectionUsesItsOwnSlot) {
  const char* verbs[] = {"NORTH",     "SOUTH",     "EAST", "WEST", "NORTHEAST", "NORTHWEST",
                         "SOUTHEAST", "SOUTHWEST", "UP",   "DOWN", "ENTER",     "EXIT"};
  for (int slot = 0; slot < 12; ++slot) {
    // The room and the exits are reset each pass, so only the slot under test leads anywhere.
    t.world().state.currentRoom = 2;
    Here().exits.fill(0);
    Here().exits[slot] = 5;
    Move(t.game(), verbs[slot]);
    EXPECT_EQ(CurrentRoom(), 5) << verbs[slot];
  }
  EXPECT_EQ(t.TakeOutput(), "");
}

// An exit of 1000+n prints message n, so 1001 prints messages[1] and 1500 prints messages[500].
// Message 501 was never added, so 1501 prints the can't-describe answer. The player stays put in
// every case.
TEST_F(MovementTest, ExitAboveThousandPrintsTheGamesMessage) {
  DescriptionTexts texts;
  t.world().messages[1] = texts.Add({"A wall of fire bars the way."});
  t.world().messages[500] = texts.Add({"The last message,", "on two lines."});
  texts.OpenFor(t.game());
  Here().exits[E] = 1001;
  Here().exits[W] = 1500;
  Here().exits[UP] = 1501;

  Move(t.game(), "EAST");
  EXPECT_EQ(t.TakeOutput(), "A wall of fire bars the way.\n");
  Move(t.game(), "WEST");
  EXPECT_EQ(t.TakeOutput(), "The last message,\non two lines.\n");
  Move(t.game(), "UP");
  EXPECT_EQ(t.TakeOutput(), "Sorry, I can't describe that.\n");
  EXPECT_EQ(CurrentRoom(), 2);
}

// With the troll and the ogre both hostile in room 2, the ogre (502) blocks. The dragon in room 3
// does not count.
TEST_F(MovementTest, TheHighestNumberedHostileCreatureBlocks) {
  Here().exits[N] = 3;
  Creature(500, "TROLL", 2).isHostile = true;
  Creature(501, "RABBIT", 2);  // peaceful
  Creature(502, "OGRE", 2).isHostile = true;
  Creature(503, "DRAGON", 3).isHostile = true;  // in the next room
  Move(t.game(), "NORTH");
  EXPECT_EQ(t.TakeOutput(), "The ogre blocks your way and will not let you leave!\n");
  EXPECT_EQ(CurrentRoom(), 2);
}

TEST_F(MovementTest, APeacefulCreatureDoesNotBlock) {
  Here().exits[N] = 3;
  Creature(501, "RABBIT", 2);
  Move(t.game(), "NORTH");
  EXPECT_EQ(CurrentRoom(), 3);
  EXPECT_EQ(t.TakeOutput(), "");
}

TEST_F(MovementTest, InTheDarkNoCreatureBlocks) {
  Here().exits[N] = 3;
  MakeDark();
  Creature(500, "TROLL", 2).isHostile = true;
  Move(t.game(), "NORTH");
  EXPECT_EQ(CurrentRoom(), 3);
  EXPECT_EQ(t.TakeOutput(), "");
}

// Room 2 has no north exit here, so the move fails and the dog stays.
TEST_F(MovementTest, AFailedMoveMovesNoFollower) {
  Creature(500, "DOG", 2).followsPlayer = true;
  Move(t.game(), "NORTH");
  EXPECT_EQ(t.world().Creature(500).location, 2);
}

TEST_F(MovementTest, FollowersInTheRoomComeAlongOthersStay) {
  Here().exits[N] = 3;
  Creature(500, "DOG", 2).followsPlayer = true;
  Creature(501, "CAT", 4).followsPlayer = true;
  Creature(502, "RABBIT", 2);
  Move(t.game(), "NORTH");
  EXPECT_EQ(CurrentRoom(), 3);
  EXPECT_EQ(t.world().Creature(500).location, 3);
  EXPECT_EQ(t.world().Creature(501).location, 4);
  EXPECT_EQ(t.world().Creature(502).location, 2);
}

// The block check runs before followers move, so a hostile follower stops the move and stays.
TEST_F(MovementTest, AHostileFollowerBlocksBeforeItCouldFollow) {
  Here().exits[N] = 3;
  CreatureRecord& wolf = Creature(500, "WOLF", 2);
  wolf.followsPlayer = true;
  wolf.isHostile = true;
  Move(t.game(), "NORTH");
  EXPECT_EQ(t.TakeOutput(), "The wolf blocks your way and will not let you leave!\n");
  EXPECT_EQ(CurrentRoom(), 2);
  EXPECT_EQ(t.world().Creature(500).location, 2);
}

// With lastCreature 0, no creature is checked for blocking.
TEST_F(MovementTest, AGameWithoutCreaturesMovesFreely) {
  t.world().state.lastCreature = 0;
  Here().exits[N] = 3;
  Move(t.game(), "NORTH");
  EXPECT_EQ(CurrentRoom(), 3);
}

// Listing order differs from storage order: north, northwest, west, southwest, south, southeast,
// east, northeast, then up, down, enter, exit. Each name is followed by a blank, and one more
// blank comes before the line end.
TEST_F(MovementTest, ExitsAreListedAnticlockwiseFromNorth) {
  Here().exits = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  ListExits(t.game());
  EXPECT_EQ(t.TakeOutput(),
            "Obvious directions: north northwest west southwest south southeast east northeast up down enter exit  \n");
}

// Message exits, values above lastRoom and exits to the player's value 1 are all left out.
TEST_F(MovementTest, OnlyExitsToRoomsAreListed) {
  Here().exits[N] = 1001;  // a message
  Here().exits[W] = 4;
  Here().exits[S] = 6;     // above lastRoom
  Here().exits[EXIT] = 1;
  Here().exits[DOWN] = 5;
  ListExits(t.game());
  EXPECT_EQ(t.TakeOutput(), "Obvious directions: west down  \n");
}

TEST_F(MovementTest, ARoomWithoutExitsSaysNoneThenABlankLine) {
  Here().exits[N] = 1001;
  Here().exits[S] = 1000;
  ListExits(t.game());
  // The blank line is one blank and a line end, which the screen shows as an empty line.
  EXPECT_EQ(t.TakeOutput(), "Obvious directions: NONE\n\n");
}

TEST_F(MovementTest, NoExitsAreSeenInTheDark) {
  Here().exits[N] = 3;
  MakeDark();
  ListExits(t.game());
  EXPECT_EQ(t.TakeOutput(), "It is too dark to see any exits!\n");
}

// Reset(4) starts the page at 4 lines. Both the list and the dark refusal add exactly one line.
TEST_F(MovementTest, TheExitListCountsOneLine) {
  t.game().out.page.Reset(4);
  ListExits(t.game());
  EXPECT_EQ(t.game().out.page.lines(), 5);
  MakeDark();
  ListExits(t.game());
  EXPECT_EQ(t.game().out.page.lines(), 6);
}

}  // namespace
}  // namespace quelm::testing
