/*
 * Cuts a typed sentence into words, reporting and flagging more words than the list holds. It then
 * scans a private copy of those words for the first preposition and the thing word after it, using
 * the vocabulary and world helpers.
 */
#include "parser/look_ahead.h"

#include "game/game.h"
#include "parser/vocabulary.h"

namespace quelm {

WordList TokeniseSentence(Game& game, std::string_view text) {
  Tokenised tokenised = Tokenise(text);
  if (tokenised.tooManyWords) {
    game.out.WriteLine("Too many words in sentence");
    game.parser.command.parseError = true;
  }
  return tokenised.words;
}

PrepositionAhead FindPrepositionAhead(Game& game, std::string_view text) {
  WordList words = TokeniseSentence(game, text);
  PrepositionAhead ahead;
  // Word lists are indexed from 1 to count().
  for (int i = 1; i <= words.count(); ++i) {
    if (!IsPreposition(words[i])) continue;
    ahead.preposition = words[i];
    // StripAdjective edits only this local copy, so the caller's text and its next sentence are
    // unchanged.
    StripAdjective(game.world, words, i + 1);
    if (IsThingWord(game.world, words[i + 1])) ahead.object = words[i + 1];
    // The scan stops at the first preposition even when no thing word follows it, which leaves
    // object empty and makes Found() false.
    break;
  }
  return ahead;
}

}  // namespace quelm
