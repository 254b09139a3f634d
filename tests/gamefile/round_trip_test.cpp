// Build, dump, build again: the same bytes; and the dump of those is the same JSON.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "gamefile/game_builder.h"
#include "support/temp_dir.h"

namespace quelm::testing {
namespace {

using nlohmann::json;

// A game that uses every feature of the JSON form at least once.
const json kEveryFeature = R"({
  "name": "every",
  "start": "hall",
  "treasureRoom": 9,
  "resurrectionRoom": "vault",
  "lives": 3,
  "maxScore": 77,
  "carriedCount": 5,
  "intro": ["Welcome to the test of everything.", "Second line: café ░▒▓ π."],
  "title": ["COLOR WHITE BLUE", "", "  Everything  ", "END OF FILE"],
  "instructions": ["Play it.", "END OF FILE"],
  "questions": [{"question": "What is the word?", "answer": "PLUGH"}, {}, {"answer": "SEVEN"}],
  "messages": {"1": ["One."], "17": ["Seventeen,", "in two lines."], "500": ["The last."]},
  "verbSynonyms": {"GET": ["GRAB", "SNATCH"], "DUMMY_VERB7": "  ODD  SPACING", "ANY": []},
  "rooms": [
    {"key": "hall", "name": "Great Hall", "specialVerb": "special", "specialWords": ["xyzzy", "plover"],
     "specialDestination": "vault", "visited": true, "specialKeyNoun": "lamp", "hasDoor": true, "points": -4,
     "lightRequirement": "lamp", "exits": {"north": "vault", "south": {"message": 17}, "east": 1000, "exit": -3,
     "up": 9}, "description": ["A great hall."], "help": ["No help."], "special": ["Something special."]},
    {"key": "vault", "number": 5, "name": "Vault", "endsGame": true, "winsGame": true, "killsPlayer": true,
     "lightRequirement": 1, "contentsCount": 9},
    {"name": "none"},
    {"number": 9, "name": "Treasure Room", "specialWords": "  loose   words "}
  ],
  "nouns": [
    {"key": "lamp", "name": "lamp", "shortDescription": "a lamp", "adjective": "brass", "isPlural": true,
     "positionText": "on the table", "hasPlacedThings": true, "placedRelativeTo": "box", "synonyms": ["LAMP", "LIGHT"],
     "hasSynonyms": false, "location": "carried", "weight": 3, "size": -2, "keyNoun": "box", "isPushable": true,
     "isPullable": true, "isTurnable": true, "isPlayable": true, "isReadable": true, "isOn": true, "isOpenable": true,
     "isOpen": true, "isLockable": true, "isLocked": true, "isEdible": true, "isWearable": true, "isDrinkable": true,
     "isPoisonous": true, "isMovable": true, "isLightSource": true, "canShoot": true, "shotsLeft": 6, "points": 12,
     "winsGameWhenTaken": true, "description": ["A lamp."], "push": ["Pushed."], "pull": ["Pulled."],
     "text": ["Made in nowhere."], "turn": ["Turned."], "play": ["Played."]},
    {"key": "box", "name": "box", "adjective": "NO_ADJ", "location": "hall", "hasSynonyms": true},
    {"key": "coin", "number": 310, "name": "coin", "location": "box", "contentsCount": -1},
    {"name": "hat", "location": "worn"},
    {"key": "gem", "name": "gem", "location": "bill"},
    {"name": "ghost", "location": 250}
  ],
  "creatures": [
    {"key": "bill", "name": "bill", "shortDescription": "Bill is here.", "adjective": "old", "synonyms": ["BILL", "WILLIAM"],
     "followsPlayer": true, "location": "hall", "killingNoun": "lamp", "isHostile": true, "points": 7,
     "timesAttacked": 1, "attacksTolerated": 2, "turnsTolerated": 3, "turnsTogether": 4, "gender": "male",
     "description": ["Old Bill."]},
    {"number": 503, "name": "robot", "gender": 9, "location": "nowhere"}
  ],
  "commands": [
    {"verb": "GET", "noun": "LAMP", "tokens": [["ThingPresent", "lamp"], ["PrintMessage", 1], "DoneWithTurn"]},
    {"tokens": ["IsFirstTurn", ["PrintMessage", 17], "NOT", ["FlagOn", 3], "OR", ["Chance", 50], ["TurnFlagOn", 3]]},
    {"verb": "ANY", "set": "bill", "tokens": [["SendToRoom", "gem", "carried"], ["SendToRoom", "lamp", "worn"],
     ["GoToRoom", "vault"], ["StartFollowing", "bill"], ["ThingsTogether", "bill", "box"]]},
    {"verb": "yell", "set": "ANYBODY", "tokens": [200, [13, 300], -5]},
    {"verb": "YELL", "set": "EVERYBODY", "tokens": [["VariableEquals", 5, 0]]},
    {"verb": "DUMMY_VERB7", "object": "box", "tokens": ["RedirectTo"],
     "redirect": {"verb": "GET", "noun": "LAMP", "object": "OBJECT", "set": "DROP"}},
    {"verb": "XYZZY", "set": 12, "tokens": ["NextCommand"]},
    {"verb": "GET", "noun": "BOX", "tokens": [["PrintMessage", 500], ["PrintMessage", 500], ["PrintMessage", 500],
     ["PrintMessage", 500], ["PrintMessage", 500], ["PrintMessage", 500], ["PrintMessage", 500],
     ["PrintMessage", 500], ["PrintMessage", 500], ["PrintMessage", 500], ["PrintMessage", 500],
     ["PrintMessage", 500], ["PrintMessage", 500], ["PrintMessage", 500], ["PrintMessage", 500]]}
  ]
})"_json;

// Builds game into one directory, dumps it, builds the dump into another: both must hold the
// same files with the same bytes, and the second dump must equal the first.
void ExpectRoundTrip(const json& game) {
  // Checks that building, dumping and rebuilding a game changes nothing. ExpectRoundTrip builds
  // the JSON with BuildGame, dumps the files with DumpGame, and builds the dump into a second
  // directory. It compares those files with what CompileGame produces in memory, then dumps again
  // and compares the formatted JSON. kEveryFeature, the demo's source JSON and the smallest game
  // are sent through it. The last test checks the text of one dump, where rooms, nouns and
  // creatures get keys made from their names.
  TempDir first, second;
  ASSERT_EQ(gamefile::BuildGame(game, first.str()), std::nullopt);
  // CompileGame supplies the base name the files were written under, plus the reference files and
  // bytes for the comparison below.
  const auto compiled = gamefile::CompileGame(game);
  auto dumped = gamefile::DumpGame(first.str(), compiled.baseName);
  ASSERT_TRUE(dumped.ok()) << dumped.error;

  auto rebuilt = gamefile::BuildGame(dumped.game, second.str());
  // On failure the dump is printed, so the field it wrote wrongly can be seen.
  ASSERT_EQ(rebuilt, std::nullopt) << gamefile::FormatJson(dumped.game);
  for (const auto& file : compiled.files) {
    EXPECT_EQ(ReadFile(second.str() + "/" + file.name), file.bytes) << file.name;
  }
  // Counting the second directory's entries shows the rebuild wrote no file beyond those compiled.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(second.path()), {}),
            static_cast<long>(compiled.files.size()));

  auto again = gamefile::DumpGame(second.str(), compiled.baseName);
  ASSERT_TRUE(again.ok()) << again.error;
  // The second dump is compared with the first rather than with the input JSON, because a dump
  // names things by generated keys and leaves defaults out.
  EXPECT_EQ(gamefile::FormatJson(again.game), gamefile::FormatJson(dumped.game));
}

// kEveryFeature's last command has 15 PrintMessage tokens, exactly the 30 positions a command
// holds. Raw token numbers, a verb given as both yell and YELL, and synonyms given as one oddly
// spaced string must all come back to the same bytes.
TEST(RoundTrip, EveryFeatureGivesTheSameBytes) { ExpectRoundTrip(kEveryFeature); }

TEST(RoundTrip, DemoGameGivesTheSameBytes) {
  std::ifstream file(std::string(QUELM_SOURCE_DIR) + "/games/lantern.json");
  ASSERT_TRUE(file);
  ExpectRoundTrip(json::parse(file));
}

// Only the name is given, so every other field takes its default.
TEST(RoundTrip, SmallestGame) { ExpectRoundTrip(R"({"name": "X"})"_json); }

// The dump names what it can by key and leaves out defaults.
TEST(RoundTrip, DumpUsesKeysAndLeavesOutDefaults) {
  TempDir dir;
  ASSERT_EQ(gamefile::BuildGame(R"({
    "name": "KEYS",
    "rooms": [{"name": "Dark Cellar", "exits": {"up": "top"}}, {"key": "top", "name": "Dark Cellar"},
              {"number": 7, "name": "Far Away"}],
    "nouns": [{"name": "lamp", "location": "top"}, {"name": "lamp", "location": 6}, {"number": 305, "name": "x"}],
    "creatures": [{"name": "ROOM", "location": 7}],
    "commands": [{"verb": "GET", "noun": "LAMP", "tokens": [["SendToRoom", 300, 7], ["GoToRoom", 4], ["NounIs", 2]]}]
  })"_json, dir.str()), std::nullopt);
  // The lower-case keys is accepted as the base name of the files built from KEYS.
  auto dumped = gamefile::DumpGame(dir.str(), "keys");
  ASSERT_TRUE(dumped.ok()) << dumped.error;
  // Keys are the names in lower case with blanks turned to underscores, and a repeated key gets
  // _2. The start, not given, is written as the first room. Room 7 and noun 305 keep their numbers
  // because they do not follow on from the one before. The noun location 6 and GoToRoom 4 have no
  // room behind them and stay numbers. NounIs 2 stays a number although room 2 exists. SendToRoom
  // 300, 7 becomes lamp and far_away.
  EXPECT_EQ(gamefile::FormatJson(dumped.game), R"({
  "name": "KEYS",
  "start": "dark_cellar",
  "rooms": [
    {
      "key": "dark_cellar",
      "name": "Dark Cellar",
      "exits": {"up": "dark_cellar_2"}
    },
    {"key": "dark_cellar_2", "name": "Dark Cellar"},
    {"key": "far_away", "number": 7, "name": "Far Away"}
  ],
  "nouns": [
    {"key": "lamp", "name": "LAMP", "location": "dark_cellar_2"},
    {"key": "lamp_2", "name": "LAMP", "location": 6},
    {"key": "x", "number": 305, "name": "X"}
  ],
  "creatures": [
    {"key": "room", "name": "ROOM", "location": "far_away"}
  ],
  "commands": [
    {
      "verb": "GET",
      "noun": "LAMP",
      "tokens": [["SendToRoom", "lamp", "far_away"], ["GoToRoom", 4], ["NounIs", 2]]
    }
  ]
}
)");
}

}  // namespace
}  // namespace quelm::testing
