// The handling verbs: TURN, PUSH, PULL, PLAY and CHANGE_LOCATIONS with the special move; the
// magic word; LIGHT and EXTINGUISH; EAT and DRINK; READ and EXAMINE.

#include <gtest/gtest.h>

#include "support/description_file.h"
#include "verbs/handling.h"
#include "verbs/sentence.h"

namespace quelm::testing {
namespace {

// Noun ids run from 300 to 316, the lastNoun given to SetUpWorld. Each note lists the flags and
// place SetUp gives the noun. The tests expect the player to start in room 2, where most of these
// nouns lie.
enum : int {
  kLever = 300,   // turnable; the special key noun of room 2
  kLamp = 301,    // light source, not turnable, carried
  kButton = 302,  // pushable, with a push text
  kBell = 303,    // pushable, no text
  kRope = 304,    // pullable, no text
  kChains = 305,  // plural, pullable
  kFlute = 306,   // playable, with a play text
  kDrum = 307,    // playable, no text
  kStatue = 308,  // nothing at all
  kCrank = 309,   // turnable, with a turn text
  kApple = 310,   // edible, movable, carried
  kBerry = 311,   // edible, poisonous, movable, in the room
  kWater = 312,   // drinkable, not movable, in the room
  kBook = 313,    // readable, with a text
  kCoins = 314,   // plural, with a description
  kBag = 315,     // open, carried
  kBeans = 316,   // plural, edible, in another room
};

// Creature ids run from 500 to 505, matching lastCreature. SetUp gives each one a room, a gender
// and a temper.
enum : int { kNymph = 500, kTroll = 501, kOgre = 502, kDog = 503, kPixie = 504, kGuard = 505 };

// The room that room 2's special move leads to. SetUp marks it visited so the special-move test
// can see the move clear that flag.
constexpr int kDestination = 12;

// Builds one world around room 2. Room 2 holds most nouns and creatures, and its special move goes
// from the lever to room 12. Nouns, creatures and rooms refer to text lines in a description file
// that is opened once SetUp has added every text.
class HandlingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SetUpWorld(/*lastRoom=*/12, /*lastNoun=*/316, /*lastCreature=*/505);
    Noun(kLever, "LEVER", 2).isTurnable = true;
    Noun(kLamp, "LAMP", kCarried).isLightSource = true;
    Noun(kButton, "BUTTON", 2).isPushable = true;
    Noun(kBell, "BELL", 2).isPushable = true;
    Noun(kRope, "ROPE", 2).isPullable = true;
    Noun(kChains, "CHAINS", 2).isPullable = true;
    // The one-argument Noun returns the record already named, so a second flag is set by a second
    // call.
    Noun(kChains).isPlural = true;
    Noun(kFlute, "FLUTE", kCarried).isPlayable = true;
    Noun(kDrum, "DRUM", 2).isPlayable = true;
    Noun(kStatue, "STATUE", 2);
    Noun(kCrank, "CRANK", 2).isTurnable = true;
    Noun(kApple, "APPLE", kCarried).isEdible = true;
    Noun(kApple).isMovable = true;
    Noun(kBerry, "BERRY", 2).isEdible = true;
    Noun(kBerry).isMovable = true;
    Noun(kBerry).isPoisonous = true;
    Noun(kWater, "WATER", 2).isDrinkable = true;
    Noun(kBook, "BOOK", 2).isReadable = true;
    Noun(kCoins, "COINS", 2).isPlural = true;
    Noun(kBag, "BAG", kCarried).isOpen = true;
    Noun(kBeans, "BEANS", 3).isPlural = true;
    Noun(kBeans).isEdible = true;
    // Both counts are set by hand, not derived from locations. The eat tests check that each count
    // drops by one only when the eaten noun was counted there.
    t.world().state.carriedCount = 4;  // lamp, flute, apple, bag
    t.world().Room(2).contentsCount = 11;

    // The arguments are id, name, room, gender and hostility. In the push answers, gender 0 is
    // spoken of as "it", 1 as "her" and 2 as "him".
    Creature(kNymph, "NYMPH", 2, 1, false);
    Creature(kTroll, "TROLL", 2, 0, true);
    Creature(kOgre, "OGRE", 2, 2, true);
    Creature(kDog, "DOG", 2, 0, false);
    // The pixie and the guard both follow the player. The guard starts in room 3, so the special
    // move can show that only followers in the player's room come along.
    Creature(kPixie, "PIXIE", 2, 1, false).followsPlayer = true;
    Creature(kGuard, "GUARD", 3, 2, false).followsPlayer = true;

    // Using this key noun in room 2 with a verb whose flag it has triggers the move to
    // kDestination.
    t.world().Room(2).specialKeyNoun = kLever;
    t.world().Room(2).specialDestination = kDestination;
    t.world().Room(kDestination).visited = true;

    // Each Add returns a reference to the lines it stores. OpenFor is called after every Add so
    // the game reads all of them.
    t.world().NounTextRefs(kButton).push = texts.Add({"Somewhere a bell rings."});
    t.world().NounTextRefs(kFlute).play = texts.Add({"A sad tune fills the air."});
    t.world().NounTextRefs(kCrank).turn = texts.Add({"The crank creaks round."});
    t.world().NounTextRefs(kLever).turn = texts.Add({"The lever wobbles."});
    t.world().NounTextRefs(kBook).text = texts.Add({"Chapter one:", "It was a dark and stormy night."});
    t.world().NounTextRefs(kCoins).description = texts.Add({"Old coins, green with age."});
    t.world().CreatureTextRef(kNymph) = texts.Add({"A nymph dances in the light."});
    // The special move prints this text instead of the key noun's own turn text.
    t.world().RoomTextRefs(kDestination).special = texts.Add({"The floor gives way beneath you!"});
    texts.OpenFor(t.game());
  }

  NounRecord& Noun(int id) { return t.world().Noun(id); }
  // Gives every noun a short description of "a " plus its lowered name. READ and EXAMINE fall back
  // to it, which yields "a apple" with no article check.
  NounRecord& Noun(int id, const char* name, int location) {
    NounRecord& noun = t.world().Noun(id);
    noun.name = name;
    noun.shortDescription = "a " + LowerCase(name);
    noun.location = static_cast<ObjectId>(location);
    return noun;
  }
  CreatureRecord& Creature(int id, const char* name, int location, int gender, bool hostile) {
    CreatureRecord& creature = t.world().Creature(id);
    creature.name = name;
    creature.location = static_cast<ObjectId>(location);
    creature.gender = static_cast<std::uint8_t>(gender);
    creature.isHostile = hostile;
    return creature;
  }
  std::int16_t CurrentRoom() { return t.world().state.currentRoom; }

  TestGame t;
  DescriptionTexts texts;
};

// One sentence, verb and noun, with the full output it must print.
struct HandlingCase {
  const char* verb;
  const char* noun;
  std::string expected;
};

// Clearing the destination turns the special move off, so TURN LEVER prints the lever's own text.
// A turn, push or play text is followed by one blank line. "7" is a noun word that names nothing.
// Each verb answers a creature, a noun with its flag and a noun without it differently.
TEST_F(HandlingTest, EachVerbAnswersForThingsWithAndWithoutItsFlag) {
  t.world().Room(2).specialDestination = 0;
  const HandlingCase cases[] = {
      {"TURN", "7", "I see no 7 here.\n"},
      {"TURN", "TROLL", "I don't know how to turn the troll\n"},
      {"TURN", "CRANK", "The crank creaks round.\n\n"},
      {"TURN", "LEVER", "The lever wobbles.\n\n"},
      {"TURN", "STATUE", "You can't seem to turn the statue.\n"},
      {"PUSH", "7", "I see no 7 here.\n"},
      {"PUSH", "BUTTON", "Somewhere a bell rings.\n\n"},
      {"PUSH", "BELL", "The bell cleverly ignores your touch.\n"},
      {"PUSH", "STATUE", "The statue cleverly resists your touch.\n"},
      {"PULL", "7", "I see no 7 here.\n"},
      {"PULL", "TROLL", "Pulling the troll doesn't seem possible.\n"},
      {"PULL", "ROPE", "Pulling the rope doesn't seem to affect it any.\n"},
      {"PULL", "CHAINS", "Pulling the chains doesn't seem to affect them any.\n"},
      {"PULL", "STATUE", "Pulling on the statue doesn't seem to work.\n"},
      {"PLAY", "7", "I see no 7 here.\n"},
      {"PLAY", "NYMPH", "Playing with the nymph doesn't make much sense!\n"},
      {"PLAY", "FLUTE", "A sad tune fills the air.\n\n"},
      {"PLAY", "DRUM", "You play with the drum for a while. Nothing significant happens.\n"},
      {"PLAY", "STATUE", "You play with the statue for a while. Nothing significant happens.\n"},
      {"CHANGE_LOCATIONS", "7", "I see no 7 here.\n"},
  };
  // The streamed verb and noun label the failing case.
  for (const HandlingCase& c : cases) EXPECT_EQ(Sentence(t, c.verb, c.noun), c.expected) << c.verb << " " << c.noun;
  // None of these answers moved the player.
  EXPECT_EQ(CurrentRoom(), 2);
}

// ChangeLocations is called directly with typedVerb set, so both answers quote the word as the
// player typed it, in lower case, rather than the verb's name.
TEST_F(HandlingTest, ChangeLocationsRepeatsTheVerbAsTyped) {
  ParsedCommand& command = t.game().parser.command;
  command.nounWord = "STATUE";
  command.typedVerb = "swap";
  ChangeLocations(t.game(), "STATUE");
  EXPECT_EQ(t.TakeOutput(), "You swap the statue for a while. Nothing significant happens.\n");
  ChangeLocations(t.game(), "DOG");
  EXPECT_EQ(t.TakeOutput(), "To \"swap\" the dog doesn't make much sense!\n");
}

// ALL as the noun is refused with one shared sentence by every handling verb.
TEST_F(HandlingTest, AllIsOneThingTooMany) {
  const std::string refusal = "Not everything at once - one at a time!\n";
  for (const char* verb : {"TURN", "PUSH", "PULL", "PLAY", "CHANGE_LOCATIONS"}) {
    EXPECT_EQ(Sentence(t, verb, "ALL"), refusal) << verb;
  }
  // TURN, PUSH and PULL look at the object too; PLAY does not.
  for (const char* verb : {"TURN", "PUSH", "PULL"}) {
    // For these three verbs the refusal comes even though the noun itself is a valid statue.
    EXPECT_EQ(Sentence(t, verb, "STATUE", "WITH", "ALL"), refusal) << verb;
  }
  // PLAY does not check the object, so the drum gets its usual answer.
  EXPECT_EQ(Sentence(t, "PLAY", "DRUM", "WITH", "ALL"),
            "You play with the drum for a while. Nothing significant happens.\n");
}

// When the noun word names nothing, PLAY and CHANGE_LOCATIONS try the object after WITH instead.
// The beans lie in room 3, so that fallback still reports them absent. TURN does not fall back and
// answers about the 7.
TEST_F(HandlingTest, PlayAndChangeLocationsTakeTheObjectWhenTheNounNamesNothing) {
  EXPECT_EQ(Sentence(t, "PLAY", "7", "WITH", "FLUTE"), "A sad tune fills the air.\n\n");
  EXPECT_EQ(Sentence(t, "PLAY", "7", "WITH", "BEANS"), "I see no beans here.\n");
  EXPECT_EQ(Sentence(t, "CHANGE_LOCATIONS", "7", "WITH", "STATUE"),
            "You change_locations the statue for a while. Nothing significant happens.\n");
  EXPECT_EQ(Sentence(t, "TURN", "7", "WITH", "CRANK"), "I see no 7 here.\n");
}

// A creature answers by gender and temper. Gender 0 gets the animal answers (snaps or a pat), and
// the other genders get the person answers. Hostility picks between the two of each kind.
TEST_F(HandlingTest, PushingACreatureByItsGenderAndTemper) {
  const HandlingCase cases[] = {
      {"PUSH", "TROLL", "The troll growls and snaps at your hand as you reach toward it.\n"},
      {"PUSH", "DOG", "The dog makes a pleasant sound as you pat it gently on the head.\n"},
      {"PUSH", "OGRE", "The ogre scowls and pushes your hand away as you reach toward him.\n"},
      {"PUSH", "NYMPH", "The nymph smiles as your hand touches her.\n"},
  };
  for (const HandlingCase& c : cases) EXPECT_EQ(Sentence(t, c.verb, c.noun), c.expected) << c.noun;
  // Made hostile, the nymph keeps "her" but takes the scowling answer.
  t.world().Creature(kNymph).isHostile = true;
  EXPECT_EQ(Sentence(t, "PUSH", "NYMPH"), "The nymph scowls and pushes your hand away as you reach toward her.\n");
  t.world().Creature(kDog).gender = 7;  // no gender of the tables: a thing
  // Gender 7 is answered like gender 0.
  EXPECT_EQ(Sentence(t, "PUSH", "DOG"), "The dog makes a pleasant sound as you pat it gently on the head.\n");
}

// With the destination set, turning the lever prints the destination's special text, moves the
// player and clears the destination's visited flag. Only followers standing in room 2 are moved
// along.
TEST_F(HandlingTest, TheSpecialMoveShowsTheTextTakesTheFollowersAndForgetsTheVisit) {
  EXPECT_EQ(Sentence(t, "TURN", "LEVER"), "The floor gives way beneath you!\n");
  EXPECT_EQ(CurrentRoom(), kDestination);
  EXPECT_FALSE(t.world().Room(kDestination).visited);
  EXPECT_EQ(t.world().Creature(kPixie).location, kDestination);  // follows, and was here
  EXPECT_EQ(t.world().Creature(kGuard).location, 3);             // follows, but elsewhere
  EXPECT_EQ(t.world().Creature(kNymph).location, 2);             // stays
  // The key noun itself stays behind in room 2.
  EXPECT_EQ(Noun(kLever).location, 2);
}

TEST_F(HandlingTest, TheKeyNounMovesWhenCarriedOrHereButNotWorn) {
  struct Place {
    int location;
    bool moves;
  };
  // kBag means inside the carried open bag, which still counts as at hand. Worn and room 3 do not
  // trigger the move.
  const Place places[] = {{2, true}, {kCarried, true}, {kBag, true}, {kWorn, false}, {3, false}};
  for (const Place& p : places) {
    // Reset each pass, because a successful move leaves the player in room 12.
    t.world().state.currentRoom = 2;
    Noun(kLever).location = static_cast<ObjectId>(p.location);
    const std::string out = Sentence(t, "TURN", "LEVER");
    if (p.moves) {
      EXPECT_EQ(out, "The floor gives way beneath you!\n") << p.location;
      EXPECT_EQ(CurrentRoom(), kDestination) << p.location;
    } else {
      // A worn lever is still found by TURN and prints its turn text, but it does not trigger the
      // move. In room 3 the lever is not seen at all.
      EXPECT_EQ(out, p.location == kWorn ? "The lever wobbles.\n\n" : "I see no lever here.\n") << p.location;
      EXPECT_EQ(CurrentRoom(), 2) << p.location;
    }
  }
  // Worn, and without a turn text.
  t.world().state.currentRoom = 2;
  Noun(kLever).location = kWorn;
  // An empty reference removes the turn text, leaving the generic answer for a turnable noun.
  t.world().NounTextRefs(kLever).turn = DescriptionRef{};
  EXPECT_EQ(Sentence(t, "TURN", "LEVER"), "Turning the lever doesn't seem to accomplish anything.\n");
}

// PUSH and PLAY on the lever, which has neither flag, give their usual answers and do not move the
// player. CHANGE_LOCATIONS moves without needing any flag.
TEST_F(HandlingTest, TheSpecialMoveWantsTheVerbsFlagExceptForChangeLocations) {
  EXPECT_EQ(Sentence(t, "PUSH", "LEVER"), "The lever cleverly resists your touch.\n");
  EXPECT_EQ(Sentence(t, "PLAY", "LEVER"), "You play with the lever for a while. Nothing significant happens.\n");
  EXPECT_EQ(CurrentRoom(), 2);
  t.world().RoomTextRefs(kDestination).special = DescriptionRef{5, 0};  // no lines: no text
  // With a special text of no lines, the move prints nothing at all.
  EXPECT_EQ(Sentence(t, "CHANGE_LOCATIONS", "LEVER"), "");
  EXPECT_EQ(CurrentRoom(), kDestination);
}

// Each flag verb triggers the move when the key noun has that verb's flag: bell pushable, rope
// pullable, drum playable. None of them has a text of its own.
TEST_F(HandlingTest, EachFlagVerbTakesTheSpecialMoveWithItsKeyNoun) {
  const std::pair<const char*, int> verbs[] = {{"PUSH", kBell}, {"PULL", kRope}, {"PLAY", kDrum}};
  for (auto [verb, key] : verbs) {
    t.world().state.currentRoom = 2;
    // Room 2's key noun is swapped to the noun under test before the verb is tried.
    t.world().Room(2).specialKeyNoun = static_cast<std::int16_t>(key);
    EXPECT_EQ(Sentence(t, verb, Noun(key).name.view()), "The floor gives way beneath you!\n") << verb;
    EXPECT_EQ(CurrentRoom(), kDestination) << verb;
  }
}

// SayMagicWord trims and upper-cases typedVerb in place and quotes it in the refusal. It moves the
// player only in a room whose key noun is 0 and which has a destination.
TEST_F(HandlingTest, TheMagicWordMovesOnlyWhereTheRoomHasNoKeyNoun) {
  ParsedCommand& command = t.game().parser.command;
  command.typedVerb = " xyzzy ";
  SayMagicWord(t.game());
  EXPECT_EQ(t.TakeOutput(), "\"XYZZY\" is a great word, but it doesn't seems to have any effect here.\n");
  EXPECT_EQ(command.typedVerb, "XYZZY");
  EXPECT_EQ(CurrentRoom(), 2);

  // With no key noun, the magic word takes the same special move, followers included.
  t.world().Room(2).specialKeyNoun = 0;
  command.typedVerb = "plugh";
  SayMagicWord(t.game());
  EXPECT_EQ(t.TakeOutput(), "The floor gives way beneath you!\n");
  EXPECT_EQ(CurrentRoom(), kDestination);
  EXPECT_EQ(t.world().Creature(kPixie).location, kDestination);

  command.typedVerb = "plugh";  // room 12 has no destination
  SayMagicWord(t.game());
  EXPECT_EQ(t.TakeOutput(), "\"PLUGH\" is a great word, but it doesn't seems to have any effect here.\n");
}

TEST_F(HandlingTest, TurningALightSourceOnAndOffAndTheVerbsOwnWords) {
  // A light requirement of 1 leaves room 2 dark until the lamp is on.
  t.world().Room(2).lightRequirement = 1;
  // TURN with ON and the lamp as object switches it on. Plain TURN then switches it off, and LIGHT
  // and EXTINGUISH answer with "lit" and "extinguished".
  EXPECT_EQ(Sentence(t, "TURN", "LAMP", "ON", "LAMP"), "The lamp is now on!\n");
  EXPECT_TRUE(t.world().RoomIsLit());
  const HandlingCase cases[] = {
      {"LIGHT", "LAMP", "The lamp is already lit!\n"},
      {"TURN", "LAMP", "The lamp is now off!\n"},
      {"TURN", "LAMP", "The lamp is not even on!\n"},
      {"EXTINGUISH", "LAMP", "The lamp is not even lit!\n"},
      {"LIGHT", "LAMP", "The lamp is now lit!\n"},
      {"EXTINGUISH", "LAMP", "The lamp is now extinguished!\n"},
      {"LIGHT", "STATUE", "Sorry, I don't know how to do that with the statue\n"},
      {"EXTINGUISH", "NYMPH", "Sorry, I don't know how to do that with the nymph\n"},
      {"LIGHT", "7", "Sorry, I don't know how to do that with the 7\n"},
  };
  for (const HandlingCase& c : cases) EXPECT_EQ(Sentence(t, c.verb, c.noun), c.expected) << c.verb << " " << c.noun;
  EXPECT_FALSE(t.world().RoomIsLit());
  // A plural light source takes "are" in both on and off answers.
  Noun(kLamp).isPlural = true;
  EXPECT_EQ(Sentence(t, "TURN", "LAMP", "ON", "LAMP"), "The lamp are now on!\n");
  EXPECT_EQ(Sentence(t, "TURN", "LAMP", "OFF", "LAMP"), "The lamp are now off!\n");
  // A light source that turns has its own answer to TURN.
  Noun(kLamp).isTurnable = true;
  EXPECT_EQ(Sentence(t, "TURN", "LAMP", "ON", "LAMP"), "Turning the lamp doesn't seem to accomplish anything.\n");
  // The turnable answer comes first, so the lamp stays off.
  EXPECT_FALSE(Noun(kLamp).isOn);
}

// Shared tail of every successful eat or drink answer.
const std::string kSwallow = " slides down your throat, and your stomach quickly is full.\n";

TEST_F(HandlingTest, EatingAMovableNounUsesItUpAndKeepsTheCounts) {
  // The apple sits inside the carried bag. Eating it empties the bag and leaves carriedCount
  // alone, because the bag is still carried. Eaten nouns go to location 0.
  Noun(kApple).location = kBag;
  Noun(kBag).contentsCount = 1;
  t.world().state.carriedCount = 3;
  EXPECT_EQ(Sentence(t, "EAT", "APPLE"), "The apple" + kSwallow);
  EXPECT_EQ(Noun(kApple).location, 0);
  EXPECT_EQ(Noun(kBag).contentsCount, 0);
  EXPECT_EQ(t.world().state.carriedCount, 3);

  Noun(kWater).location = kCarried;  // drinkable, but not movable: it stays
  t.world().state.carriedCount = 4;
  EXPECT_EQ(Sentence(t, "DRINK", "WATER"), "The water" + kSwallow);
  EXPECT_EQ(Noun(kWater).location, kCarried);
  // The water is not movable, so the count is unchanged too.
  EXPECT_EQ(t.world().state.carriedCount, 4);
  EXPECT_FALSE(t.world().state.playerDead);
}

// Eaten straight from the player's hands, carriedCount drops from 4 to 3.
TEST_F(HandlingTest, EatingACarriedNounLowersTheCarriedCount) {
  EXPECT_EQ(Sentence(t, "EAT", "APPLE"), "The apple" + kSwallow);
  EXPECT_EQ(Noun(kApple).location, 0);
  EXPECT_EQ(t.world().state.carriedCount, 3);
}

// A poisonous noun prints the swallow line, then the death text, and sets playerDead. It is still
// removed from room 2, whose count drops from 11 to 10.
TEST_F(HandlingTest, APoisonousMealKillsThePlayer) {
  EXPECT_EQ(Sentence(t, "EAT", "BERRY"),
            "The berry" + kSwallow +
                "After only a moment, you begin to sense a bitter taste,\n"
                "and your vision blurs. In only seconds, you slip to your\n"
                "knees and your throat closes. You gasp unsuccessfully\n"
                "for air.\n");
  EXPECT_TRUE(t.world().state.playerDead);
  EXPECT_EQ(Noun(kBerry).location, 0);
  EXPECT_EQ(t.world().Room(2).contentsCount, 10);
}

// Creatures and nouns of the wrong kind are refused as not food. The beans, which are edible but
// in room 3, and the word 7 get the not-here answers.
TEST_F(HandlingTest, EatAndDrinkRefuseWhatIsNotFoodOrNotHere) {
  const HandlingCase cases[] = {
      {"EAT", "TROLL", "Eat the troll?  You must be kidding!\n"},
      {"EAT", "WATER", "Eat the water?  You must be kidding!\n"},
      {"DRINK", "STATUE", "You must be joking about drinking the statue!\n"},
      {"DRINK", "DOG", "You must be joking about drinking the dog!\n"},
      {"EAT", "BEANS", "The beans are not here to eat!\n"},
      {"EAT", "7", "The 7 is not here to eat!\n"},
      {"DRINK", "7", "The 7 is not here to drink.\n"},
      {"DRINK", "BEANS", "The beans is not here to drink.\n"},
  };
  for (const HandlingCase& c : cases) EXPECT_EQ(Sentence(t, c.verb, c.noun), c.expected) << c.verb << " " << c.noun;
}

// EAT ALL eats every present edible noun in id order, carried or in the room, so the apple comes
// before the berry. The poison is cleared so that both go down. The beans in room 3 are skipped.
TEST_F(HandlingTest, EatAndDrinkAllTakeEveryPresentNounInTurn) {
  Noun(kBerry).isPoisonous = false;
  EXPECT_EQ(Sentence(t, "EAT", "ALL"), "The apple" + kSwallow + "The berry" + kSwallow);
  EXPECT_EQ(Sentence(t, "EAT", "ALL"), "There's nothing here to eat!\n");
  EXPECT_EQ(Sentence(t, "DRINK", "ALL"), "The water" + kSwallow);
  EXPECT_EQ(Sentence(t, "DRINK", "ALL"), "The water" + kSwallow);  // not movable: still there
  // Once the water is out of the room, nothing is left to drink.
  Noun(kWater).location = 3;
  EXPECT_EQ(Sentence(t, "DRINK", "ALL"), "There's nothing here to drink!\n");
}

// With the berry moved away, only the noun named ALL is edible here. It is eaten once, and the
// second EAT ALL finds nothing.
TEST_F(HandlingTest, ANounNamedAllIsEatenOnce) {
  Noun(kApple).name = "ALL";
  Noun(kBerry).location = 3;
  EXPECT_EQ(Sentence(t, "EAT", "ALL"), "The all" + kSwallow);
  EXPECT_EQ(Sentence(t, "EAT", "ALL"), "There's nothing here to eat!\n");
}

// READ prints a readable noun's lines without a trailing blank line. Otherwise it says it will
// describe the thing and prints the noun's description, its short description or the creature's
// text. Plural nouns take "them".
TEST_F(HandlingTest, ReadShowsTheTextOrDescribesTheThing) {
  const HandlingCase cases[] = {
      {"READ", "ALL", "Not everything at once - one at a time!\n"},
      {"READ", "BOOK", "Chapter one:\nIt was a dark and stormy night.\n"},
      {"READ", "COINS", "It is somewhat difficult to read the coins...let me try to describe them.\n"
                        "Old coins, green with age.\n"},
      {"READ", "STATUE", "It is somewhat difficult to read the statue...let me try to describe it.\na statue\n"},
      {"READ", "NYMPH", "It is somewhat difficult to read the nymph...let me try to describe it.\n"
                        "A nymph dances in the light.\n"},
      {"READ", "BEANS", "The beans are not here -- which makes them difficult to read!\n"},
      {"READ", "7", "The 7 is not here -- which makes it difficult to read!\n"},
  };
  for (const HandlingCase& c : cases) EXPECT_EQ(Sentence(t, c.verb, c.noun), c.expected) << c.noun;
}

// Without a door noun, DOOR is answered from the room's hasDoor flag. DOORS is treated as an
// unknown noun. A creature in another room "isn't here".
TEST_F(HandlingTest, ExamineDescribesDoorsNounsAndCreatures) {
  const HandlingCase cases[] = {
      {"EXAMINE", "ALL", "Not everything at once! Pick one thing at a time!\n"},
      {"EXAMINE", "DOOR", "The doors here all look pretty much like doors.\n"},
      {"EXAMINE", "DOORS", "I see no doors here.\n"},
      {"EXAMINE", "COINS", "Old coins, green with age.\n"},
      {"EXAMINE", "APPLE", "a apple\n"},
      {"EXAMINE", "BEANS", "I see no beans here.\n"},
      {"EXAMINE", "7", "I see no 7 here.\n"},
      {"EXAMINE", "NYMPH", "A nymph dances in the light.\n"},
      {"EXAMINE", "GUARD", "The guard isn't here.\n"},
  };
  for (const HandlingCase& c : cases) EXPECT_EQ(Sentence(t, c.verb, c.noun), c.expected) << c.noun;
  t.world().Room(2).hasDoor = true;
  EXPECT_EQ(Sentence(t, "EXAMINE", "DOOR"), "It looks like a solid, locked door.\n");
  // A noun named DOOR in the room is examined like any other.
  Noun(kStatue).name = "DOOR";
  // The door noun's short description wins over the room's door answer.
  EXPECT_EQ(Sentence(t, "EXAMINE", "DOOR"), "a statue\n");
}

}  // namespace
}  // namespace quelm::testing
