// Taking, wearing, dropping and removing, their ALL forms, and the inventory.

#include <gtest/gtest.h>

#include "verbs/things_world.h"

namespace quelm::testing {
namespace {

// The start of the load refusal, completed by the noun and ".\n"; note the blank before the first
// newline.
const std::string kTooHeavyLoad = "You aren't strong enough to carry your current load \nplus the ";

// Uses ThingsWorld as it is; each test builds its own nouns.
class TakingTest : public ThingsWorld {};

TEST_F(TakingTest, TakingMovesTheNounToTheHandsAndFreesItsPlacement) {
  NounRecord& lamp = Thing(300, "LAMP", "BRASS", 2);
  Noun(301, "TABLE", "OAK", 2).hasPlacedThings = false;
  NounRecord& coin = Thing(302, "COIN", "GOLD", 2);
  // The lamp is placed on the table and the coin under the lamp, so taking the lamp must free two
  // placements.
  lamp.positionText = "on the table";
  lamp.placedRelativeTo = 301;
  lamp.hasPlacedThings = true;  // the coin lies under the lamp
  coin.positionText = "under the lamp";
  coin.placedRelativeTo = 300;

  EXPECT_EQ(Say("GET", "pick up", "LAMP"), "You are now carrying the brass lamp.\n");
  EXPECT_EQ(lamp.location, 1);
  EXPECT_EQ(lamp.positionText, "none");
  // Taking clears the lamp's flag and each placement made relative to the lamp.
  EXPECT_FALSE(lamp.hasPlacedThings);
  EXPECT_EQ(coin.positionText, "none");
  EXPECT_EQ(coin.placedRelativeTo, 0);
  EXPECT_EQ(state().carriedCount, 1);
  EXPECT_TRUE(CountsAreTrue());
  // Only a noun marked to win sets this flag; compare TakingTheWinningNounWinsTheRoom.
  EXPECT_FALSE(world().Room(2).winsGame);
}

TEST_F(TakingTest, TakingAThingOutOfAnOpenContainerKeepsBothCounts) {
  NounRecord& box = Thing(300, "BOX", "WOODEN", 2, 10, 20);
  box.isOpen = true;
  Thing(301, "KEY", "SMALL", 300);
  EXPECT_EQ(Say("GET", "get", "KEY"), "You are now carrying the small key.\n");
  // The key has left the box, so the box's contents count drops from 1 to 0.
  EXPECT_EQ(box.contentsCount, 0);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(TakingTest, TheWordDoorMeansTheDoorwayEvenWhereANounBearsIt) {
  Thing(300, "DOOR", "RED", 2);
  // With no door in the hall, the word still means the doorway, not noun 300.
  EXPECT_EQ(Say("GET", "take", "DOOR"), "The doorway won't budge.\n");
  world().Room(2).hasDoor = true;
  // With a door, the reply names the door. Either way noun 300 stays in the hall.
  EXPECT_EQ(Say("GET", "take", "DOOR"), "The door won't budge.\n");
  EXPECT_EQ(world().Noun(300).location, 2);
}

TEST_F(TakingTest, RefusalsInTheirOrder) {
  Thing(300, "LAMP", "BRASS", 1);
  Noun(302, "STATUE", "MARBLE", 2).weight = 500;  // fixed and too heavy: fixed wins
  Thing(303, "COINS", "GOLD", 3).isPlural = true;  // in another room
  NounRecord& box = Thing(304, "BOX", "IRON", 2);  // closed, holding a ring
  Thing(305, "RING", "TIN", 304);
  // The anvil's weight of 101 is over a strength of 100. The sofa and shears have size 101, over a
  // bulk of 100.
  Thing(306, "ANVIL", "BLACK", 2, 101, 1);
  Thing(307, "SOFA", "LONG", 2, 1, 101);
  Thing(308, "SHEARS", "GARDEN", 2, 1, 101).isPlural = true;
  // The box is closed after the ring is put in, so the ring cannot be taken.
  box.isOpen = false;

  struct Case {
    const char* noun;
    const char* expected;
  } cases[] = {
      {"LAMP", "You already have the brass lamp!\n"},
      {"STATUE", "Sorry, but it is impossible to pick up the statue.\n"},
      {"COINS", "\nSorry, but there are no coins here to pick up.\n"},
      {"DOORS", "\nSorry, but there is no doors here to pick up.\n"},  // a word that names nothing
      {"RING", "\nSorry, but there is no ring here to pick up.\n"},    // in a closed box
      {"ANVIL", "Too heavy! You aren't strong enough to carry the anvil.\n"},
      {"SOFA", "The sofa is far too bulky to carry.\n"},
      {"SHEARS", "The shears are far too bulky to carry.\n"},
  };
  // Absent nouns get a reply that opens with a blank line. DOORS names no noun, yet gets the same
  // reply with "is".
  for (const Case& c : cases) EXPECT_EQ(Say("GET", "pick up", c.noun), c.expected) << c.noun;
  // Only the lamp, carried from the start, is held.
  EXPECT_EQ(state().carriedCount, 1);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(TakingTest, AlreadyHavingANounWithoutAdjectiveLeavesTwoBlanks) {
  // An adjective of one blank leaves two blanks before the name.
  Thing(300, "LAMP", " ", 1);
  EXPECT_EQ(Say("GET", "get", "LAMP"), "You already have the  lamp!\n");
}

TEST_F(TakingTest, StrengthAndBulkAreOneHundredEach) {
  struct Case {
    int carriedWeight, carriedSize, weight, size;
    const char* expected;
  } cases[] = {
      {0, 0, 100, 100, "You are now carrying the heavy crate.\n"},
      {60, 0, 40, 1, "You are now carrying the heavy crate.\n"},
      {60, 0, 41, 1, "You aren't strong enough to carry your current load \nplus the crate.\n"},
      {0, 50, 1, 50, "You are now carrying the heavy crate.\n"},
      {0, 50, 1, 51, "Your load would be too bulky to manage if you took the crate.\n"},
  };
  // Carried 60 plus 40 makes exactly 100 and the crate is taken; 60 plus 41 is refused. Sizes 50
  // plus 50 pass and 50 plus 51 fail. A crate of 100 and 100 is taken when nothing else is
  // carried.
  for (const Case& c : cases) {
    // Each case starts from a fresh world, so the previous crate is no longer carried.
    FreshWorld();
    Thing(300, "SACK", "FULL", 1, c.carriedWeight, c.carriedSize);
    Thing(301, "CRATE", "HEAVY", 2, c.weight, c.size);
    EXPECT_EQ(Say("GET", "get", "CRATE"), c.expected) << c.weight << " " << c.size;
    EXPECT_TRUE(CountsAreTrue());
  }
}

TEST_F(TakingTest, LoadCountsCarriedContainersContentsButNotWornThings) {
  Thing(300, "COAT", "FUR", 1000, 90, 90);  // worn: not part of the load
  Thing(301, "BAG", "CLOSED", 1, 10, 10);
  Thing(302, "BRICK", "RED", 301, 50, 1);  // in the carried, closed bag: it counts
  Thing(303, "ANVIL", "SMALL", 2, 41, 1);
  Thing(304, "PEBBLE", "GREY", 2, 40, 1);
  // The worn coat (90) is left out. The carried bag (10) and the brick in it (50) make 60. The
  // anvil (41) would bring 101 and is refused; the pebble (40) brings exactly 100 and is taken.
  EXPECT_EQ(Say("GET", "get", "ANVIL"), kTooHeavyLoad + "anvil.\n");
  EXPECT_EQ(Say("GET", "get", "PEBBLE"), "You are now carrying the grey pebble.\n");
}

TEST_F(TakingTest, ANounInACarriedOpenBagCountsTwiceWhenTaken) {
  NounRecord& bag = Thing(300, "BAG", "CLOTH", 1, 0, 0);
  bag.isOpen = true;
  Thing(301, "IRON", "COLD", 300, 60, 1);
  // The iron's 60 counts once inside the carried bag and again as the new noun, 120 in all. So it
  // is refused and stays in the bag.
  EXPECT_EQ(Say("GET", "get", "IRON"), kTooHeavyLoad + "iron.\n");
  EXPECT_EQ(world().Noun(301).location, 300);
}

TEST_F(TakingTest, CreaturesSlipAwayAndNeverMove) {
  struct Case {
    bool hostile;
    int gender;
    const char* expected;
  } cases[] = {
      {true, 0,
       "As you reach out to take the troll, it snarls\nat you. It doesn't seem to want to cooperate.\n"},
      {true, 1,
       "As you reach out to take the troll, she scowls\nat you. She doesn't seem to want to cooperate.\n"},
      {false, 2,
       "As you reach for him, the troll seems happy to be touched\nbut as soon as he realizes that you want to "
       "take \nhim, he slips from your grasp.\n"},
      {false, 7,  // a gender outside the table reads as a thing
       "As you reach for it, the troll seems happy to be touched\nbut as soon as it realizes that you want to "
       "take \nit, it slips from your grasp.\n"},
  };
  for (const Case& c : cases) {
    // Each case reuses id 500 and replaces the troll's hostility and gender.
    Creature(500, "TROLL", 2, c.hostile, c.gender);
    EXPECT_EQ(Say("GET", "get", "TROLL"), c.expected);
    // For a creature, WEAR gives exactly the same reply as GET.
    EXPECT_EQ(Say("WEAR", "wear", "TROLL"), c.expected);
    EXPECT_EQ(world().Creature(500).location, 2);
  }
  // DROP looks only at held nouns, and its reply for the troll has two blanks before the name.
  EXPECT_EQ(Say("DROP", "drop", "TROLL"), "You don't seem to have the  troll.\n");
  EXPECT_EQ(state().carriedCount + state().wornCount, 0);
}

TEST_F(TakingTest, TakingTheWinningNounWinsTheRoom) {
  // The crown is marked to win when taken and lies in the hall.
  Thing(300, "CROWN", "GOLDEN", 2).winsGameWhenTaken = true;
  // Room 3 is cleared first, to show that only room 2, the hall where the crown was taken, gets
  // marked.
  world().Room(3).winsGame = false;
  EXPECT_EQ(Say("GET", "get", "CROWN"), "You are now carrying the golden crown.\n");
  EXPECT_TRUE(world().Room(2).winsGame);
  EXPECT_FALSE(world().Room(3).winsGame);
}

TEST_F(TakingTest, WearingRefusalsInTheirOrder) {
  Thing(300, "HAT", "RED", 1000).isWearable = true;
  Thing(301, "CLOAK", "GREEN", 3).isWearable = true;
  Thing(302, "LAMP", "BRASS", 2);
  NounRecord& armour = Noun(303, "ARMOUR", "BOLTED", 2);
  armour.isWearable = true;
  armour.weight = 500;  // fixed and too heavy: fixed wins
  NounRecord& mail = Thing(304, "MAIL", "CHAIN", 2, 101, 1);
  mail.isWearable = true;
  NounRecord& tent = Thing(305, "TENT", "CANVAS", 2, 1, 101);
  tent.isWearable = true;
  struct Case {
    const char* noun;
    const char* expected;
  } cases[] = {
      {"HAT", "You are already wearing the red hat!\n"},
      {"CLOAK", "\nSorry, but there is no cloak here to put on.\n\n"},
      {"7", "\nSorry, but there is no 7 here to put on.\n\n"},
      {"LAMP", "Sorry, but the brass lamp can't be worn.\n"},
      {"ARMOUR", "Sorry, but it is impossible to put on the armour.\n"},
      {"MAIL", "Too heavy! You aren't strong enough to wear the mail.\n"},
      {"TENT", "The tent is far too bulky to wear.\n"},
  };
  // Absent nouns get a blank line both before and after the reply, unlike GET's. The fixed armour
  // is refused before its weight is looked at.
  for (const Case& c : cases) EXPECT_EQ(Say("WEAR", "put on", c.noun), c.expected) << c.noun;
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(TakingTest, WearingACarriedNounCountsItsWeightTwice) {
  Thing(300, "COAT", "FUR", 1, 40, 1).isWearable = true;
  Thing(301, "SACK", "FULL", 1, 30, 1);
  // The coat (40) and sack (30) are carried. Wearing the coat counts its 40 again: 110, refused.
  // With the sack at 20 the total is exactly 100, and the coat is worn.
  EXPECT_EQ(Say("WEAR", "wear", "COAT"), kTooHeavyLoad + "coat.\n");
  world().Noun(301).weight = 20;
  EXPECT_EQ(Say("WEAR", "wear", "COAT"), "You are now wearing the fur coat.\n");
  // Worn nouns sit at location 1000.
  EXPECT_EQ(world().Noun(300).location, 1000);
  EXPECT_EQ(state().wornCount, 1);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(TakingTest, WearingTheWinningNounDoesNotWin) {
  NounRecord& crown = Thing(300, "CROWN", "GOLDEN", 2);
  crown.isWearable = true;
  crown.winsGameWhenTaken = true;
  crown.positionText = "on the cushion";
  EXPECT_EQ(Say("WEAR", "wear", "CROWN"), "You are now wearing the golden crown.\n");
  // Unlike taking, wearing the winning crown leaves the room unmarked, though it still clears the
  // placement text.
  EXPECT_FALSE(world().Room(2).winsGame);
  EXPECT_EQ(crown.positionText, "none");
}

TEST_F(TakingTest, DroppingAndRemovingPutHeldThingsOnTheFloor) {
  Thing(300, "LAMP", "BRASS", 1);
  Thing(301, "HAT", "RED", 1000).isWearable = true;
  NounRecord& bag = Thing(302, "BAG", "OPEN", 1);
  bag.isOpen = true;
  Thing(303, "KEY", "SMALL", 302);
  Thing(304, "STONE", "GREY", 2);
  // The replies echo the typed verb words.
  EXPECT_EQ(Say("DROP", "put down", "LAMP"), "You put down the brass lamp.\n");
  EXPECT_EQ(Say("REMOVE", "take off", "HAT"), "You take off the red hat.\n");
  EXPECT_EQ(Say("DROP", "drop", "KEY"), "You don't seem to have the small key.\n");  // only directly held
  EXPECT_EQ(Say("DROP", "drop", "STONE"), "You don't seem to have the grey stone.\n");
  // A word naming nothing leaves two blanks where the adjective and name would go.
  EXPECT_EQ(Say("DROP", "drop", "7"), "You don't seem to have the  7.\n");
  // Both the dropped lamp and the removed hat are now in the hall.
  EXPECT_EQ(world().Noun(300).location, 2);
  EXPECT_EQ(world().Noun(301).location, 2);
  EXPECT_EQ(world().Noun(303).location, 302);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(TakingTest, GetAllTakesWhatLiesInTheRoomOneReplyEach) {
  // The lamp weighs 60, so the anvil (41) would bring the load to 101.
  Thing(300, "LAMP", "BRASS", 2, 60, 1);
  Noun(301, "TABLE", "OAK", 2);  // fixed: never mentioned
  NounRecord& box = Thing(302, "BOX", "OPEN", 3);
  box.isOpen = true;
  Thing(303, "KEY", "SMALL", 302);  // in a box in another room
  Thing(304, "ANVIL", "IRON", 2, 41, 1);
  Thing(305, "DOOR", "RED", 2);
  // One reply per chosen noun, here in id order 300, 304, 305. The fixed table and the key in a
  // box in room 3 are skipped.
  EXPECT_EQ(Say("GET", "get", "ALL"),
            "You are now carrying the brass lamp.\n" + kTooHeavyLoad + "anvil.\nThe doorway won't budge.\n");
  // After ALL, the command is left naming the last noun chosen, with its word and adjective.
  EXPECT_EQ(t.game().parser.command.nounId, 305);
  EXPECT_EQ(t.game().parser.command.nounWord, "DOOR");
  EXPECT_EQ(t.game().parser.currentAdjective, "RED");
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(TakingTest, AllFormsLeaveContainersContentsAndSayWhenNothingWasChosen) {
  // The box is fixed and open, holding a wearable key. Neither GET ALL nor WEAR ALL picks the key
  // out of it.
  NounRecord& box = Noun(300, "BOX", "OPEN", 2);
  box.isOpen = true;
  Thing(301, "KEY", "SMALL", 300).isWearable = true;
  struct Case {
    const char* verb;
    const char* typed;
    const char* expected;
  } cases[] = {
      {"GET", "get", "There is nothing here that can be taken!\n"},
      {"WEAR", "wear", "There is nothing here that can be worn!\n"},
      {"DROP", "drop", "You weren't carrying anything!\n"},
      {"REMOVE", "remove", "You weren't wearing anything!\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Say(c.verb, c.typed, "ALL"), c.expected) << c.verb;
}

TEST_F(TakingTest, WearAllWearsOnlyWhatLiesInTheRoom) {
  Thing(300, "HAT", "RED", 1).isWearable = true;     // carried: left in the hands
  Thing(301, "SCARF", "BLUE", 2).isWearable = true;
  Thing(302, "CLOAK", "GREEN", 2);                    // movable but not wearable: never chosen
  NounRecord& crown = Noun(303, "CROWN", "IRON", 2);  // wearable but fixed: chosen and refused
  crown.isWearable = true;
  EXPECT_EQ(Say("WEAR", "wear", "ALL"),
            "You are now wearing the blue scarf.\nSorry, but it is impossible to wear the crown.\n");
  // The carried hat is still in the hands.
  EXPECT_EQ(world().Noun(300).location, 1);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(TakingTest, DropAllAndRemoveAllDivideCarriedFromWorn) {
  Thing(300, "LAMP", "BRASS", 1);
  Thing(301, "HAT", "RED", 1000);
  Thing(302, "KEY", "SMALL", 1);
  // Drops follow id order and leave the worn hat alone.
  EXPECT_EQ(Say("DROP", "drop", "ALL"), "You drop the brass lamp.\nYou drop the small key.\n");
  EXPECT_EQ(world().Noun(301).location, 1000);
  // REMOVE ALL puts the hat on the floor, not in the hands, so the next DROP ALL finds nothing.
  EXPECT_EQ(Say("REMOVE", "remove", "ALL"), "You remove the red hat.\n");
  EXPECT_EQ(Say("DROP", "drop", "ALL"), "You weren't carrying anything!\n");
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(TakingTest, InventoryListsCarriedThenWornWithOpenContainersContents) {
  Thing(300, "LAMP", "BRASS", 1);
  Thing(301, "WANDERINGMINSTRELS", "EXTRAORDINARILY", 1);  // cut to 22 characters
  // NO_ADJ prints no adjective, only the name.
  Thing(302, "ROPE", "NO_ADJ", 1);
  NounRecord& bag = Thing(303, "BAG", "OPEN", 1);
  bag.isOpen = true;
  // The short description replaces adjective and name. It is followed by "(in the bag)" and a
  // blank, four blanks in.
  Thing(304, "KEY", "SMALL", 303).shortDescription = "a small key";
  Thing(305, "HAT", "RED", 1000);
  // The blank adjective and its separating blank add two blanks to the indent's two, so four
  // blanks come before "coin".
  Thing(306, "COIN", " ", 1);
  // Carried nouns come first, each open bag's contents right under it, then worn nouns under their
  // own heading. "extraordinarily wand" with its two-blank indent is 22 characters.
  EXPECT_EQ(Say("INVENTORY", "inventory"),
            "You are carrying the following:\n"
            "  brass lamp\n"
            "  extraordinarily wand\n"
            "  rope\n"
            "  open bag\n"
            "    a small key (in the bag) \n"
            "    coin\n"
            "You are wearing the following:\n"
            "  red hat\n");
  // Only the contents listing counts towards the paging pause.
  EXPECT_EQ(t.game().out.page.lines(), 1);
}

TEST_F(TakingTest, InventoryWithNothingCarried) {
  // With nothing carried or worn, the opening line stands alone.
  EXPECT_EQ(Say("INVENTORY", "i"), "You aren't carrying anything.\n");
  Thing(300, "HAT", "RED", 1000);
  // A worn hat adds the worn heading after that line, and does not replace it.
  EXPECT_EQ(Say("INVENTORY", "i"), "You aren't carrying anything.\nYou are wearing the following:\n  red hat\n");
}

}  // namespace
}  // namespace quelm::testing
