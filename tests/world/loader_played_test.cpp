// Loading a compiled game: what is read where, and every broken file refused with a message
// naming it and exit code 1, never a crash or a hang.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "base/disk_file_system.h"
#include "support/played_game.h"
#include "support/test_game.h"
#include "world/loader.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;

// Uses start, treasure and resurrection rooms, lives, a question, verb synonyms, a numbered
// message, an exit to a room and one to a message, a carried and a worn noun, one creature and one
// command.
json SmallGame() {
  return json::parse(R"({
    "name": "CAVE",
    "start": "cave", "treasureRoom": "vault", "resurrectionRoom": "cave", "lives": 2, "maxScore": 40,
    "intro": ["Welcome."],
    "questions": [{"question": "Colour?", "answer": "BLUE"}],
    "verbSynonyms": {"GET": ["GRAB", "SNATCH"]},
    "messages": {"7": ["Message seven."]},
    "rooms": [
      {"key": "cave", "name": "Cave", "description": ["A cave."], "help": ["Try north."],
       "exits": {"north": "vault", "south": {"message": 7}}, "lightRequirement": 1},
      {"key": "vault", "name": "Vault", "points": 5}
    ],
    "nouns": [
      {"key": "lamp", "name": "LAMP", "adjective": "BRASS", "shortDescription": "a brass lamp",
       "location": "carried", "isLightSource": true, "isOn": true, "weight": 12, "text": ["Made here."]},
      {"key": "hat", "name": "HAT", "shortDescription": "a hat", "location": "worn", "isWearable": true}
    ],
    "creatures": [{"key": "bat", "name": "BAT", "shortDescription": "A bat.", "location": "vault", "gender": "female"}],
    "commands": [{"verb": "GET", "noun": "LAMP", "tokens": [["PrintMessage", 7], "DoneWithTurn"]}]
  })");
}

// Rooms are numbered from 2, nouns from 300 and creatures from 500, in the order given: cave 2,
// vault 3, lamp 300, hat 301, bat 500.
TEST(ReadGameFiles, FillsTheWorldAndGameState) {
  PlayedGame built(SmallGame().dump());
  DiskFileSystem disk;
  World world;
  DescriptionFile descriptions;
  auto error = ReadGameFiles(GameDirectory(disk, built.dir().str()), "CAVE", world, descriptions);
  // A returned value means failure and carries the file and the problem.
  ASSERT_FALSE(error) << error->file << ": " << error->problem;
  const GameState& s = world.state;
  EXPECT_EQ(s.startRoom, 2);
  EXPECT_EQ(s.currentRoom, 2);
  EXPECT_EQ(s.treasureRoom, 3);
  EXPECT_EQ(s.maxLives, 2);
  EXPECT_EQ(s.maxScore, 40);
  EXPECT_EQ(s.lastRoom, 3);
  EXPECT_EQ(s.lastNoun, 301);
  EXPECT_EQ(s.lastCreature, 500);
  EXPECT_EQ(s.carriedCount, 1);
  EXPECT_EQ(s.wornCount, 1);
  EXPECT_TRUE(s.commandsPresent);
  EXPECT_EQ(s.commandCount, 1);
  EXPECT_EQ(world.questions[1], "Colour?");
  EXPECT_EQ(world.answers[1], "BLUE");
  // Question 2 is not in the JSON and reads as NONE.
  EXPECT_EQ(world.questions[2], "NONE");
  // GET's synonyms are kept as one space-separated string with a space at each end, under GET's
  // verb number 33, the same number firstCommand and lastCommand use.
  EXPECT_EQ(world.verbSynonyms[33], " GRAB SNATCH ");
  EXPECT_EQ(world.Room(2).exits[0], 3);
  // The exit to message 7 is stored as 1007, where the exit to the vault keeps the room number 3.
  EXPECT_EQ(world.Room(2).exits[1], 1007);
  EXPECT_EQ(world.Room(3).points, 5);
  EXPECT_EQ(world.Noun(300).location, kCarried);
  EXPECT_EQ(world.Noun(300).weight, 12);
  EXPECT_TRUE(world.Noun(300).isOn);
  EXPECT_EQ(world.Noun(301).location, kWorn);
  // "female" is stored as gender 1.
  EXPECT_EQ(world.Creature(500).gender, 1);
  ASSERT_EQ(world.commands.size(), 1u);
  EXPECT_EQ(world.commands[0].nounWord, "LAMP");
  EXPECT_EQ(world.firstCommand[33], 1);
  EXPECT_EQ(world.lastCommand[33], 1);

  // Reads only a reference's first record, which is enough for these one-line texts.
  auto text = [&](DescriptionRef ref) { return descriptions.ReadRecord(ref.first).str(); };
  EXPECT_EQ(text(world.TextRef(TextKind::Intro, 0)), "Welcome.");
  EXPECT_EQ(text(world.messages[7]), "Message seven.");
  EXPECT_EQ(text(world.RoomTextRefs(2).help), "Try north.");
  EXPECT_EQ(text(world.NounTextRefs(300).text), "Made here.");
  // The vault has no description in the JSON, so its reference does not exist.
  EXPECT_FALSE(world.RoomTextRefs(3).description.Exists());
}

// Without creatures or commands no DA4 or DA5 file is written, and loading still succeeds, with
// lastCreature 0.
TEST(ReadGameFiles, NoCreaturesAndNoCommandsNeedNoFiles) {
  json game = SmallGame();
  game.erase("creatures");
  game.erase("commands");
  PlayedGame built(game.dump());
  EXPECT_FALSE(std::filesystem::exists(built.dir().path() / "CAVE.DA4"));
  EXPECT_FALSE(std::filesystem::exists(built.dir().path() / "CAVE.DA5"));
  DiskFileSystem disk;
  World world;
  DescriptionFile descriptions;
  EXPECT_FALSE(ReadGameFiles(GameDirectory(disk, built.dir().str()), "CAVE", world, descriptions));
  EXPECT_EQ(world.state.lastCreature, 0);
  EXPECT_FALSE(world.state.commandsPresent);
}

// The index file's lines, to break one of them.
std::vector<std::string> IndexLines(const PlayedGame& built) {
  std::istringstream in(built.dir().Read("CAVE.DA1"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Writes each line back with a newline, so lines cut from the vector are gone from the file.
void WriteIndex(const PlayedGame& built, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  built.dir().Write("CAVE.DA1", text);
}

// One case: a test name, the damage done to the built files, and the file and problem the error
// must name.
struct Breakage {
  const char* name;
  std::function<void(const PlayedGame&)> breakIt;
  std::string file;
  std::string problem;
};

class BrokenGame : public ::testing::TestWithParam<Breakage> {};

// Each case plays one LOOK on the damaged game and expects exit 1 and one stderr line of the form
// "quelm: dir/file: problem".
TEST_P(BrokenGame, StopsWithAMessageNamingTheFile) {
  const Breakage& b = GetParam();
  PlayedGame built(SmallGame().dump());
  b.breakIt(built);
  auto run = built.Play("look\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "quelm: " + built.dir().str() + "/" + b.file + ": " + b.problem + "\n");
}

// Cuts the file to the given byte length, keeping its start.
void Truncate(const PlayedGame& built, const std::string& file, std::size_t bytes) {
  std::filesystem::resize_file(built.dir().path() / file, bytes);
}

// Lines count from 1, as the index line numbers in the messages do.
void SetIndexLine(const PlayedGame& built, std::size_t line, const std::string& text) {
  auto lines = IndexLines(built);
  lines[line - 1] = text;
  WriteIndex(built, lines);
}

// Index lines as these cases use them: 1 start room, 4 lives, 5 maximum score, 6 last room, 7 last
// noun, 8 last creature, 9 command count, 12 the intro's text record. Limits are 299 rooms, 499
// nouns, 699 creatures and 700 commands. short_rooms cuts the room file so that, by its message,
// one whole room record remains.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenGame,
    ::testing::Values(
        Breakage{"missing_index", [](auto& b) { std::filesystem::remove(b.dir().path() / "CAVE.DA1"); }, "CAVE.DA1",
                 "cannot be opened"},
        Breakage{"missing_nouns", [](auto& b) { std::filesystem::remove(b.dir().path() / "CAVE.DA3"); }, "CAVE.DA3",
                 "cannot be opened"},
        Breakage{"missing_creatures", [](auto& b) { std::filesystem::remove(b.dir().path() / "CAVE.DA4"); },
                 "CAVE.DA4", "cannot be opened"},
        Breakage{"missing_commands", [](auto& b) { std::filesystem::remove(b.dir().path() / "CAVE.DA5"); },
                 "CAVE.DA5", "cannot be opened"},
        Breakage{"short_rooms", [](auto& b) { Truncate(b, "CAVE.DA2", 174 + 100); }, "CAVE.DA2",
                 "the file holds 1 room records; the index file counts 2"},
        Breakage{"short_nouns", [](auto& b) { Truncate(b, "CAVE.DA3", 0); }, "CAVE.DA3",
                 "the file holds 0 noun records; the index file counts 2"},
        Breakage{"short_creatures", [](auto& b) { Truncate(b, "CAVE.DA4", 227); }, "CAVE.DA4",
                 "the file holds 0 creature records; the index file counts 1"},
        Breakage{"short_commands", [](auto& b) { Truncate(b, "CAVE.DA5", 130); }, "CAVE.DA5",
                 "the file holds 0 command records; the index file counts 1"},
        Breakage{"number_is_a_word", [](auto& b) { SetIndexLine(b, 4, "two"); }, "CAVE.DA1",
                 "line 4: the number of lives is not a 16-bit number: \"two\""},
        Breakage{"number_too_big", [](auto& b) { SetIndexLine(b, 5, "40000"); }, "CAVE.DA1",
                 "line 5: the maximum score is not a 16-bit number: \"40000\""},
        Breakage{"number_with_junk", [](auto& b) { SetIndexLine(b, 1, "2x"); }, "CAVE.DA1",
                 "line 1: the start room is not a 16-bit number: \"2x\""},
        Breakage{"too_many_rooms", [](auto& b) { SetIndexLine(b, 6, "300"); }, "CAVE.DA1",
                 "the last room is 300, more than the 299 a game can have"},
        Breakage{"too_many_nouns", [](auto& b) { SetIndexLine(b, 7, "500"); }, "CAVE.DA1",
                 "the last noun is 500, more than the 499 a game can have"},
        Breakage{"too_many_creatures", [](auto& b) { SetIndexLine(b, 8, "32767"); }, "CAVE.DA1",
                 "the last creature is 32767, more than the 699 a game can have"},
        Breakage{"too_many_commands", [](auto& b) { SetIndexLine(b, 9, "701"); }, "CAVE.DA1",
                 "the command count is 701, more than the 700 a game can have"},
        Breakage{"index_cut_short",
                 [](auto& b) {
                   // Keeping 200 lines cuts the index before its end, which the loader reports at
                   // set 68.
                   auto lines = IndexLines(b);
                   lines.resize(200);
                   WriteIndex(b, lines);
                 },
                 "CAVE.DA1", "the file ends before the first command of set 68"},
        Breakage{"intro_beyond_the_descriptions", [](auto& b) { SetIndexLine(b, 12, "9999"); }, "CAVE.D$$",
                 "text record 9999 lies beyond the end of the file (6 records)"}),
    [](const auto& info) { return info.param.name; });

// Twenty rounds each overwrite 40 bytes of the room file, with places and values from a fixed
// linear congruential sequence, so every run damages the file the same way. Whatever the damage,
// the run must end with exit code 0 or 1.
TEST(BrokenGame, ARandomlyDamagedGameNeverCrashesOrHangs) {
  PlayedGame built(SmallGame().dump());
  const std::string original = built.dir().Read("CAVE.DA2");
  unsigned seed = 12345;
  for (int round = 0; round < 20; ++round) {
    std::string damaged = original;
    for (int k = 0; k < 40; ++k) {
      // The unsigned seed wraps modulo 2^32, which is defined behaviour.
      seed = seed * 1103515245 + 12345;
      // Position and byte come from the higher bits, since the low bits of such a generator repeat
      // quickly.
      damaged[(seed >> 8) % damaged.size()] = static_cast<char>(seed >> 16);
    }
    built.dir().Write("CAVE.DA2", damaged);
    auto run = built.Play("look\nn\ns\nhelp\nlist exits\nwait\n");
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.err;
  }
}

}  // namespace
}  // namespace quelm
