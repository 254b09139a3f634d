// The room description after a sentence: whether anything is written, full or brief or dark,
// and the lists of nouns (open containers indented, placements) and creatures.

#include <gtest/gtest.h>

#include "support/description_file.h"
#include "support/test_game.h"
#include "world/describe/room_description.h"

namespace quelm {
namespace {

using testing::OpenDescriptions;
using testing::TestGame;

// Room 2 "Hall" (lit, with a description), room 3 "Cellar" (dark, needs any light); an open box
// holding a key and a coin on a table in the hall, and a troll.
class RoomDescription : public ::testing::Test {
 protected:
  // Contents counts are set by hand: 3 for the hall (box, table, coin), 1 for the cellar (lamp)
  // and 1 for the box (key). lastDescribedRoom starts at 1000, not the hall, so the first Describe
  // gives the hall in full.
  void SetUp() override {
    t.SetUpWorld(3, 304, 500);
    OpenDescriptions(t.game(), {"A plain hall.", "A damp cellar."});
    World& w = t.world();
    w.Room(2).name = "Hall";
    w.Room(3).name = "Cellar";
    w.Room(3).lightRequirement = 1;
    w.RoomTextRefs(2).description = DescriptionRef{1, 1};
    w.RoomTextRefs(3).description = DescriptionRef{2, 1};
    Noun(300, "BOX", "a wooden box", 2);
    w.Noun(300).isOpen = true;
    Noun(301, "KEY", "a small key", 300);
    Noun(302, "TABLE", "a table", 2);
    Noun(303, "COIN", "a silver coin", 2);
    // positionText replaces "in the box" inside the parentheses with its own words.
    w.Noun(303).positionText = "on the table";
    Noun(304, "LAMP", "a lamp", 3);
    w.Noun(304).isLightSource = true;
    w.Room(2).contentsCount = 3;
    w.Room(3).contentsCount = 1;
    w.Noun(300).contentsCount = 1;
    w.Creature(500).shortDescription = "A troll glares at you.";
    w.Creature(500).location = 2;
    w.state.lastDescribedRoom = 1000;
  }

  // Only name, description and location are set, never a count, which is why SetUp sets the counts
  // after.
  void Noun(int id, const char* name, const char* description, int location) {
    t.world().Noun(id).name = name;
    t.world().Noun(id).shortDescription = description;
    t.world().Noun(id).location = static_cast<ObjectId>(location);
  }

  // The page is reset as after an input line, so paging starts anew for each description.
  std::string Describe(const char* verb) {
    t.game().parser.command.verbWord = verb;
    t.game().out.page.Reset();  // as after every input line
    DescribeRoom(t.game());
    return t.TakeOutput();
  }

  TestGame t;
};

constexpr const char* kFullHall =
    "A plain hall.\n"
    "  a wooden box \n"
    "    a small key (in the box) \n"
    "  a table \n"
    "  a silver coin (on the table) \n"
    "  A troll glares at you.\n";

// WAIT describes the room only on the first visit. After that, LOOK or a direction, even one that
// does not move the player, describes it again.
TEST_F(RoomDescription, FirstEntryIsFullThenNothingUntilLookOrADirection) {
  EXPECT_EQ(Describe("WAIT"), kFullHall);
  EXPECT_TRUE(t.world().Room(2).visited);
  EXPECT_EQ(Describe("WAIT"), "");
  EXPECT_EQ(Describe("LOOK"), kFullHall);
  EXPECT_EQ(Describe("NORTH"), kFullHall) << "a failed move in the first stay redescribes in full";
}

// Leaving is simulated by describing once in room 4, so the hall counts as entered again. Verbose
// mode gives the full text with no heading. Brief mode gives the << >> heading and the lists
// without the description line.
TEST_F(RoomDescription, ReturningInVerboseAndBriefModes) {
  Describe("WAIT");
  t.world().state.currentRoom = 4;  // somewhere else, then back
  Describe("WAIT");
  t.world().state.currentRoom = 2;
  EXPECT_EQ(Describe("WEST"), kFullHall) << "verbose: full, without a heading";

  t.world().state.verboseMode = false;
  t.world().state.currentRoom = 4;
  Describe("WAIT");
  t.world().state.currentRoom = 2;
  EXPECT_EQ(Describe("WEST"),
            "<< Hall >>\n  a wooden box \n    a small key (in the box) \n  a table \n"
            "  a silver coin (on the table) \n  A troll glares at you.\n");
  EXPECT_EQ(Describe("NORTH"), "<< Hall >>\n  a wooden box \n    a small key (in the box) \n  a table \n"
                               "  a silver coin (on the table) \n  A troll glares at you.\n")
      << "brief: a direction that fails gives the heading again";
}

// With a transcript on, even a verbose description starts with the heading.
TEST_F(RoomDescription, TranscriptAddsTheHeadingToFullDescriptions) {
  t.game().out.transcriptOn = true;
  EXPECT_EQ(Describe("LOOK"), std::string("<< Hall >>\n") + kFullHall);
}

// In the dark only a darkness line is written, yet the room is marked visited. With the
// requirement set to the lamp's number, the answer depends on where the lamp is.
TEST_F(RoomDescription, DarkRoomsSayOnlySoYetCountAsVisited) {
  t.world().state.currentRoom = 3;
  EXPECT_EQ(Describe("DOWN"), "It is pitch black. You can see nothing, not even your hands.\n");
  EXPECT_TRUE(t.world().Room(3).visited);
  EXPECT_EQ(Describe("WAIT"), "It is pitch black. You can see nothing, not even your hands.\n");
  t.world().Room(3).lightRequirement = 304;  // needs the lamp itself, which is elsewhere
  t.world().Noun(304).location = 2;
  EXPECT_EQ(Describe("WAIT"), "For some reason, you can't see anything here.\n");
  t.world().Noun(304).location = 3;
  EXPECT_EQ(Describe("WAIT"), "") << "light came, but only LOOK, a direction or a move describes";
  EXPECT_EQ(Describe("LOOK"), "A damp cellar.\n  a lamp \n");
}

// With the hall's count at 0 no noun is listed, though three lie there; the troll is still shown,
// since creatures do not depend on the count.
TEST_F(RoomDescription, ContentsCountDecidesWhetherNounsAreListed) {
  t.world().Room(2).contentsCount = 0;
  EXPECT_EQ(Describe("LOOK"), "A plain hall.\n  A troll glares at you.\n");
}

// Box in key and key in box: neither lies in the hall, so neither is listed and the loop between
// them is never entered from the room.
TEST_F(RoomDescription, ContainersThatHoldEachOtherAreListedOnce) {
  World& w = t.world();
  w.Noun(301).isOpen = true;
  w.Noun(301).contentsCount = 1;
  w.Noun(300).location = 301;  // the box is in the key, which is in the box
  EXPECT_EQ(Describe("LOOK"), "A plain hall.\n  a table \n  a silver coin (on the table) \n"
                              "  A troll glares at you.\n");
  // The last argument sets the indent: 2 gives four spaces, 1 gives two.
  ListNouns(t.game(), 300, 2);
  EXPECT_EQ(t.TakeOutput(), "    a small key (in the box) \n");
}

// Thirty-one nouns at one level pause before the twenty-second, thing 321.
TEST_F(RoomDescription, ListsPageAfterTwentyOneLines) {
  TestGame game("\n");
  game.SetUpWorld(2, 330, 0);
  std::string expected;
  for (int n = 300; n <= 330; ++n) {
    game.world().Noun(n).shortDescription = "thing " + std::to_string(n);
    game.world().Noun(n).location = 2;
    if (n == 321) expected += "\n                    -- Hit <RETURN> to continue --\n\n";
    expected += "  thing " + std::to_string(n) + " \n";
  }
  game.world().Room(2).contentsCount = 31;
  game.game().out.page.Reset();
  ListNouns(game.game(), 2, 1);
  EXPECT_EQ(game.TakeOutput(), expected);
}

}  // namespace
}  // namespace quelm
