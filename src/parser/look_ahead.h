#pragma once
// The look-ahead of verbs that need a preposition and object («PUT LAMP AND KEY IN BOX»): the
// first preposition in the rest of the line and the thing after it. The words are only read;
// the next sentence still holds them.

#include <string_view>

#include "parser/word_list.h"

namespace quelm {

struct Game;

struct PrepositionAhead {
  Word preposition;
  Word object;
  bool Found() const { return !preposition.empty() && !object.empty(); }
};

// Cuts a text into the words of a sentence. More than 12 words print "Too many words in
// sentence" and reject the sentence (parseError); the first 12 are kept.
WordList TokeniseSentence(Game& game, std::string_view text);

// The first preposition of text and the thing word after it (an adjective before the thing is
// passed over). Either is empty when there is none.
PrepositionAhead FindPrepositionAhead(Game& game, std::string_view text);

}  // namespace quelm
