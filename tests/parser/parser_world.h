#pragma once
// A small world for the parser's tests, and the turn loop's way of putting a typed line through
// the parser.

#include <string>
#include <vector>

#include "support/test_game.h"

namespace quelm::testing {

// Rooms 2 to 4, the player in room 2.
//   300 BRASS LAMP (here)      301 OLD LAMP (room 3)      302 RED BALL (here)
//   303 BED, no adjective (here)   304 SMALL KEY (carried)   305 WOODEN BOX (here, open)
//   306 COINS, plural, synonyms MONEY GOLD COINS (room 3)   307 OAK DOOR (room 4)
//   500 BILL (here)   501 TALL GUARD, synonyms GUARD WARDEN (here)   502 EVERYONE (here)
inline constexpr int kBrassLamp = 300, kOldLamp = 301, kRedBall = 302, kBed = 303, kSmallKey = 304,
                     kWoodenBox = 305, kCoins = 306, kOakDoor = 307;
inline constexpr int kBill = 500, kGuard = 501, kEveryoneCreature = 502;

inline void AddNoun(World& world, int id, const char* adjective, const char* name, int location) {
  NounRecord& noun = world.Noun(id);
  noun.adjective = adjective;
  noun.name = name;
  noun.location = static_cast<ObjectId>(location);
}

inline void BuildParserWorld(TestGame& t) {
  t.SetUpWorld(4, 307, 502);
  World& world = t.world();
  AddNoun(world, kBrassLamp, "BRASS", "LAMP", 2);
  AddNoun(world, kOldLamp, "OLD", "LAMP", 3);
  AddNoun(world, kRedBall, "RED", "BALL", 2);
  AddNoun(world, kBed, " ", "BED", 2);
  AddNoun(world, kSmallKey, "SMALL", "KEY", 1);
  AddNoun(world, kWoodenBox, "WOODEN", "BOX", 2);
  world.Noun(kWoodenBox).isOpen = true;
  AddNoun(world, kCoins, " ", "COINS", 3);
  world.Noun(kCoins).isPlural = true;
  world.Noun(kCoins).hasSynonyms = true;
  world.Noun(kCoins).synonyms = " MONEY GOLD COINS ";
  AddNoun(world, kOakDoor, "OAK", "DOOR", 4);

  CreatureRecord& bill = world.Creature(kBill);
  bill.name = "BILL";
  bill.adjective = " ";
  bill.location = 2;
  CreatureRecord& guard = world.Creature(kGuard);
  guard.name = "GUARD";
  guard.adjective = "TALL";
  guard.hasSynonyms = true;
  guard.synonyms = " GUARD WARDEN ";
  guard.location = 2;
  CreatureRecord& everyone = world.Creature(kEveryoneCreature);
  everyone.name = "EVERYONE";
  everyone.adjective = " ";
  everyone.location = 2;
}

// One typed line through the parser as the turn loop does it: normalised, the addressee taken
// off, then cut into sentences and parsed until a sentence fails or the line is used up. Gives
// the parsed command of every sentence.
std::vector<ParsedCommand> ParseLine(Game& game, const std::string& line);

}  // namespace quelm::testing
