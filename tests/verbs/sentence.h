#pragma once
// A sentence typed and played as far as its verb: the real parser reads it (the words, the
// nouns resolved, its complaints), then the dispatcher runs the verb. No meta-commands, presence
// check or creatures: what comes back is the parser's and the verb's text alone.

#include <string>
#include <string_view>

#include "base/text_helpers.h"
#include "parser/sentence_parser.h"
#include "support/test_game.h"
#include "verbs/dispatcher.h"

namespace quelm::testing {

// Parses the line as one typed sentence and dispatches it; returns what was written, without
// the blank line the parser puts before every sentence.
inline std::string PlaySentence(TestGame& t, std::string_view typed) {
  Game& game = t.game();
  game.parser.continueTurn = true;
  ParseSentence(game, UpperCase(typed));
  const ParsedCommand& command = game.parser.command;
  if (!command.parseError) {
    DispatchVerb(game, command.verbWord, command.nounWord, command.prepositionWord, command.objectWord);
  }
  std::string written = t.TakeOutput();
  if (!written.empty() && written.front() == '\n') written.erase(0, 1);
  return written;
}

// The words typed as one sentence, blanks between them.
inline std::string Typed(std::string_view verb, std::string_view noun, std::string_view preposition,
                         std::string_view object) {
  std::string typed(verb);
  for (std::string_view word : {noun, preposition, object}) {
    if (!word.empty()) typed.append(" ").append(word);
  }
  return typed;
}

inline std::string Sentence(TestGame& t, std::string_view verb, std::string_view noun = "",
                            std::string_view preposition = "", std::string_view object = "") {
  return PlaySentence(t, Typed(verb, noun, preposition, object));
}

}  // namespace quelm::testing
