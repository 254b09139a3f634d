// Taking, putting, fighting and winning, played whole: a small game in a fresh process, the
// whole screen text after start-up compared.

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

// A hall with a lamp, a fixed table, an open box holding a coin, and a hat; north of it a vault
// with the winning crown, a gun with one shot and a troll that tolerates two attacks.
json Things() {
  // Parsed afresh on each call, so a test can change its own copy, as the killing-noun test does,
  // without touching the others. The rooms, lamp, box and troll carry keys, which other entries
  // use as locations or exits and, in one test, as a killing noun.
  return json::parse(R"({
    "name": "THINGS",
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A bare hall."], "exits": {"north": "vault"}},
      {"key": "vault", "name": "Vault", "description": ["A cold vault."], "exits": {"south": "hall"}}
    ],
    "nouns": [
      {"key": "lamp", "name": "LAMP", "adjective": "BRASS", "shortDescription": "a brass lamp", "location": "hall",
       "isMovable": true, "weight": 10, "size": 10},
      {"name": "TABLE", "adjective": "OAK", "shortDescription": "an oak table", "location": "hall", "size": 50},
      {"key": "box", "name": "BOX", "adjective": "WOODEN", "shortDescription": "a wooden box", "location": "hall",
       "isMovable": true, "isOpen": true, "weight": 5, "size": 20},
      {"name": "COIN", "adjective": "GOLD", "shortDescription": "a gold coin", "location": "box",
       "isMovable": true, "weight": 1, "size": 2},
      {"name": "HAT", "adjective": "NO_ADJ", "shortDescription": "a felt hat", "location": "hall",
       "isMovable": true, "isWearable": true, "weight": 1, "size": 5},
      {"name": "CROWN", "adjective": "GOLDEN", "shortDescription": "a golden crown", "location": "vault",
       "isMovable": true, "winsGameWhenTaken": true, "weight": 5, "size": 5},
      {"name": "GUN", "adjective": "OLD", "shortDescription": "an old gun", "location": "vault",
       "isMovable": true, "canShoot": true, "shotsLeft": 1, "weight": 5, "size": 5}
    ],
    "creatures": [
      {"key": "troll", "name": "TROLL", "shortDescription": "A troll guards the crown.", "location": "vault",
       "isHostile": true, "attacksTolerated": 2, "gender": "male"}
    ]
  })");
}

// The hall as first shown. Nouns are listed in the order given, each two spaces in with a trailing
// space, and the coin inside the open box sits four spaces in with "(in the box)". The fixed oak
// table is listed like the movable things.
const std::string kHall = "A bare hall.\n  a brass lamp \n  an oak table \n  a wooden box \n"
                          "    a gold coin (in the box) \n  a felt hat \n";
// The vault on first entry: its two nouns, then the troll's own description, which lacks the
// trailing space the nouns have.
const std::string kVault = "A cold vault.\n  a golden crown \n  an old gun \n  A troll guards the crown.\n";
// Everything written before the first prompt in these runs: two blank lines, then the hall in
// full.
const std::string kStart = "\n\n" + kHall;

// GET ALL takes only the movable nouns lying in the hall (lamp, box, hat), and the coin comes
// along inside the box. After the lamp is put on the table it is listed as "(on the table)", while
// the carried box and worn hat are gone from the room.
TEST(ThingsPlayed, TakingAllWearingPlacingAndAPutThatIsNotUnderstood) {
  PlayedGame game(Things().dump());
  // All input is given at once, one command per line, and each Prompt shows its line upper-cased.
  // The PUT BOX OVER TABLE sentence fails, and its AND LOOK is dropped, so no room text follows
  // and the box stays carried. kLastPrompt is the prompt left unanswered when input runs out.
  // ScoreReport's third number matches the lines typed in each test here (7, 2, 4, 4), and its
  // first goes from 1 to 2 once the vault has been seen.
  EXPECT_EQ(game.PlayAfterStartUp("get all\ni\nwear hat\nput lamp on table\nlook\nput box over table and look\n"
                                  "inventory\n"),
            kStart + Prompt("GET ALL") +
                "You are now carrying the brass lamp.\nYou are now carrying the wooden box.\n"
                "You are now carrying the no_adj hat.\n" +
                Prompt("I") + "You are carrying the following:\n  brass lamp\n  wooden box\n"
                "    a gold coin (in the box) \n  hat\n" +
                Prompt("WEAR HAT") + "You are now wearing the no_adj hat.\n" +  //
                Prompt("PUT LAMP ON TABLE") + "The lamp is now on the table.\n" +
                Prompt("LOOK") + "A bare hall.\n  a brass lamp (on the table) \n  an oak table \n" +
                // The rest of the line, LOOK, is given up.
                Prompt("PUT BOX OVER TABLE AND LOOK") +
                "Sorry, I don't understand what you mean.\nYou need to \"put\" the \"box\" some place.\n" +
                Prompt("INVENTORY") + "You are carrying the following:\n  wooden box\n"
                "    a gold coin (in the box) \nYou are wearing the following:\n  hat\n" +
                kLastPrompt + ScoreReport(1, 2, 7, 0, 0));
}

// Winning ends the run inside the turn: the S after AND never moves the player back to the hall,
// and no kLastPrompt comes before the report.
TEST(ThingsPlayed, TakingTheCrownWinsAtTheEndOfTheTurn) {
  PlayedGame game(Things().dump());
  EXPECT_EQ(game.PlayAfterStartUp("n\nget crown and s\n"),
            kStart + Prompt("N") + kVault + Prompt("GET CROWN AND S") + "You are now carrying the golden crown.\n" +
                "\n*** Congratulations. You have won the game. ***\n\n" + ScoreReport(2, 2, 2, 0, 0));
}

// SHOOT picks the gun up from the vault floor before firing, and its single shot is spent on the
// hit. FIRE therefore finds it empty. KILL with no weapon named is done bare-handed, and the
// troll's answer ends the game in death.
TEST(ThingsPlayed, ShotsAndBareHandsUseUpTheTrollsPatience) {
  PlayedGame game(Things().dump());
  // The death ends the run before input runs out, so the score report follows it directly with no
  // kLastPrompt.
  EXPECT_EQ(game.PlayAfterStartUp("n\nshoot troll with gun\nfire gun at troll\nkill troll\n"),
            kStart + Prompt("N") + kVault + Prompt("SHOOT TROLL WITH GUN") +
                "You reach down to get the gun.  You fumble and almost drop it.\n"
                "You aim the gun at the troll and pull the trigger.\nIt's a direct hit!\n"
                "The troll screams angrily, and falls to the floor\nfor a moment. Then he leaps up and eyes you quite\n"
                "angrily. Though wounded, he seems no less dangerous\nor hostile.\n" +
                Prompt("FIRE GUN AT TROLL") + "The gun seems to be empty!\n" +  //
                Prompt("KILL TROLL") +
                "[With your bare hands]\nYou grab the troll with your hands and attempt to\n"
                "strangle him. He slips easily from your grasp and\nscowls at you, preparing to respond with an "
                "attack. \nYou leap out of way just in time.\n\n"
                "\nThe troll seems to calm down for a moment,\nbut suddenly attacks.\n"
                "Hands suddenly grasp our throat and begin to\nsqueeze and squeeze and squeeze!!\n"
                "You fight for breath, but the struggle is in vain.\n"
                "\n*** You are dead. ***\n\n" +
                ScoreReport(2, 2, 4, 0, 0));
}

// Naming the lamp as the troll's killing noun turns a hit into the troll's end, where the gun's
// hit only wounded it; the crown can then be taken.
TEST(ThingsPlayed, TheKillingNounThrownClearsTheWay) {
  json things = Things();
  // Only this test's copy of the world gets the killing noun, given by the lamp's key.
  things["creatures"][0]["killingNoun"] = "lamp";
  PlayedGame game(things.dump());
  EXPECT_EQ(game.PlayAfterStartUp("get lamp\nn\nthrow lamp at troll\nget crown\n"),
            kStart + Prompt("GET LAMP") + "You are now carrying the brass lamp.\n" +  //
                Prompt("N") + kVault + Prompt("THROW LAMP AT TROLL") +
                "The lamp soars through the air toward the troll.\nIt's a direct hit!\n"
                "The troll screams angrily and writhes in agony as\nhe fades away in a cloud of green smoke.\n" +
                Prompt("GET CROWN") + "You are now carrying the golden crown.\n" +
                "\n*** Congratulations. You have won the game. ***\n\n" + ScoreReport(2, 2, 4, 0, 0));
}

}  // namespace
}  // namespace quelm
