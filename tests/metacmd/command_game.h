#pragma once
// A test game for running the meta-command engine directly: set the sentence, run a pass, look
// at the world and at what was written.

#include <string>

#include "support/test_game.h"

namespace quelm::testing {

class CommandGame : public TestGame {
 public:
  // json: the game as JSON text; input: the lines typed at the questions, each ended by "\n".
  explicit CommandGame(const std::string& json, const std::string& input = "")
      : TestGame(TestGameSetup{.json = json, .input = input}) {}

  // The set the passes try, when a test chooses it (the ANYBODY set, say).
  int passSet = -1;

  ParsedCommand& sentence() { return game().parser.command; }

  // The sentence as the parser leaves it: the words are the names of the things they name.
  void SetSentence(const std::string& verb, int nounId = 0, int objectId = 0);
  // The main pass for the sentence.
  void RunMainPass();
  // A pass for the verb's set with the sentence's noun and object, leaving the sentence's verb.
  void RunPass(const std::string& verb);

 private:
  // The set of the verb, or of the addressee when one is addressed; passSet when it is set.
  int SetOf(const Word& verb);
  std::string NameOfThing(int id);
};

}  // namespace quelm::testing
