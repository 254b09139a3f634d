// Doors, containers and the handling verbs played whole: a locked chest and the hall's door, a
// lever and a magic word that move the player, a lamp in a dark cellar, and a poisonous meal.
// Each test plays a small game in a fresh process and compares the whole screen text after
// start-up.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::Prompt;
using testing::kLastPrompt;
using testing::ScoreReport;

// The Hall (with a door) holds a locked oak chest with a coin in it, a lever that drops the
// player into the Pit, a sign, and a dog that follows. From the Pit the magic word XYZZY leads
// back. North of the Hall lies a dark Cellar. The player carries the key, a lamp, a cake and a
// poisonous mushroom.
json Vault() {
  return json::parse(R"({
    "name": "VAULT",
    "verbSynonyms": {"MAGIC_WORD": ["XYZZY"]},
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A bare hall with a heavy door."], "hasDoor": true,
       "specialKeyNoun": "lever", "specialDestination": "pit", "exits": {"north": "cellar"}},
      {"key": "pit", "name": "Pit", "description": ["A deep pit."], "special": ["You slide down a chute!"],
       "specialDestination": "hall"},
      {"key": "cellar", "name": "Cellar", "description": ["A damp cellar."], "lightRequirement": 1,
       "exits": {"south": "hall"}}
    ],
    "nouns": [
      {"key": "chest", "name": "CHEST", "adjective": "OAK", "shortDescription": "an oak chest", "location": "hall",
       "isOpenable": true, "isLockable": true, "isLocked": true, "keyNoun": "key",
       "description": ["A sturdy chest bound in iron."]},
      {"key": "key", "name": "KEY", "adjective": "IRON", "shortDescription": "an iron key", "location": "carried"},
      {"key": "coin", "name": "COIN", "shortDescription": "a gold coin", "location": "chest"},
      {"key": "lever", "name": "LEVER", "shortDescription": "a rusty lever", "location": "hall", "isTurnable": true},
      {"key": "sign", "name": "SIGN", "shortDescription": "a wooden sign", "location": "hall", "isReadable": true,
       "text": ["KEEP OUT"]},
      {"key": "lamp", "name": "LAMP", "shortDescription": "a tin lamp", "location": "carried", "isLightSource": true},
      {"key": "cake", "name": "CAKE", "shortDescription": "a cake", "location": "carried", "isEdible": true,
       "isMovable": true},
      {"key": "mushroom", "name": "MUSHROOM", "shortDescription": "a red mushroom", "location": "carried",
       "isEdible": true, "isMovable": true, "isPoisonous": true}
    ],
    "creatures": [
      {"name": "DOG", "shortDescription": "A loyal dog wags its tail.", "location": "hall", "followsPlayer": true}
    ]
  })");
}

const std::string kDoorHall =
    "A bare hall with a heavy door.\n  an oak chest \n  a rusty lever \n  a wooden sign \n"
    "  A loyal dog wags its tail.\n";
const std::string kDoorStart = "\n\n" + kDoorHall;
const std::string kPitchBlack = "It is pitch black. You can see nothing, not even your hands.\n";


TEST(DoorsAndHandlingPlayed, TheHallsDoorAndTheLockedChest) {
  PlayedGame game(Vault().dump());
  EXPECT_EQ(game.PlayAfterStartUp("open door\nexamine door\nunlock chest on key then n\nunlock chest with key\n"
                                  "lock chest with key\nopen chest\nopen chest with key\nexamine chest\n"
                                  "close chest and lock chest with key\n"),
            kDoorStart + Prompt("OPEN DOOR") + "You try your best, but the door won't open!\n" +
                Prompt("EXAMINE DOOR") + "It looks like a solid, locked door.\n" +
                // The refusal drops the rest of the line: the player does not go north.
                Prompt("UNLOCK CHEST ON KEY THEN N") +
                "What a strange request!  I really can't figure out what you mean by that.\n"
                "Perhaps, you need to specify a tool to unlock the chest with.\n" +
                Prompt("UNLOCK CHEST WITH KEY") + "You have now unlocked the oak chest, using the key.\n" +
                Prompt("LOCK CHEST WITH KEY") + "You have now locked the oak chest securely with the key.\n" +
                Prompt("OPEN CHEST") + "You need to unlock it first!\n" +
                Prompt("OPEN CHEST WITH KEY") + "You have opened the oak chest with the key.\n" +
                Prompt("EXAMINE CHEST") + "A sturdy chest bound in iron.\n    a gold coin (in the chest) \n" +
                Prompt("CLOSE CHEST AND LOCK CHEST WITH KEY") + "The oak chest is now closed.\n\n"
                "You have now locked the oak chest securely with the key.\n" +
                kLastPrompt + ScoreReport(1, 3, 10, 0, 0));
}

TEST(DoorsAndHandlingPlayed, ReadingShowsTheTextOrDescribes) {
  PlayedGame game(Vault().dump());
  EXPECT_EQ(game.PlayAfterStartUp("read sign\nread lever\n"),
            kDoorStart + Prompt("READ SIGN") + "KEEP OUT\n" + Prompt("READ LEVER") +
                "It is somewhat difficult to read the lever...let me try to describe it.\na rusty lever\n" + kLastPrompt +
                ScoreReport(1, 3, 2, 0, 0));
}

TEST(DoorsAndHandlingPlayed, TheLeverAndTheMagicWordMoveThePlayerAndTheDog) {
  PlayedGame game(Vault().dump());
  // The hall was seen before, but the magic word shows it in full again.
  EXPECT_EQ(game.PlayAfterStartUp("turn lever\nxyzzy\nxyzzy\n"),
            kDoorStart + Prompt("TURN LEVER") + "You slide down a chute!\nA deep pit.\n  A loyal dog wags its tail.\n" +
                Prompt("XYZZY") + kDoorHall +
                Prompt("XYZZY") + "\"XYZZY\" is a great word, but it doesn't seems to have any effect here.\n" +
                kLastPrompt + ScoreReport(2, 3, 3, 0, 0));
}

TEST(DoorsAndHandlingPlayed, ALampInTheDarkCellar) {
  PlayedGame game(Vault().dump());
  EXPECT_EQ(game.PlayAfterStartUp("n\nexamine lamp\nturn on lamp\nlook\nturn lamp\nlight lamp\n"),
            kDoorStart + Prompt("N") + kPitchBlack + Prompt("EXAMINE LAMP") +
                "It is pitch black.  You can examine nothing, not even your hands.\n" + kPitchBlack +
                Prompt("TURN ON LAMP") + "The lamp is now on!\n" +  // lit now: no darkness message
                Prompt("LOOK") + "A damp cellar.\n  A loyal dog wags its tail.\n" +
                Prompt("TURN LAMP") + "The lamp is now off!\n" + kPitchBlack +
                Prompt("LIGHT LAMP") + "The lamp is now lit!\n" + kLastPrompt + ScoreReport(2, 3, 6, 0, 0));
}

TEST(DoorsAndHandlingPlayed, APoisonousMealKillsAtTheEndOfTheTurn) {
  PlayedGame game(Vault().dump());
  EXPECT_EQ(game.PlayAfterStartUp("eat all then n\n"),
            kDoorStart + Prompt("EAT ALL THEN N") +
                "The cake slides down your throat, and your stomach quickly is full.\n"
                "The mushroom slides down your throat, and your stomach quickly is full.\n"
                "After only a moment, you begin to sense a bitter taste,\n"
                "and your vision blurs. In only seconds, you slip to your\n"
                "knees and your throat closes. You gasp unsuccessfully\n"
                "for air.\n"
                "\n*** You are dead. ***\n\n" +
                ScoreReport(1, 3, 1, 0, 0));
}

}  // namespace
}  // namespace quelm
