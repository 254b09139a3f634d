// What the builder computes: numbering, contents counts and their overrides, the command file's
// order with the first and last command of each set, and redirection targets.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

#include "base/disk_file_system.h"
#include "gamefile/game_builder.h"
#include "support/temp_dir.h"
#include "support/test_game.h"
#include "world/loader.h"

namespace quelm::testing {
namespace {

// Rooms are numbered from 2, nouns from 300 and creatures from 500, in list order, so hall is room
// 2, the box is noun 300 and bob is creature 500.
TEST(Counts, ContentsCountsFollowTheLocations) {
  TestGame game(TestGameSetup{.json = R"({
    "name": "COUNTS",
    "rooms": [{"key": "hall", "name": "Hall"}, {"key": "yard", "name": "Yard"}],
    "nouns": [{"key": "box", "name": "box", "location": "hall"},
              {"name": "a", "location": "box"}, {"name": "b", "location": "box"},
              {"name": "c", "location": "carried"}, {"name": "d", "location": "carried"},
              {"name": "e", "location": "worn"}, {"name": "f", "location": "bob"},
              {"name": "g"}],
    "creatures": [{"key": "bob", "name": "bob", "location": "yard"}]
  })"});
  const World& world = game.world();
  EXPECT_EQ(world.Room(2).contentsCount, 1);
  EXPECT_EQ(world.Room(3).contentsCount, 0);  // a creature in a room is no content
  // a and b are in the box and f is with bob. c and d are carried, e is worn, and g, with no
  // location, counts nowhere.
  EXPECT_EQ(world.Noun(300).contentsCount, 2);
  EXPECT_EQ(world.Creature(500).contentsCount, 1);
  EXPECT_EQ(world.state.carriedCount, 2);
  EXPECT_EQ(world.state.wornCount, 1);
}

TEST(Counts, OverridesReplaceTheComputedCountsAndAreDumpedOnlyThen) {
  TempDir dir;
  // The computed counts would be 1 for the hall, 0 carried and 1 worn; each given value replaces
  // them.
  ASSERT_EQ(gamefile::BuildGame(R"({
    "name": "OVER", "carriedCount": 7, "wornCount": 0,
    "rooms": [{"key": "hall", "name": "Hall", "contentsCount": 3}, {"name": "Yard", "contentsCount": 0}],
    "nouns": [{"name": "lamp", "location": "hall"}, {"name": "hat", "location": "worn"}]
  })"_json, dir.str()), std::nullopt);
  DiskFileSystem disk;
  World world;
  DescriptionFile descriptions;
  // An empty optional means no error, so the files loaded.
  ASSERT_FALSE(ReadGameFiles(GameDirectory(disk, dir.str()), "OVER", world, descriptions).has_value());
  EXPECT_EQ(world.Room(2).contentsCount, 3);
  EXPECT_EQ(world.state.carriedCount, 7);
  EXPECT_EQ(world.state.wornCount, 0);

  auto dumped = gamefile::DumpGame(dir.str(), "OVER");
  ASSERT_TRUE(dumped.ok()) << dumped.error;
  EXPECT_EQ(dumped.game["carriedCount"], 7);
  // wornCount 0 is dumped because it differs from the computed 1, while the yard's 0 matches and
  // is left out.
  EXPECT_EQ(dumped.game["wornCount"], 0);
  EXPECT_EQ(dumped.game["rooms"][0]["contentsCount"], 3);
  EXPECT_FALSE(dumped.game["rooms"][1].contains("contentsCount"));  // 0 is what the locations give
}

// A given number sets where numbering resumes: Four is 4, Five follows as 5, Two is 2, and the
// unlisted 3 becomes an unused record.
TEST(Numbering, EntriesFollowOnAndGapsAreUnusedRecords) {
  TestGame game(TestGameSetup{.json = R"({
    "name": "GAPS",
    "rooms": [{"number": 4, "name": "Four"}, {"name": "Five"}, {"number": 2, "name": "Two"}],
    "nouns": [{"number": 302, "name": "x"}],
    "creatures": [{"name": "bob"}]
  })"});
  const World& world = game.world();
  EXPECT_EQ(world.state.lastRoom, 5);
  EXPECT_EQ(world.Room(2).name, "Two");
  EXPECT_EQ(world.Room(3).name, "none");
  EXPECT_EQ(world.Room(4).name, "Four");
  EXPECT_EQ(world.Room(5).name, "Five");
  EXPECT_EQ(world.state.startRoom, 4);  // the first room of the list
  EXPECT_EQ(world.state.resurrectionRoom, 4);
  EXPECT_EQ(world.state.lastNoun, 302);
  // Unused records carry placeholders: name and position text "none", and an adjective of one
  // space.
  EXPECT_EQ(world.Noun(300).name, "none");
  EXPECT_EQ(world.Noun(300).adjective, " ");
  EXPECT_EQ(world.Noun(300).positionText, "none");
  EXPECT_EQ(world.state.lastCreature, 500);
}

TEST(Numbering, AGameWithoutNounsOrCreatures) {
  TestGame game(TestGameSetup{.json = R"({"name": "BARE", "rooms": [{"name": "Hall"}]})"});
  // No nouns leaves lastNoun one below the first noun number; no creatures leaves lastCreature 0.
  EXPECT_EQ(game.world().state.lastNoun, 299);
  EXPECT_EQ(game.world().state.lastCreature, 0);
  EXPECT_FALSE(game.world().state.commandsPresent);
}

// Commands are sorted by set, keeping list order within a set. A verb of ANY, or none, goes to set
// 0; otherwise GET is 33, DROP 41, ANYBODY 106, and a creature's key or number gives its creature
// number.
TEST(Commands, SortedBySetKeepingListOrderWithFirstAndLastOfEverySet) {
  TestGame game(TestGameSetup{.json = R"({
    "name": "SETS",
    "rooms": [{"name": "Hall"}],
    "creatures": [{"key": "bob", "name": "bob"}, {"name": "amy"}],
    "commands": [
      {"verb": "GET", "noun": "A"},
      {"verb": "DROP"},
      {"verb": "ANY", "noun": "FIRST"},
      {"verb": "GET", "noun": "B"},
      {"verb": "NORTH", "set": "bob"},
      {"verb": "WAVE", "set": "ANYBODY"},
      {"verb": "GET", "noun": "C"},
      {"noun": "SECOND"},
      {"verb": "HELLO", "set": 501}
    ]
  })"});
  const World& world = game.world();
  ASSERT_TRUE(world.state.commandsPresent);
  ASSERT_EQ(world.state.commandCount, 9);
  std::vector<std::pair<int, std::string>> order;
  // Commands with no noun show the noun word ANY.
  for (const auto& command : world.commands) order.emplace_back(command.verbNumber, command.nounWord.str());
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "FIRST"}, {0, "SECOND"}, {33, "A"}, {33, "B"}, {33, "C"}, {41, "ANY"}, {106, "ANY"}, {500, "ANY"},
      {501, "ANY"}};
  EXPECT_EQ(order, expected);
  // Positions are 1-based in the sorted list, so set 33 covers 3 to 5.
  const std::map<int, std::pair<int, int>> ranges = {{0, {1, 2}},   {33, {3, 5}},   {41, {6, 6}},
                                                      {106, {7, 7}}, {500, {8, 8}}, {501, {9, 9}}};
  for (int set = 0; set < kCommandSets; ++set) {
    // A set with no commands has first 0 and last -1.
    auto range = ranges.contains(set) ? ranges.at(set) : std::pair{0, -1};
    EXPECT_EQ(world.firstCommand[set], range.first) << set;
    EXPECT_EQ(world.lastCommand[set], range.second) << set;
  }
}

TEST(Commands, RedirectionTargetFollowsItsCommand) {
  TestGame game(TestGameSetup{.json = R"({
    "name": "REDIR",
    "rooms": [{"name": "Hall"}],
    "commands": [
      {"verb": "DUMMY_VERB3", "noun": "LAMP", "tokens": [["PrintMessage", 1], "RedirectTo"],
       "redirect": {"verb": "GET"}},
      {"verb": "DUMMY_VERB3", "tokens": ["RedirectTo"],
       "redirect": {"verb": "SWING", "noun": "VERB", "object": "NAME", "set": "THROW"}},
      {"verb": "GET"}
    ]
  })"});
  const auto& commands = game.world().commands;
  // Each RedirectTo command gets a record for its target straight after it, so three commands give
  // five records.
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(commands[0].verbNumber, 33);
  EXPECT_EQ(commands[1].verbNumber, 60);  // DUMMY_VERB3 (the spare verbs are interleaved)
  const CommandRecord& first = commands[2];
  // A redirection record's verb number is 2000 plus the target verb's number, so GET (33) gives
  // 2033. Its noun and object default to NOUN and OBJECT, and its tokens are all zero.
  EXPECT_EQ(first.verbNumber, 2000 + 33);
  EXPECT_EQ(first.verbWord, "GET");
  EXPECT_EQ(first.nounWord, "NOUN");
  EXPECT_EQ(first.objectWord, "OBJECT");
  EXPECT_EQ(first.tokens, (std::array<std::int16_t, kTokenCount>{}));
  const CommandRecord& second = commands[4];
  EXPECT_EQ(second.verbNumber, 2000 + 14);
  EXPECT_EQ(second.verbWord, "SWING");
  EXPECT_EQ(second.nounWord, "VERB");
  EXPECT_EQ(second.objectWord, "NAME");
  // Set 60 spans positions 2 to 5: its two commands, each followed by its target.
  EXPECT_EQ(game.world().firstCommand[60], 2);
  EXPECT_EQ(game.world().lastCommand[60], 5);
}

// Token names become their numbers and keys become object ids (lamp 300, worn 1000, bob 500, hall
// 2). Raw numbers pass through, alone or in a list, and each name's parameters follow it in one
// flat array.
TEST(Commands, TokenNamesParametersAndRawNumbers) {
  TestGame game(TestGameSetup{.json = R"({
    "name": "TOKENS",
    "rooms": [{"key": "hall", "name": "Hall"}],
    "nouns": [{"key": "lamp", "name": "lamp"}],
    "creatures": [{"key": "bob", "name": "bob"}],
    "commands": [{"tokens": ["NOT", ["ThingIsLocated", "lamp", "worn"], "OR", ["NameIs", "bob"],
                             ["GoToRoom", "hall"], 999, [13, -1, 7]]}]
  })"});
  const std::array<std::int16_t, kTokenCount> expected = {90, 19, 300, 1000, 91, 79, 500, 92, 2, 999, 13, -1, 7};
  EXPECT_EQ(game.world().commands.at(0).tokens, expected);
}

}  // namespace
}  // namespace quelm::testing
