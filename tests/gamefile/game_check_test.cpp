// quelm-gamefile check: each kind of fault in a small game of its own, found and named; a sound
// game, the demo among them, has no findings.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "gamefile/game_builder.h"
#include "gamefile/game_check.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quelm::testing {
namespace {

using nlohmann::json;

// Two rooms joined both ways, a box holding a key, a cat, a message, a question and a command
// that uses them all: nothing to find.
json SoundGame() {
  // Exercises quelm-gamefile's check mode through CheckGameJson, CheckCompiledGame and the program
  // binary. Each FaultCase applies one damage function to a fresh copy of SoundGame, whose own
  // check must come out empty. Its formatted findings are then compared line for line, in order.
  // The compiled test applies every damage to one game, builds it, and expects the check of the
  // written files to match the check of the JSON. The last two tests run the binary and look at
  // its exit code, standard output and standard error.
  return json::parse(R"({
    "name": "CHK",
    "messages": {"1": ["Hello."]},
    "questions": [{"question": "Why?", "answer": "BECAUSE"}],
    "rooms": [
      {"key": "hall", "name": "Hall", "description": ["A hall."], "exits": {"north": "yard"}},
      {"key": "yard", "name": "Yard", "description": ["A yard."], "exits": {"south": "hall"}}
    ],
    "nouns": [
      {"key": "box", "name": "BOX", "location": "hall", "isOpenable": true},
      {"key": "key", "name": "KEY", "synonyms": ["KEY", "LATCHKEY"], "location": "box"}
    ],
    "creatures": [{"key": "cat", "name": "CAT", "location": "yard"}],
    "commands": [
      {"verb": "GET", "noun": "KEY", "tokens": [["ThingPresent", "key"], ["PrintMessage", 1], ["AskQuestion", 1],
                                               ["TurnFlagOn", 3], "DoneWithTurn"]}
    ]
  })");
}

std::vector<std::string> Findings(const json& game) {
  const gamefile::CheckResult result = gamefile::CheckGameJson(game);
  // A failed check prints its error here but still returns whatever findings it gathered, so the
  // comparison in the caller fails too.
  EXPECT_TRUE(result.ok()) << result.error;
  std::vector<std::string> lines;
  for (const auto& finding : result.findings) lines.push_back(gamefile::FormatFinding(finding));
  return lines;
}

// These return references into the JSON, so the damage functions edit the game in place.
json& Room(json& game, int i) { return game["rooms"][static_cast<std::size_t>(i)]; }
json& Noun(json& game, int i) { return game["nouns"][static_cast<std::size_t>(i)]; }
void AddCommand(json& game, const char* command) { game["commands"].push_back(json::parse(command)); }

struct FaultCase {
  const char* fault;
  std::function<void(json&)> damage;
  std::vector<std::string> expected;
};

// SoundGame's rooms are 2 (hall) and 3 (yard), its nouns are 300 (box) and 301 (key), and its
// creature is 500, so a room pushed after them becomes room 4. Checking a token list stops at an
// illegal token, so PrintMessage 600 after token 172 is never reported.
const std::vector<FaultCase> kFaultCases = {
    {"a room no exit leads to",
     [](json& g) { g["rooms"].push_back(json::parse(R"({"name": "Vault", "description": ["Shut."]})")); },
     {R"(room 4 "Vault": no exit or command leads here)"}},
    {"a room only a command leads to is reached",
     [](json& g) {
       // GoToRoom in a command counts as a way into the room, so this case expects no finding.
       g["rooms"].push_back(json::parse(R"({"key": "vault", "name": "Vault", "description": ["Shut."]})"));
       AddCommand(g, R"({"verb": "WAIT", "tokens": [["GoToRoom", "vault"]]})");
     },
     {}},
    {"exits to rooms that do not exist",
     [](json& g) {
       Room(g, 0)["exits"]["east"] = 250;
       Room(g, 0)["exits"]["west"] = -3;
     },
     {R"(room 2 "Hall": the exit east leads to room 250, which does not exist)",
      R"(room 2 "Hall": the exit west leads to room -3, which does not exist)"}},
    {"a start room that is not a room", [](json& g) { g["start"] = 250; },
     {"game: the start room 250 is not a room"}},
    {"a noun in a place that does not exist", [](json& g) { Noun(g, 0)["location"] = 280; },
     {"noun 300 BOX: lies in place 280, which does not exist"}},
    {"a creature that is not in a room", [](json& g) { g["creatures"][0]["location"] = 300; },
     {"creature 500 CAT: is in place 300, which is not a room"}},
    {"containers inside themselves", [](json& g) { Noun(g, 0)["location"] = "key"; },
     {"noun 300 BOX: is inside itself", "noun 301 KEY: is inside itself"}},
    {"texts referred to but missing",
     [](json& g) {
       Room(g, 1).erase("description");
       Room(g, 1)["exits"]["east"] = json{{"message", 9}};
       Noun(g, 1)["isReadable"] = true;
       AddCommand(g, R"({"verb": "WAIT", "tokens": [["PrintMessage", 2]]})");
     },
     {R"(room 3 "Yard": the exit east prints message 9, which has no text)", R"(room 3 "Yard": has no description)",
      "noun 301 KEY: is readable but has no text",
      "command 1 WAIT ANY ANY: PrintMessage at position 1: message 2 has no text"}},
    {"messages, questions, flags, counters and variables out of range",
     [](json& g) {
       // Positions count tokens and their parameters from 1. PrintMessage 501 fills positions 1
       // and 2, so AskQuestion 26 sits at 3 and AskQuestion 2 at 5. TurnFlagOn follows at 7,
       // TurnCounterOn at 9, and SetVariableTo, with two parameters, at 11.
       AddCommand(g, R"({"verb": "WAIT", "tokens": [["PrintMessage", 501], ["AskQuestion", 26], ["AskQuestion", 2],
                      ["TurnFlagOn", 256], ["TurnCounterOn", 51], ["SetVariableTo", 51, 1]]})");
     },
     {"command 1 WAIT ANY ANY: PrintMessage at position 1: message 501 is beyond the messages 1 to 500",
      "command 1 WAIT ANY ANY: AskQuestion at position 3: question 26 is beyond the questions 1 to 25",
      "command 1 WAIT ANY ANY: AskQuestion at position 5: question 2 is not written",
      "command 1 WAIT ANY ANY: TurnFlagOn at position 7: flag 256 is beyond the flags 0 to 255",
      "command 1 WAIT ANY ANY: TurnCounterOn at position 9: counter 51 is beyond the counters 0 to 50",
      "command 1 WAIT ANY ANY: SetVariableTo at position 11: variable 51 is beyond the variables 0 to 50"}},
    {"things that do not exist in tokens",
     [](json& g) { AddCommand(g, R"({"verb": "WAIT", "tokens": [["GetThing", 450], ["GoToRoom", 3], ["GoToRoom", 0]]})"); },
     {"command 1 WAIT ANY ANY: GetThing at position 1: thing 450 does not exist",
      "command 1 WAIT ANY ANY: GoToRoom at position 5: room 0 does not exist"}},
    {"illegal tokens end the list",
     [](json& g) { AddCommand(g, R"({"verb": "WAIT", "tokens": ["DoneWithTurn", [172], ["PrintMessage", 600]]})"); },
     {"command 1 WAIT ANY ANY: illegal token 172 at position 2"}},
    {"parameters beyond the last position",
     [](json& g) {
       // Fourteen PrintMessage tokens fill positions 1 to 28, so the raw token lands at 29 and its
       // parameters run past 30.
       json tokens = json::array();
       for (int i = 0; i < 14; ++i) tokens.push_back(json::array({"PrintMessage", 1}));
       tokens.push_back(json::array({19, 300}));  // ThingIsLocated, written raw: the builder refuses it
       g["commands"].push_back({{"verb", "WAIT"}, {"tokens", tokens}});
     },
     {"command 1 WAIT ANY ANY: ThingIsLocated at position 29 has parameters beyond position 30"}},
    {"commands that can never match",
     [](json& g) {
       // Command numbers in the findings do not follow the JSON order: the last command added here
       // is reported as command 1.
       AddCommand(g, R"({"verb": "GET", "noun": "LATCHKEY", "tokens": ["DoneWithTurn"]})");
       AddCommand(g, R"({"verb": "GET", "set": "DROP", "tokens": ["DoneWithTurn"]})");
       AddCommand(g, R"({"verb": "ANY", "noun": "KEY", "tokens": ["DoneWithTurn"]})");
     },
     {"command 1 ANY KEY ANY: can never match: the pass for every sentence has no word KEY",
      "command 3 GET LATCHKEY ANY: can never match: LATCHKEY is a synonym, and commands see the name KEY",
      "command 4 GET ANY ANY: can never match: no sentence tried against set 41 has the verb GET"}},
};

TEST(GameCheck, FindsEachKindOfFault) {
  // The undamaged game must come out empty, or every case below would carry its findings too.
  EXPECT_EQ(Findings(SoundGame()), std::vector<std::string>{});
  for (const FaultCase& c : kFaultCases) {
    // Each case starts from a fresh copy, so its expected list holds only the findings its own
    // damage causes.
    json game = SoundGame();
    c.damage(game);
    EXPECT_EQ(Findings(game), c.expected) << c.fault;
  }
}

TEST(GameCheck, ReadsCompiledGamesAsTheJsonSaysThem) {
  json game = SoundGame();
  // Here all the damages pile onto one game, so findings from different cases sit side by side,
  // and the builder must still accept the game.
  for (const FaultCase& c : kFaultCases) c.damage(game);
  TempDir dir;
  ASSERT_EQ(gamefile::BuildGame(game, dir.str()), std::nullopt);
  // The base name is given in lower case as chk, while the game's name is CHK.
  const gamefile::CheckResult compiled = gamefile::CheckCompiledGame(dir.str(), "chk");
  ASSERT_TRUE(compiled.ok()) << compiled.error;
  EXPECT_EQ(compiled.findings, gamefile::CheckGameJson(game).findings);
  // Guards against both checks agreeing only because both found nothing.
  EXPECT_GT(compiled.findings.size(), 20u);
}

TEST(GameCheck, TheDemoIsClean) {
  // The demo is checked in both forms: the JSON source, and the compiled files named by directory
  // and base name.
  ProgramRun run = RunProgram(QUELM_GAMEFILE_BINARY, {"check", QUELM_SOURCE_DIR "/games/lantern.json"}, "");
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.out + run.err, "");
  run = RunProgram(QUELM_GAMEFILE_BINARY, {"check", QUELM_DEMO_DIR "/LANTERN"}, "");
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.out + run.err, "");
}

TEST(GameCheck, FindingsGoToStandardOutputWithExitCodeOne) {
  TempDir dir;
  json game = SoundGame();
  game["start"] = 250;
  dir.Write("game.json", game.dump());
  ProgramRun run = RunProgram(QUELM_GAMEFILE_BINARY, {"check", dir.str() + "/game.json"}, "");
  EXPECT_EQ(run.exitCode, 1);
  // Each finding is one line on standard output, in the same text FormatFinding gives.
  EXPECT_EQ(run.out, "game: the start room 250 is not a room\n");
  EXPECT_EQ(run.err, "");

  run = RunProgram(QUELM_GAMEFILE_BINARY, {"check", dir.str() + "/MISSING"}, "");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  // An input that cannot be read is reported on standard error instead, prefixed with the program
  // name and the path; only that prefix is checked.
  EXPECT_NE(run.err.find("quelm-gamefile: " + dir.str() + "/MISSING: "), std::string::npos) << run.err;
}

}  // namespace
}  // namespace quelm::testing
