// Where things are, whether they are present, what the player carries, and whether the room
// can be seen: for well-formed worlds and for any 16-bit number a game or save file can hold.

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace quelm {
namespace {

using testing::TestGame;

// Rooms 2..5, nouns 300..306, creatures 500..501; the player is in room 2.
class WorldQueries : public ::testing::Test {
 protected:
  void SetUp() override { t.SetUpWorld(5, 306, 501); }

  void Place(int noun, int where, bool open = false) {
    w().Noun(noun).location = static_cast<ObjectId>(where);
    w().Noun(noun).isOpen = open;
  }
  World& w() { return t.world(); }

  TestGame t;
};

TEST_F(WorldQueries, ContainersHideOrShowWhatIsInside) {
  constexpr int kBox = 300, kKey = 301, kBag = 302, kCoin = 303;
  Place(kBox, kCarried, /*open=*/false);
  Place(kKey, kBox);
  EXPECT_EQ(w().LocationOf(kKey), kBox) << "a closed box hides the key";
  EXPECT_FALSE(w().IsPresent(kKey));
  EXPECT_EQ(w().OutermostLocation(kKey), kCarried);

  Place(kBag, 2, /*open=*/true);
  Place(kBox, kBag, /*open=*/true);
  Place(kCoin, kBox);
  EXPECT_EQ(w().LocationOf(kCoin), 2) << "open box in open bag in the room";
  EXPECT_TRUE(w().IsPresent(kCoin));
  w().state.currentRoom = 3;
  EXPECT_FALSE(w().IsPresent(kCoin));
}

TEST_F(WorldQueries, ThingsHeldByACreatureStayWithIt) {
  Place(300, 500, /*open=*/false);
  w().Creature(500).location = 2;
  EXPECT_EQ(w().LocationOf(300), 500);
  EXPECT_FALSE(w().IsPresent(300));
  EXPECT_TRUE(w().IsPresent(500));
}

TEST_F(WorldQueries, ChainsThatLoopEndWithoutHanging) {
  Place(300, 301, true);
  Place(301, 302, true);
  Place(302, 300, true);
  Place(303, 303, true);  // inside itself
  for (int n : {300, 301, 302, 303}) {
    ObjectId loc = w().LocationOf(n);
    EXPECT_TRUE(loc >= 300 && loc <= 303) << n;
    EXPECT_FALSE(w().IsPresent(n));
    ObjectId outer = w().OutermostLocation(n);
    EXPECT_TRUE(outer >= 300 && outer <= 303) << n;
  }
  EXPECT_EQ(w().CarriedWeight(), 0);
}

TEST_F(WorldQueries, AnyNumberIsSafe) {
  for (int id : {-32768, -1, 0, 1, 6, 299, 307, 499, 502, 699, 700, 999, 1000, 1001, 32767}) {
    EXPECT_EQ(w().LocationOf(id), 0) << id;
    EXPECT_EQ(w().AdjectiveOf(id).str(), "") << id;
    EXPECT_EQ(w().ContentsCount(id), 0) << id;
    w().AdjustContents(id, 1);  // must not write anywhere but the real counters
    w().Noun(id).location = 5;  // a write to a record that is not there is thrown away
    EXPECT_EQ(w().Noun(id).location, 0) << id;
  }
  EXPECT_EQ(w().state.carriedCount, 1);
  EXPECT_EQ(w().state.wornCount, 1);
  w().state.currentRoom = -7;  // a script may put the player anywhere
  EXPECT_TRUE(w().RoomIsLit());
  EXPECT_EQ(w().NameOf(-7).str(), "");
}

TEST_F(WorldQueries, CarriedWeightAndSizeCountHeldThingsAndTheirContents) {
  Place(300, kCarried, false);
  w().Noun(300).weight = 10;
  w().Noun(300).size = 20;
  Place(301, 300);  // in the closed, carried box: still carried
  w().Noun(301).weight = 5;
  w().Noun(301).size = 1;
  Place(302, kWorn);  // worn things do not count
  w().Noun(302).weight = 50;
  Place(303, 302);  // nor what is inside them
  w().Noun(303).weight = 7;
  Place(304, 2);
  w().Noun(304).weight = 99;
  EXPECT_EQ(w().CarriedWeight(), 15);
  EXPECT_EQ(w().CarriedSize(), 21);
}

TEST_F(WorldQueries, CarriedWeightWrapsAs16Bits) {
  Place(300, kCarried);
  Place(301, kCarried);
  w().Noun(300).weight = 32767;
  w().Noun(301).weight = 2;
  EXPECT_EQ(w().CarriedWeight(), -32767);
}

TEST_F(WorldQueries, RoomLight) {
  constexpr int kLamp = 300, kTorch = 301;
  w().Noun(kLamp).isLightSource = true;
  auto lit = [&](int need) {
    w().Room(2).lightRequirement = static_cast<std::int16_t>(need);
    return w().RoomIsLit();
  };
  EXPECT_TRUE(lit(0));
  EXPECT_TRUE(lit(-5));
  EXPECT_FALSE(lit(1)) << "no lamp at all";
  Place(kLamp, kCarried);
  EXPECT_FALSE(lit(1)) << "the lamp is not on";
  w().Noun(kLamp).isOn = true;
  EXPECT_TRUE(lit(1));
  Place(kLamp, kWorn);
  EXPECT_FALSE(lit(1)) << "a worn lamp does not light the room";
  Place(kLamp, 2);
  EXPECT_TRUE(lit(1));

  // A room that names a noun is lit while that noun is here or carried, lit or not.
  Place(kTorch, 3);
  EXPECT_FALSE(lit(kTorch));
  Place(kTorch, kCarried);
  EXPECT_TRUE(lit(kTorch));
  Place(kTorch, kWorn);
  EXPECT_FALSE(lit(kTorch));
}

TEST_F(WorldQueries, NamesAndAdjectives) {
  w().Room(2).name = "Hall Of The Mountain King Extra";
  w().Noun(300).name = "LAMP";
  w().Noun(300).adjective = "BRASS";
  w().Noun(301).adjective = " ";
  w().Creature(500).name = "TROLL";
  w().Creature(500).adjective = "GREEN";
  EXPECT_EQ(w().NameOf(2).str(), "hall of the mountain k");
  EXPECT_EQ(w().NameOf(300).str(), "lamp");
  EXPECT_EQ(w().NameOf(500).str(), "troll");
  EXPECT_EQ(w().AdjectiveOf(300).str(), "brass");
  EXPECT_EQ(w().AdjectiveOf(301).str(), "");
  EXPECT_EQ(w().AdjectiveOf(500).str(), "green");
  EXPECT_EQ(w().AdjectiveOf(2).str(), "") << "rooms have no adjective";
}

TEST_F(WorldQueries, NoCreaturesMeansNoCreatureLookups) {
  t.SetUpWorld(5, 306, 0);
  EXPECT_FALSE(w().IsCreature(500));
  EXPECT_EQ(w().LocationOf(500), 0);
}

}  // namespace
}  // namespace quelm
