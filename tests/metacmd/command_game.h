#pragma once
// A game built from JSON by the game-file builder and loaded into this process, for running the
// meta-command engine directly: set the sentence, run a pass, look at the world and at what was
// written. The plain front end reads the typed lines and records the waits and tones it is asked
// for.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "console/frontend/plain_console.h"
#include "console/printer.h"
#include "game/game.h"
#include "gamefile/game_builder.h"
#include "metacmd/run_commands.h"
#include "support/temp_dir.h"
#include "support/test_game.h"
#include "world/loader.h"
#include "world/verb_table.h"

namespace quelm::testing {

class RecordingConsole : public PlainConsole {
 public:
  using PlainConsole::PlainConsole;
  void Delay(int milliseconds) override { delays.push_back(milliseconds); }
  void Tone(int hertz, int milliseconds) override { tones.emplace_back(hertz, milliseconds); }
  std::vector<int> delays;
  std::vector<std::pair<int, int>> tones;
};

class CommandGame {
 public:
  // input: the lines typed at the questions, each ended by "\n". At its end GameEnd is thrown.
  explicit CommandGame(const nlohmann::json& json, const std::string& input = "")
      : input_(input),
        console_(input_, output_, /*inputIsTerminal=*/false),
        printer_(TestDisk()),
        game_(console_, printer_, TestDisk()) {
    auto error = gamefile::BuildGame(json, dir_.str());
    EXPECT_FALSE(error.has_value()) << *error;
    auto problem = ReadGameFiles(GameDirectory(TestDisk(), dir_.str()), json.at("name").get<std::string>(), game_.world,
                                 game_.descriptions);
    EXPECT_FALSE(problem.has_value()) << problem->file << ": " << problem->problem;
    game_.randomEngine.seed(1);
  }

  // The set the passes try, when a test chooses it (the ANYBODY set, say).
  int passSet = -1;

  Game& game() { return game_; }
  World& world() { return game_.world; }
  GameState& state() { return game_.world.state; }
  ParsedCommand& sentence() { return game_.parser.command; }
  RecordingConsole& console() { return console_; }
  std::string TakeOutput() {
    std::string text = output_.str();
    output_.str("");
    return text;
  }

  // The sentence as the parser leaves it: the words are the names of the things they name.
  void SetSentence(const std::string& verb, int nounId = 0, int objectId = 0) {
    ParsedCommand& s = sentence();
    s.verbWord = verb;
    s.nounId = static_cast<ObjectId>(nounId);
    s.objectId = static_cast<ObjectId>(objectId);
    s.nounWord = NameOfThing(nounId);
    s.objectWord = NameOfThing(objectId);
  }

  // The main pass for the sentence.
  void RunMainPass() {
    ParsedCommand& s = sentence();
    RunCommands(game_, SetOf(s.verbWord), s.verbWord, s.nounWord, s.objectWord);
  }
  // A pass for the verb's set with the sentence's noun and object, leaving the sentence's verb.
  void RunPass(const std::string& verb) {
    Word v = verb, n = sentence().nounWord, o = sentence().objectWord;
    RunCommands(game_, SetOf(v), v, n, o);
  }

 private:
  // The set of the verb, or of the addressee when one is addressed; passSet when it is set.
  int SetOf(const Word& verb) {
    const int addressee = game_.parser.addressee;
    if (passSet >= 0) return passSet;
    return addressee != 0 ? addressee : VerbIndex(verb);
  }

  std::string NameOfThing(int id) {
    if (world().IsNoun(id)) return world().Noun(id).name.str();
    if (world().IsCreature(id)) return world().Creature(id).name.str();
    return "";
  }

  TempDir dir_;
  std::istringstream input_;
  std::ostringstream output_;
  RecordingConsole console_;
  FilePrinter printer_;  // no file: never ready
  Game game_;
};

}  // namespace quelm::testing
