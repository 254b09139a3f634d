// PUT into containers and beside things, and THROW at things and creatures.

#include <gtest/gtest.h>

#include "verbs/things_world.h"

namespace quelm::testing {
namespace {


// The hall (2) holds an oak table, an open box (size 6) and a closed chest; the player carries a
// brass lamp and a gold coin (size 5) and wears a red hat; a troll stands in the hall.
class PuttingTest : public ThingsWorld {
 protected:
  // Sizes set here drive the fit cases below. The open box has size 6, so the coin (size 5) goes
  // in and the lamp (size 10) is refused. Thing's last two numbers are weight then size. Location
  // 1 is the hands, 1000 the worn things and 2 the hall.
  void SetUp() override {
    ThingsWorld::SetUp();
    Noun(300, "TABLE", "OAK", 2).size = 50;
    Thing(301, "BOX", "WOODEN", 2, 5, 6).isOpen = true;
    NounRecord& chest = Noun(302, "CHEST", "IRON", 2);
    chest.size = 50;
    // The chest is openable but not open, so PUT IN replies "The chest isn't open!". The safe in
    // ContainerRefusalsInTheirOrder can never open and gets the "impossible" reply instead.
    chest.isOpenable = true;
    Thing(303, "LAMP", "BRASS", 1, 5, 10);
    Thing(304, "COIN", "GOLD", 1, 1, 5);
    Thing(305, "HAT", "RED", 1000);
    // The hostile troll in the hall serves as a refused PUT noun and target, and as the THROW
    // target.
    Creature(500, "TROLL", 2, /*hostile=*/true);
  }
  // Reads the record straight from the world, so a test sees the fields a verb has just changed
  // and can alter them between sentences.
  NounRecord& N(int id) { return world().Noun(id); }
};

TEST_F(PuttingTest, RefusalsBeforeThePreposition) {
  // The gloves are in room 3, away from the player, and plural, so the refusal reads "there are no
  // gloves".
  Noun(306, "GLOVES", "WOOL", 3).isPlural = true;
  struct Case {
    const char* noun;
    const char* object;
    const char* expected;
  } cases[] = {
      {"ALL", "BOX", kOneAtATime},
      {"LAMP", "ALL", kOneAtATime},
      {"GLOVES", "BOX", "Sorry, but there are no gloves here.\n"},
      {"7", "BOX", "Sorry, but there is no 7 here.\n"},
      {"TABLE", "BOX", "Sorry, but it is impossible to move the table.\n"},
  };
  // Each case is one PUT sentence; the noun is streamed on failure to show which case broke.
  for (const Case& c : cases) EXPECT_EQ(Say("PUT", "put", c.noun, "IN", c.object), c.expected) << c.noun;
  // This checks only the last sentence, the table refusal, which comes from the verb and not from
  // the parser.
  EXPECT_FALSE(t.game().parser.command.parseError);
}

TEST_F(PuttingTest, APrepositionOutsideBothListsIsAParseError) {
  // OVER, TO and AT are neither container nor placement prepositions for PUT. The parser rejects
  // the sentence itself and repeats the typed verb and the noun.
  for (const char* preposition : {"OVER", "TO", "AT"}) {
    EXPECT_EQ(Say("PUT", "place", "LAMP", preposition, "TABLE"),
              "Sorry, I don't understand what you mean.\nYou need to \"place\" the \"lamp\" some place.\n")
        << preposition;
    EXPECT_TRUE(t.game().parser.command.parseError);
  }
  // A parse error stops the verb, so the lamp is still in the hands.
  EXPECT_EQ(N(303).location, 1);
}

TEST_F(PuttingTest, ContainerRefusalsInTheirOrder) {
  Noun(306, "SAFE", "STEEL", 2);  // closed for good
  // The casket is open but in room 3, so it is reported absent before anything about openness
  // matters.
  Noun(307, "CASKET", "SILVER", 3).isOpen = true;
  struct Case {
    const char* noun;
    const char* preposition;
    const char* object;
    const char* expected;
  } cases[] = {
      {"BOX", "INTO", "BOX", "Sorry, but it is impossible to place the box into itself!\n"},
      {"COIN", "IN", "CASKET", "Sorry, but there is no casket here.\n"},
      {"COIN", "IN", "7", "Sorry, but there is no 7 here.\n"},
      {"COIN", "INSIDE", "TROLL", "Sorry, but the troll won't let you.\n"},
      {"TROLL", "IN", "BOX", "Sorry, but the troll won't let you.\n"},
      {"COIN", "IN", "CHEST", "The chest isn't open!\n"},
      // The verb table's word, not the one typed.
      {"COIN", "IN", "SAFE", "It is impossible to put the coin in the safe.\n"},
      {"LAMP", "IN", "BOX", "The lamp won't fit in the box!\n"},
  };
  // The cases share one world and none of them moves a noun, which the count check after the loop
  // bears out.
  for (const Case& c : cases) {
    EXPECT_EQ(Say("PUT", "place", c.noun, c.preposition, c.object), c.expected) << c.noun << " " << c.object;
  }
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(PuttingTest, OnlyTheOneNounIsMeasuredAgainstTheContainer) {
  Thing(306, "PEBBLE", "GREY", 301, 1, 5);  // the box already holds something as big
  // The box has size 6. A coin of size 6 is refused, yet one of size 5 goes in although the pebble
  // already takes 5. So only the coin is compared, and it must be smaller than the box.
  N(304).size = 6;
  EXPECT_EQ(Say("PUT", "put", "COIN", "IN", "BOX"), "The coin won't fit in the box!\n");
  N(304).size = 5;
  // A marker value, to show that putting a noun into a container leaves its placement text as it
  // was.
  N(304).positionText = "odd";
  EXPECT_EQ(Say("PUT", "put", "COIN", "IN", "BOX"), "You have put the coin in the box.\n");
  EXPECT_EQ(N(304).location, 301);
  EXPECT_EQ(N(304).positionText, "odd");  // left as it was
  // The box now holds the pebble and the coin.
  EXPECT_EQ(N(301).contentsCount, 2);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(PuttingTest, AContainerNeverGoesIntoWhatItHolds) {
  NounRecord& box = N(301);
  box.size = 10;
  Thing(306, "BAG", "HUGE", 301, 1, 40).isOpen = true;  // bigger than the box that holds it
  // By size alone the box (10) would go into the bag (40). Yet the reply is the won't-fit text,
  // because the bag lies inside the box.
  EXPECT_EQ(Say("PUT", "put", "BOX", "IN", "BAG"), "The box won't fit in the bag!\n");
  EXPECT_EQ(box.location, 2);
  EXPECT_EQ(N(306).location, 301);
}

TEST_F(PuttingTest, PlacementRefusalsInTheirOrder) {
  // One target is carried and one is in another room, so placement targets must lie in the room
  // itself.
  Thing(306, "SWORD", "SHARP", 1);
  Thing(307, "VASE", "BLUE", 3);
  struct Case {
    const char* noun;
    const char* preposition;
    const char* object;
    const char* expected;
  } cases[] = {
      {"LAMP", "ON", "LAMP", "Sorry, but it is impossible to put the lamp on itself!\n"},
      {"LAMP", "ON", "SWORD", "You are carrying the sword.\n"},
      {"LAMP", "UNDER", "HAT", "You are wearing the hat.\n"},
      {"LAMP", "BESIDE", "VASE", "There is no vase here!\n"},
      {"LAMP", "NEAR", "VASE", "There is no vase here!\n"},
      {"LAMP", "BY", "TROLL", "Sorry, but the troll won't let you.\n"},
      {"TROLL", "BEHIND", "TABLE", "Sorry, but the troll won't let you.\n"},
  };
  // The typed verb "put" shows in the itself reply. Carried and worn targets get a reply saying
  // where they are, not "no ... here".
  for (const Case& c : cases) {
    EXPECT_EQ(Say("PUT", "put", c.noun, c.preposition, c.object), c.expected) << c.noun << " " << c.object;
  }
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(PuttingTest, PlacingBesideAThingInTheRoomIsRememberedUntilEitherIsTaken) {
  // The table is made movable only so the GET below can lift it.
  N(300).isMovable = true;
  // Placement keeps the lamp in the room and records three things: the text, the table's id and
  // the table's flag.
  EXPECT_EQ(Say("PUT", "put", "LAMP", "ON", "TABLE"), "The lamp is now on the table.\n");
  EXPECT_EQ(N(303).location, 2);
  EXPECT_EQ(N(303).positionText, "on the table");
  EXPECT_EQ(N(303).placedRelativeTo, 300);
  EXPECT_TRUE(N(300).hasPlacedThings);
  EXPECT_TRUE(CountsAreTrue());

  // Taking the table frees the lamp: its text goes back to "none", its id to 0, and the table's
  // flag is cleared.
  EXPECT_EQ(Say("GET", "get", "TABLE"), "You are now carrying the oak table.\n");
  EXPECT_EQ(N(303).positionText, "none");
  EXPECT_EQ(N(303).placedRelativeTo, 0);
  EXPECT_FALSE(N(300).hasPlacedThings);
}

TEST_F(PuttingTest, APlacementTextIsCutToTwentyTwoCharacters) {
  Noun(306, "CANDELABRA", "TALL", 2);
  // Plural makes the verb read "are" while the name stays "coin".
  N(304).isPlural = true;
  EXPECT_EQ(Say("PUT", "put", "COIN", "BEHIND", "CANDELABRA"), "The coin are now behind the candelabra.\n");
  // "behind the candelabra" is 21 characters and is kept whole.
  EXPECT_EQ(N(304).positionText, "behind the candelabra");
  Noun(307, "CANDLESTICKS", "OLD", 2);
  EXPECT_EQ(Say("PUT", "put", "LAMP", "BEHIND", "CANDLESTICKS"), "The lamp is now behind the candlesticks.\n");
  // "behind the candlesticks" is 23 characters, so the stored text is cut at 22 and loses its last
  // letter. The reply still shows the full name.
  EXPECT_EQ(N(303).positionText, "behind the candlestick");
}

TEST_F(PuttingTest, PlacingBesideAThingInAnOpenContainerPutsItInTheContainer) {
  NounRecord& cabinet = Noun(306, "CABINET", "GLASS", 2);
  cabinet.isOpen = true;
  // With the lamp at size 10 and the vase at 9 inside it, a cabinet of size 19 refuses the lamp
  // and one of size 20 takes it.
  cabinet.size = 19;
  Thing(307, "VASE", "BLUE", 306, 1, 9);
  EXPECT_EQ(Say("PUT", "put", "LAMP", "ON", "VASE"), "The lamp won't fit in the cabinet on the vase.\n");
  cabinet.size = 20;
  // ON a thing inside an open container puts the lamp into that container. Its location becomes
  // the cabinet, its placement text stays "none", and the vase gets no placed-things flag.
  EXPECT_EQ(Say("PUT", "put", "LAMP", "ON", "VASE"), "The lamp is now in the cabinet on the vase.\n");
  EXPECT_EQ(N(303).location, 306);
  EXPECT_EQ(N(303).positionText, "none");
  EXPECT_FALSE(N(307).hasPlacedThings);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(PuttingTest, NothingIsPlacedIntoItselfThroughItsOwnContents) {
  NounRecord& crate = Thing(306, "CRATE", "BIG", 2, 1, 1);  // open, tiny, yet holding a vase
  crate.isOpen = true;
  // The vase is given a negative size, so the crate's size and its content's cannot be what
  // refuses it.
  Thing(307, "VASE", "BLUE", 306, 1, -5);
  // Here the crate would end up inside itself. The reply uses the won't-fit wording, naming the
  // crate twice, and the crate stays in the hall.
  EXPECT_EQ(Say("PUT", "put", "CRATE", "ON", "VASE"), "The crate won't fit in the crate on the vase.\n");
  EXPECT_EQ(crate.location, 2);
}

// Throwing.

TEST_F(PuttingTest, ThrowingWithoutATargetDropsAndAnOddPrepositionIsNotUnderstood) {
  // ALL is refused in either slot, as it is for PUT.
  EXPECT_EQ(Say("THROW", "throw", "ALL", "AT", "TROLL"), kOneAtATime);
  EXPECT_EQ(Say("THROW", "throw", "LAMP", "AT", "ALL"), kOneAtATime);
  // The expected reply starts with a blank; OVER is not a THROW preposition.
  EXPECT_EQ(Say("THROW", "throw", "LAMP", "OVER", "TABLE"), " I don't understand what you mean.\n");
  // With no target the lamp simply falls in the hall.
  EXPECT_EQ(Say("THROW", "throw", "LAMP"), "You throw the brass lamp.\n");
  EXPECT_EQ(N(303).location, 2);
  // This checks the last sentence, which was understood.
  EXPECT_FALSE(t.game().parser.command.parseError);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(PuttingTest, ThrowingAtThingsRefusals) {
  // The ball lies in the hall, not held, and the jug is in room 3.
  Thing(306, "BALL", "RED", 2);
  Thing(307, "JUG", "CLAY", 3);
  struct Case {
    const char* noun;
    const char* object;
    const char* expected;
  } cases[] = {
      {"LAMP", "LAMP", "Sorry, but it is impossible to cast the lamp into itself!\n"},
      {"BALL", "TABLE", "You don't have the ball.\n"},
      {"TABLE", "CHEST", "You don't have the table.\n"},
      {"LAMP", "COIN", "There is no coin here.\n"},  // carried targets are refused this way
      {"LAMP", "HAT", "There is no hat here.\n"},
      {"LAMP", "JUG", "There is no jug here.\n"},
  };
  // THROW first refuses a thrown noun that is not in the hands. Then the target must lie in the
  // room, so carried, worn and distant targets all get "There is no ... here".
  for (const Case& c : cases) EXPECT_EQ(Say("THROW", "cast", c.noun, "INTO", c.object), c.expected) << c.noun;
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(PuttingTest, ThrowingAThingLandsBesideAClosedTargetOrInsideAnOpenOne) {
  NounRecord& cabinet = Noun(306, "CABINET", "GLASS", 2);
  cabinet.isOpen = true;
  Noun(307, "URN", "STONE", 306);  // closed, in the open cabinet
  N(303).positionText = "odd";
  // For a closed target the lamp lands next to it, in the hall.
  EXPECT_EQ(Say("THROW", "throw", "LAMP", "AT", "CHEST"),
            "The lamp soars through the air toward the chest, and lands\nwith a \"thud\" next to it.\n");
  EXPECT_EQ(N(303).location, 2);
  EXPECT_EQ(Say("THROW", "throw", "COIN", "ACROSS", "URN"),
            "The coin soars through the air toward the urn, and lands\nwith a \"thud\" next to it.\n");
  // "Next to" the urn means in the urn's holder, the open cabinet, not in the hall.
  EXPECT_EQ(N(304).location, 306);
  // Into an open container, however big the thing.
  Thing(308, "ANVIL", "IRON", 1, 50, 90);
  // The box has size 6 and the anvil size 90. TO works for THROW, though PUT treats it as a parse
  // error.
  EXPECT_EQ(Say("THROW", "throw", "ANVIL", "TO", "BOX"),
            "The anvil soars through the air toward the box, and lands\nin it with a \"thunk.\"\n");
  EXPECT_EQ(N(308).location, 301);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(PuttingTest, ThrownLiquidsSoakTheTargetAndVanish) {
  NounRecord& water = Thing(306, "WATER", "COLD", 1);
  // The drinkable flag marks a noun as a liquid.
  water.isDrinkable = true;
  NounRecord& wine = Thing(307, "WINE", "RED", 1);
  wine.isDrinkable = true;
  Noun(308, "PLANKS", "OLD", 2).isPlural = true;
  // The plural planks make the reply say "them". A throw into the open box reads "into and around
  // it".
  EXPECT_EQ(Say("THROW", "throw", "WATER", "AT", "PLANKS"),
            "The water soars through the air toward the planks, and splashes\n"
            "against them. For a moment, everything is soaked with water,\n"
            "but the liquid quickly evaporates.\n");
  EXPECT_EQ(Say("THROW", "throw", "WINE", "IN", "BOX"),
            "The wine soars through the air toward the box, and sloshes\n"
            "into and around it. For a moment, everything is soaked with wine,\n"
            "but the liquid quickly evaporates.\n");
  // Both liquids leave the world: their location is 0.
  EXPECT_EQ(water.location, 0);
  EXPECT_EQ(wine.location, 0);
  EXPECT_TRUE(CountsAreTrue());
}

TEST_F(PuttingTest, ThrowingAtCreaturesRefusals) {
  // The giant is in room 3, so it is not here to throw at.
  Creature(501, "GIANT", 3, true);
  EXPECT_EQ(Say("THROW", "throw", "TABLE", "AT", "TROLL"), "You don't have the table.\n");
  EXPECT_EQ(Say("THROW", "throw", "LAMP", "AT", "GIANT"), "Sorry, but there is no giant here to throw at.\n");
  // Both refusals leave the lamp carried.
  EXPECT_EQ(N(303).location, 1);
}

TEST_F(PuttingTest, ThrowingAtCreaturesEveryCase) {
  // The two openings differ only in the thrown noun; each case's expected text builds on one of
  // them.
  const std::string hit = "The lamp soars through the air toward the troll.\nIt's a direct hit!\n";
  const std::string splash = "The water soars through the air toward the troll.\nIt's a direct hit!\n";
  struct Case {
    const char* why;
    bool hostile;
    bool liquid;
    bool killing;
    // As the expected texts show, gender 0 reads "it", 1 "she" and 2 "he".
    int gender;
    std::string expected;
    // Only the hostile cases where the troll survives count an attack.
    int timesAttacked;
    bool creatureGone;
    // This is where the thrown noun ends up: 2 is the hall and 0 is gone. Only the two non-killing
    // liquid cases end at 0.
    ObjectId thrownTo;
  } cases[] = {
      {"hostile, killing", true, false, true, 2,
       hit + "The troll screams angrily and writhes in agony as\nhe fades away in a cloud of green smoke.\n", 0, true,
       2},
      {"hostile, killing liquid", true, true, true, 0,
       splash + "The troll screeches angrily and writhes in agony as\nit fades away in a cloud of green smoke.\n", 0,
       true, 2},
      {"hostile", true, false, false, 1,
       hit + "Unfortunately, the lamp merely bounces off the troll's head,\nand appears to make her quite angry.\n", 1,
       false, 2},
      {"hostile, liquid", true, true, false, 2,
       splash + "The water splashes against the troll soaking him and\nclearly angering him. Although the water "
                "evaporates quickly,\nthe troll doesn't seem to like you.\n",
       1, false, 0},
      {"peaceful, killing", false, false, true, 1,
       hit + "The troll screams and gives you a puzzled look, as if\nshe couldn't understand why you would want to "
             "hurt her.\nShe writhes in agony and fades away in a cloud of white smoke,\nbut never seems even a bit "
             "angry; only confused, upset, and perhaps betrayed.\n",
       0, true, 2},
      {"peaceful", false, false, false, 0,
       hit + "The troll screeches and gives you a puzzled look,\nclearly confused by your actions. It retreats a\n"
             "few inches, watching you more carefully than before, but\nstill doesn't seem hostile.\n",
       0, false, 2},
      {"peaceful, liquid", false, true, false, 0,
       "The water soars through the air and splashes onto the troll.\nThe troll shakes off the water, which "
       "evaporates quickly.\nThe troll seems quite puzzled by your actions, but still doesn't\nseem hostile.\n",
       0, false, 0},
  };
  for (const Case& c : cases) {
    // A fresh world for each case, so the troll's count and the nouns start over.
    FreshWorld();
    NounRecord& bag = Thing(300, "BAG", "OPEN", 1);  // what is thrown comes out of a carried bag
    bag.isOpen = true;
    // The thrown noun starts in a carried open bag, so each throw takes it out of a container.
    NounRecord& thrown = Thing(301, c.liquid ? "WATER" : "LAMP", "ANY", 300);
    thrown.isDrinkable = c.liquid;
    thrown.positionText = "odd";
    CreatureRecord& troll = Creature(500, "TROLL", 2, c.hostile, c.gender);
    // When the case kills, the troll's killing noun is the thrown one. Otherwise it is the bag,
    // which is never thrown.
    troll.killingNoun = c.killing ? 301 : 300;
    EXPECT_EQ(Say("THROW", "throw", c.liquid ? "WATER" : "LAMP", "AT", "TROLL"), c.expected) << c.why;
    EXPECT_EQ(troll.timesAttacked, c.timesAttacked) << c.why;
    EXPECT_EQ(troll.location, c.creatureGone ? 0 : 2) << c.why;
    EXPECT_EQ(thrown.location, c.thrownTo) << c.why;
    // Whenever the thrown noun stays in the world, its placement text is reset to "none".
    if (c.thrownTo != 0) {
      EXPECT_EQ(thrown.positionText, "none") << c.why;
    }
    EXPECT_TRUE(CountsAreTrue()) << c.why;
    // No throw changes hostility, not even a hit on a peaceful creature.
    EXPECT_EQ(troll.isHostile, c.hostile) << c.why;
  }
}

TEST_F(PuttingTest, EveryHitRaisesAHostileCreaturesCount) {
  // The ball starts carried.
  Thing(306, "BALL", "RED", 1);
  for (int throwNumber = 1; throwNumber <= 3; ++throwNumber) {
    Say("THROW", "throw", "BALL", "AT", "TROLL");
    // The count rises by one per hit: 1, 2, 3.
    EXPECT_EQ(world().Creature(500).timesAttacked, throwNumber);
    // After each hit the ball lies in the hall, so it is picked up to be thrown again.
    Say("GET", "get", "BALL");
  }
}

}  // namespace
}  // namespace quelm::testing
