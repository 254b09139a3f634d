// The builder refuses a game whose JSON is wrong, saying where and what.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gamefile/game_builder.h"
#include "support/temp_dir.h"

namespace quelm::testing {
namespace {

using nlohmann::json;

// Feeds CompileGame one faulty JSON game per kBadGames entry and expects the exact error text.
// That text begins with the JSON path of the fault, such as rooms[0].points, followed by what is
// wrong. BadGame pairs a readable label, which names the generated test, with the JSON and the
// expected message. Two further tests cover the shortening of a long quoted value and check that
// BuildGame creates no output directory when compiling fails.
struct BadGame {
  const char* what;
  const char* json;
  const char* error;
};

// One character over the 80 that fit in a line, so the intro line that uses it is refused.
const std::string kLongLine(81, 'x');

// Several limits are reached by counting. The four synonyms take 20+20+20+16 = 76 characters, plus
// five blanks (one before each word and one after the last), giving 81. Sixteen PrintMessage
// tokens with one parameter each take 32 positions against 30. A room without a number takes the
// one after the room before, so 299 is followed by 300. The first room in the number-used-twice
// case gets 2, which the second room then asks for again.
const BadGame kBadGames[] = {
    {"no name", R"({"rooms": []})", R"(the game: a "name" is needed: the game's base name of 1 to 8 characters)"},
    {"long base name", R"({"name": "TOOLONGNAME"})", R"(name: "TOOLONGNAME" is 11 characters long; at most 8 fit)"},
    {"base name with a path", R"({"name": "A/B"})", R"(name: a base name is 1 to 8 letters, digits, "_" or "-")"},
    {"unknown top key", R"({"name": "X", "colour": 1})", R"(the game: unknown key "colour")"},
    {"unknown noun key", R"({"name": "X", "nouns": [{"name": "lamp", "colour": "red"}]})",
     R"(nouns[0]: unknown key "colour")"},
    {"entry not an object", R"({"name": "X", "rooms": [3]})", "rooms[0]: expected an object, found a number"},
    {"number as a string", R"({"name": "X", "rooms": [{"points": "5"}]})",
     "rooms[0].points: expected a whole number, found a string"},
    {"fraction", R"({"name": "X", "rooms": [{"points": 1.5}]})",
     "rooms[0].points: expected a whole number, found a fractional number"},
    {"boolean as a number", R"({"name": "X", "nouns": [{"isMovable": 1}]})",
     "nouns[0].isMovable: expected true or false, found a number"},
    {"number beyond 16 bits", R"({"name": "X", "rooms": [{"points": 40000}]})",
     "rooms[0].points: 40000 does not fit in 16 bits (-32768 to 32767)"},
    {"long noun name", R"({"name": "X", "nouns": [{"name": "ABCDEFGHIJKLMNOPQRSTUVW"}]})",
     R"(nouns[0].name: "ABCDEFGHIJKLMNOPQRSTUVW" is 23 characters long; at most 22 fit)"},
    {"long room name", R"({"name": "X", "rooms": [{"name": "A room with a name too long to fit"}]})",
     R"(rooms[0].name: "A room with a name too long to fit" is 34 characters long; at most 30 fit)"},
    {"long word list", R"({"name": "X", "verbSynonyms": {"GET": ["AAAAAAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBBBBBB",
      "CCCCCCCCCCCCCCCCCCCC", "DDDDDDDDDDDDDDDD"]}})",
     "verbSynonyms.GET: the words take 81 characters with their blanks; at most 80 fit"},
    {"word with a blank", R"({"name": "X", "nouns": [{"synonyms": ["LAMP", "OIL LAMP"]}]})",
     "nouns[0].synonyms[1]: a word must be one or more characters without blanks"},
    {"character not in code page 437", R"({"name": "X", "rooms": [{"name": "Euro €"}]})",
     R"(rooms[0].name: "Euro €" holds a character that code page 437 does not have)"},
    {"line end in a title line", R"({"name": "X", "title": ["one\r\ntwo"]})", "title[0]: a line cannot hold a line end"},
    {"unknown token", R"({"name": "X", "commands": [{"tokens": ["IsFirstTurn", ["PrintMesage", 1]]}]})",
     R"(commands[0].tokens[1][0]: unknown token "PrintMesage")"},
    {"missing parameter", R"({"name": "X", "commands": [{"tokens": ["PrintMessage"]}]})",
     R"(commands[0].tokens[0]: "PrintMessage" takes 1 parameter, not 0)"},
    {"too many token positions",
     R"({"name": "X", "commands": [{"tokens": [["PrintMessage", 1], ["PrintMessage", 1], ["PrintMessage", 1],
      ["PrintMessage", 1], ["PrintMessage", 1], ["PrintMessage", 1], ["PrintMessage", 1], ["PrintMessage", 1],
      ["PrintMessage", 1], ["PrintMessage", 1], ["PrintMessage", 1], ["PrintMessage", 1], ["PrintMessage", 1],
      ["PrintMessage", 1], ["PrintMessage", 1], ["PrintMessage", 1]]}]})",
     "commands[0].tokens: the tokens take 32 positions; a command has 30"},
    {"unknown key reference", R"({"name": "X", "nouns": [{"location": "tabel"}]})",
     R"(nouns[0].location: no room, noun or creature has the key "tabel")"},
    {"reference of the wrong kind",
     R"({"name": "X", "rooms": [{"exits": {"north": "lamp"}}], "nouns": [{"key": "lamp"}]})",
     R"(rooms[0].exits.north: "lamp" is a noun, but this must name a room)"},
    {"place word for a room", R"({"name": "X", "rooms": [{"exits": {"north": "carried"}}]})",
     R"(rooms[0].exits.north: "carried" is a place, but this must name a room)"},
    {"token parameter of the wrong kind",
     R"({"name": "X", "rooms": [{"key": "hall"}], "commands": [{"tokens": [["ThingPresent", "hall"]]}]})",
     R"(commands[0].tokens[0][1]: "hall" is a room, but this must name a noun or creature)"},
    {"unknown direction", R"({"name": "X", "rooms": [{"exits": {"northnorth": 2}}]})",
     R"(rooms[0].exits: unknown key "northnorth")"},
    {"exit object without a message", R"({"name": "X", "rooms": [{"exits": {"north": {"text": 1}}}]})",
     R"(rooms[0].exits.north: unknown key "text")"},
    {"exit message out of range", R"({"name": "X", "rooms": [{"exits": {"north": {"message": 501}}}]})",
     "rooms[0].exits.north.message: a message number must lie in 1 to 500"},
    {"key used twice", R"({"name": "X", "rooms": [{"key": "lamp"}], "nouns": [{"key": "lamp"}]})",
     R"(nouns[0].key: the key "lamp" is used twice)"},
    {"place word as a key", R"({"name": "X", "rooms": [{"key": "worn"}]})",
     R"(rooms[0].key: "worn" is a place word, not a key)"},
    {"number used twice", R"({"name": "X", "rooms": [{"name": "A"}, {"number": 2}]})",
     "rooms[1]: room number 2 is used twice"},
    {"number out of range", R"({"name": "X", "nouns": [{"number": 500}]})",
     "nouns[0]: noun number 500 is outside 300 to 499"},
    {"too many rooms by counting on", R"({"name": "X", "rooms": [{"number": 299}, {}]})",
     "rooms[1]: room number 300 is outside 2 to 299"},
    {"message number out of range", R"({"name": "X", "messages": {"501": ["No."]}})",
     R"(messages: a message is named by its number, 1 to 500, not "501")"},
    {"too many questions", R"({"name": "X", "questions": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
      {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})",
     "questions: a game has at most 25 questions"},
    {"unknown verb for synonyms", R"({"name": "X", "verbSynonyms": {"JUMP": ["LEAP"]}})",
     R"(verbSynonyms: unknown key "JUMP")"},
    {"verb without a set", R"({"name": "X", "commands": [{"verb": "WAVE"}]})",
     R"(commands[0]: "WAVE" is not a built-in verb: give the "set" to file it under)"},
    {"set out of range", R"({"name": "X", "commands": [{"set": 700}]})",
     "commands[0].set: a set number must lie in 0 to 699"},
    {"RedirectTo without a redirect", R"({"name": "X", "commands": [{"tokens": ["RedirectTo"]}]})",
     R"(commands[0]: the token RedirectTo needs a "redirect" giving the new verb, noun and object)"},
    {"redirect without RedirectTo", R"({"name": "X", "commands": [{"redirect": {"verb": "GET"}}]})",
     "commands[0].redirect: the command has no RedirectTo token that would use it"},
    {"redirect without a verb", R"({"name": "X", "commands": [{"tokens": ["RedirectTo"], "redirect": {}}]})",
     R"(commands[0].redirect: a redirection needs a "verb")"},
    {"gender word", R"({"name": "X", "creatures": [{"gender": "robot"}]})",
     R"(creatures[0].gender: "robot" is no gender: use thing, female, male or a number)"},
    {"texts not a list", R"({"name": "X", "rooms": [{"description": "A hall."}]})",
     "rooms[0].description: expected a list of lines, found a string"},
};

// A parameterized fixture with no state of its own; each instance gets one BadGame through
// GetParam().
class Errors : public ::testing::TestWithParam<BadGame> {};

TEST_P(Errors, AreReportedWithTheirPlace) {
  // CompileGame takes only the JSON and no output directory, so no temporary directory is needed
  // here.
  const auto result = gamefile::CompileGame(json::parse(GetParam().json));
  EXPECT_EQ(result.error, GetParam().error);
}

// The fourth argument names each generated test from its label, because test names may hold only
// letters, digits and underscores: "long base name" becomes long_base_name.
INSTANTIATE_TEST_SUITE_P(BadGames, Errors, ::testing::ValuesIn(kBadGames), [](const auto& info) {
  std::string name;
  // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
  for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

TEST(Errors, ALongLineIsQuotedInPart) {
  // The second intro line is the 81-character kLongLine, so the error's path is intro[1].
  json game = {{"name", "X"}, {"intro", {"fine", kLongLine}}};
  // Only the first 40 characters of the refused line are quoted, followed by three dots, while the
  // length given is the full 81.
  EXPECT_EQ(gamefile::CompileGame(game).error,
            "intro[1]: \"" + std::string(40, 'x') + "...\" is 81 characters long; at most 80 fit");
}

TEST(Errors, NothingIsWrittenForABadGame) {
  TempDir dir;
  const std::string out = dir.str() + "/out";
  // BuildGame returns an optional error, so has_value() means the build was refused; the room's
  // unknown key "bad" is the fault.
  EXPECT_TRUE(gamefile::BuildGame(R"({"name": "X", "rooms": [{"bad": 1}]})"_json, out).has_value());
  // The output directory does not exist beforehand, so its absence shows the refused build did not
  // even create the directory.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace quelm::testing
