// ATTACK with bare hands, thrown things and weapons that shoot, and FIRE.

#include <gtest/gtest.h>

#include "verbs/things_world.h"

namespace quelm::testing {
namespace {

// FIRE gives this reply when the target is no creature. ATTACK's own refusal names the typed verb
// instead.
constexpr const char* kNoCreatureToShoot =
    "It would really make more sense to specify some living\ncreature. Hostility really requires a target of some sort.\n";

// The player carries a gun with 3 shots, a sword and a stick; a troll and a dragon are here.
class FightingTest : public ThingsWorld {
 protected:
  // Location 1 is the player's hands, so all three things start carried. The troll and the dragon
  // are both hostile and in room 2.
  void SetUp() override {
    ThingsWorld::SetUp();
    NounRecord& gun = Thing(300, "GUN", "OLD", 1);
    gun.canShoot = true;
    gun.shotsLeft = 3;
    Thing(301, "SWORD", "SHARP", 1);
    Thing(302, "STICK", "DRY", 1);
    Troll(true, 2);
    // No gender is given here, and the dragon's replies say "it".
    Creature(501, "DRAGON", 2, true);
  }
  // This rebuilds creature 500 in room 2 so a test can change its hostility and gender. In the
  // replies shown, gender 0 gives "it", 1 gives "she" and 2 gives "he".
  CreatureRecord& Troll(bool hostile, int gender) { return Creature(500, "TROLL", 2, hostile, gender); }
  CreatureRecord& troll() { return world().Creature(500); }
  NounRecord& gun() { return world().Noun(300); }
};

// ALL as target or weapon is refused first. A target that is not a creature, or none at all, gets
// a refusal that repeats the typed word, and no attack is counted.
TEST_F(FightingTest, AttackRefusesEverythingAndThingsThatDoNotLive) {
  EXPECT_EQ(Say("ATTACK", "kill", "ALL"), kOneAtATime);
  EXPECT_EQ(Say("ATTACK", "kill", "TROLL", "WITH", "ALL"), kOneAtATime);
  const std::string refusal = "It would really make more sense to specify some living thing\nto ";
  EXPECT_EQ(Say("ATTACK", "kill"), refusal + "kill. Hostility really requires a target of some sort.\n");
  EXPECT_EQ(Say("ATTACK", "hit", "SWORD"), refusal + "hit. Hostility really requires a target of some sort.\n");
  EXPECT_EQ(troll().timesAttacked, 0);
}

// Unless WITH names a noun, the attack is bare-handed. Each bare-handed attack on a hostile
// creature counts once in timesAttacked.
TEST_F(FightingTest, BareHandsAngerOnlyAHostileCreature) {
  const std::string hostile =
      "[With your bare hands]\nYou grab the troll with your hands and attempt to\n"
      "strangle him. He slips easily from your grasp and\nscowls at you, preparing to respond with an attack. \n"
      "You leap out of way just in time.\n\n";
  EXPECT_EQ(Say("ATTACK", "fight", "TROLL"), hostile);
  EXPECT_EQ(Say("ATTACK", "fight", "TROLL", "WITH", "7"), hostile);  // 7 names nothing
  EXPECT_EQ(troll().timesAttacked, 2);

  // On a peaceful creature the attack is not counted and the creature stays peaceful.
  Troll(false, 0);
  EXPECT_EQ(Say("ATTACK", "fight", "TROLL", "AT", "SWORD"),  // only WITH names a weapon
            "[With your bare hands]\nYou grab the troll with your hands and attempt to\n"
            "strangle it. It writhes in your fingers, and slips\nfree, scratching you in the process. It crawls away\n"
            "from you, gasping for breath.\n The troll seems puzzled and confused by your\n"
            "actions, and seems upset, but not hostile.\n");
  EXPECT_EQ(troll().timesAttacked, 2);
  EXPECT_FALSE(troll().isHostile);
}

// If the weapon can shoot, ATTACK fires it, using one shot (3 becomes 2).
TEST_F(FightingTest, AttackingWithAWeaponThatShootsFiresIt) {
  const std::string shot = "You aim the gun at the troll and pull the trigger.\nIt's a direct hit!\n";
  EXPECT_EQ(Say("ATTACK", "attack", "TROLL", "WITH", "GUN"),
            shot + "The troll screams angrily, and falls to the floor\nfor a moment. Then he leaps up and eyes you quite\n"
                   "angrily. Though wounded, he seems no less dangerous\nor hostile.\n");
  EXPECT_EQ(gun().shotsLeft, 2);
  EXPECT_EQ(troll().timesAttacked, 1);
}

// A weapon that cannot shoot is thrown and lands in room 2. Having left the hands, it cannot be
// thrown again, and a creature offered as a weapon gets the same refusal.
TEST_F(FightingTest, AttackingWithAnyOtherThingThrowsIt) {
  EXPECT_EQ(Say("ATTACK", "hit", "TROLL", "WITH", "SWORD"),
            "The sword soars through the air toward the troll.\nIt's a direct hit!\n"
            "Unfortunately, the sword merely bounces off the troll's head,\nand appears to make him quite angry.\n");
  EXPECT_EQ(world().Noun(301).location, 2);
  EXPECT_EQ(troll().timesAttacked, 1);
  // Now the sword lies on the floor, and the throw is refused.
  EXPECT_EQ(Say("ATTACK", "hit", "TROLL", "WITH", "SWORD"), "You don't have the sword.\n");
  // A creature as the weapon is thrown too, and refused the same way.
  EXPECT_EQ(Say("ATTACK", "hit", "TROLL", "WITH", "DRAGON"), "You don't have the dragon.\n");
  EXPECT_EQ(troll().timesAttacked, 1);
  EXPECT_TRUE(CountsAreTrue());
}

// The rows follow FIRE's checks in order: ALL, no creature as target, no weapon given, a creature
// as weapon, a weapon not here, one that cannot shoot, then one with no shots. The special word
// GAME, the cannon in room 3 and the pistol all count as not here. The empty rifle against the
// absent goblin shows the weapon is judged before the target's presence.
TEST_F(FightingTest, FireRefusalsInTheirOrder) {
  // The rifle is given no shots, so it reads as empty.
  NounRecord& rifle = Thing(303, "RIFLE", "EMPTY", 1);
  rifle.canShoot = true;
  Thing(304, "PISTOL", "TINY", 1000).canShoot = true;
  Thing(305, "CANNON", "BRONZE", 3).canShoot = true;
  Creature(502, "GOBLIN", 3, true);
  struct Case {
    const char* noun;
    const char* preposition;
    const char* object;
    const char* expected;
  } cases[] = {
      {"ALL", "WITH", "GUN", kOneAtATime},
      {"TROLL", "WITH", "ALL", kOneAtATime},
      {"", "", "", kNoCreatureToShoot},
      {"GUN", "WITH", "TROLL", kNoCreatureToShoot},
      {"TROLL", "", "", "You need to specify what you want to use to shoot at the troll!\n"},
      // The parser reads SHOOT AT TROLL as SHOOT TROLL AT TROLL.
      {"", "AT", "TROLL", "Using the troll to kill the troll doesn't make much sense!\n"},
      {"TROLL", "WITH", "7", "You need to specify what you want to use to shoot at the troll!\n"},
      {"TROLL", "WITH", "DRAGON", "Using the dragon to kill the troll doesn't make much sense!\n"},
      {"TROLL", "WITH", "GAME", "Sorry, but there is no game here.\n"},  // a special word names no noun
      {"TROLL", "WITH", "CANNON", "Sorry, but there is no cannon here.\n"},
      {"TROLL", "WITH", "PISTOL", "Sorry, but there is no pistol here.\n"},  // worn weapons do not fire
      {"TROLL", "WITH", "STICK", "You can't seem to get the stick to shoot!\n"},
      {"TROLL", "WITH", "RIFLE", "The rifle seems to be empty!\n"},
      {"GOBLIN", "WITH", "GUN", "There is no goblin here.\n"},
      {"GOBLIN", "WITH", "RIFLE", "The rifle seems to be empty!\n"},  // the weapon is looked at first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Say("FIRE", "shoot", c.noun, c.preposition, c.object), c.expected) << c.noun << " " << c.object;
  }
  // No refusal used a shot, counted an attack or moved a noun.
  EXPECT_EQ(gun().shotsLeft, 3);
  EXPECT_EQ(troll().timesAttacked, 0);
  EXPECT_EQ(world().Noun(305).location, 3);
}

// AT turns the sentence about, putting the weapon first and the target after. Both forms give the
// same shot, and each one counts.
TEST_F(FightingTest, FireIsTurnedAboutByAt) {
  const std::string shot = "You aim the gun at the dragon and pull the trigger.\nIt's a direct hit!\n"
                           "The dragon screeches angrily, and falls to the floor\nfor a moment. Then it leaps up and "
                           "eyes you quite\nangrily. Though wounded, it seems no less dangerous\nor hostile.\n";
  EXPECT_EQ(Say("FIRE", "fire", "GUN", "AT", "DRAGON"), shot);
  EXPECT_EQ(Say("FIRE", "shoot", "DRAGON", "WITH", "GUN"), shot);
  EXPECT_EQ(world().Creature(501).timesAttacked, 2);
}

// The last shot fires and leaves 0. The next FIRE is refused as empty and counts no attack.
TEST_F(FightingTest, ShotsAreUsedUpOneAtATime) {
  gun().shotsLeft = 1;
  EXPECT_EQ(Say("FIRE", "shoot", "TROLL", "WITH", "GUN").substr(0, 50),
            "You aim the gun at the troll and pull the trigger.");
  EXPECT_EQ(gun().shotsLeft, 0);
  EXPECT_EQ(Say("FIRE", "shoot", "TROLL", "WITH", "GUN"), "The gun seems to be empty!\n");
  EXPECT_EQ(gun().shotsLeft, 0);
  EXPECT_EQ(troll().timesAttacked, 1);
}

// The gun is moved into an open box in room 2. AdjustContents keeps the counts of the hands (1)
// and the box (303) in step with that move.
TEST_F(FightingTest, AWeaponOnTheFloorIsPickedUpFirst) {
  NounRecord& box = Noun(303, "BOX", "OPEN", 2);
  box.isOpen = true;
  world().AdjustContents(1, -1);
  gun().location = 303;  // in an open box in the room
  world().AdjustContents(303, 1);
  // FIRE first takes the gun into the hands and then shoots, so it ends at location 1 with one
  // shot used.
  EXPECT_EQ(Say("FIRE", "shoot", "TROLL", "WITH", "GUN"),
            "You reach down to get the gun.  You fumble and almost drop it.\n"
            "You aim the gun at the troll and pull the trigger.\nIt's a direct hit!\n"
            "The troll screams angrily, and falls to the floor\nfor a moment. Then he leaps up and eyes you quite\n"
            "angrily. Though wounded, he seems no less dangerous\nor hostile.\n");
  EXPECT_EQ(gun().location, 1);
  EXPECT_EQ(gun().shotsLeft, 2);
  EXPECT_TRUE(CountsAreTrue());
}

// Whether the gun is the creature's killingNoun and whether the creature is hostile choose one of
// four replies. A killing shot sends it to location 0 and counts no attack. A shot that does not
// kill leaves it in room 2, counted only if hostile. Hostility never changes.
TEST_F(FightingTest, WhatAShotDoesToEachKindOfCreature) {
  const std::string shot = "You aim the gun at the troll and pull the trigger.\nIt's a direct hit!\n";
  struct Case {
    const char* why;
    bool hostile;
    bool killing;
    int gender;
    std::string expected;
    int timesAttacked;
    bool gone;
  } cases[] = {
      {"hostile, killing", true, true, 1,
       shot + "The troll screams angrily, and writhes in agony and \nfades away in a cloud of green smoke.\n", 0, true},
      {"hostile", true, false, 0,
       shot + "The troll screeches angrily, and falls to the floor\nfor a moment. Then it leaps up and eyes you quite\n"
              "angrily. Though wounded, it seems no less dangerous\nor hostile.\n",
       1, false},
      {"peaceful, killing", false, true, 2,
       shot + "The troll screams and gives you a puzzled look\nas if he couldn't understand why you would want\n"
              "to hurt him. He writhes in agony and fades away in a cloud \nof white smoke, but never seems even a bit "
              "angry; only confused, upset,\nand perhaps betrayed.\n",
       0, true},
      {"peaceful", false, false, 1,
       shot + "The troll is knocked back by the force of the shot, and screams\nas she falls to the floor. After a "
              "moment,\nshe rises, wounded and confused by your unexpected actions.\nShe retreats a few inches, "
              "watching you more carefully than \nbefore, but still doesn't seem hostile.\n",
       0, false},
  };
  // Four shots from 10 leave 6.
  gun().shotsLeft = 10;
  for (const Case& c : cases) {
    CreatureRecord& troll = Troll(c.hostile, c.gender);
    troll.timesAttacked = 0;
    // 300 is the gun itself, and 301, the sword, stands for any other noun.
    troll.killingNoun = c.killing ? 300 : 301;
    EXPECT_EQ(Say("FIRE", "shoot", "TROLL", "WITH", "GUN"), c.expected) << c.why;
    EXPECT_EQ(troll.timesAttacked, c.timesAttacked) << c.why;
    EXPECT_EQ(troll.location, c.gone ? 0 : 2) << c.why;
    EXPECT_EQ(troll.isHostile, c.hostile) << c.why;
  }
  EXPECT_EQ(gun().shotsLeft, 6);
}

}  // namespace
}  // namespace quelm::testing
