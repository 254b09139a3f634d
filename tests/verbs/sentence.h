#pragma once
// A sentence handed to the dispatcher as the parser and the presence check leave it: the words
// in the parsed command, the noun and object resolved, the verb as typed in lower case.

#include <string>
#include <string_view>

#include "base/text_helpers.h"
#include "parser/noun_resolution.h"
#include "support/test_game.h"
#include "verbs/dispatcher.h"

namespace quelm::testing {

// Dispatches the sentence and returns what it wrote.
inline std::string Sentence(TestGame& t, std::string_view verb, std::string_view noun = "",
                            std::string_view preposition = "", std::string_view object = "") {
  Game& game = t.game();
  ParsedCommand& command = game.parser.command;
  command = ParsedCommand{};
  command.verbWord = verb;
  command.typedVerb = LowerCase(verb);
  command.nounWord = noun;
  command.prepositionWord = preposition;
  command.objectWord = object;
  command.nounId = ResolveNoun(game, noun);
  command.objectId = ResolveNoun(game, object);
  DispatchVerb(game, verb, noun, preposition, object);
  return t.TakeOutput();
}

}  // namespace quelm::testing
