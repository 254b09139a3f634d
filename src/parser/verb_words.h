#pragma once
// The verb of a sentence: abbreviations (N, L, EX, ...), verb phrases and groups (PICK UP, LOOK
// AT, TAKE, ...), the adventure's verb synonyms and the current room's special words, turning
// the first word into a name of the verb table and recording the verb as typed.

#include <string_view>

#include "parser/word_list.h"

namespace quelm {

struct Game;

// What the first word becomes when it is typed as an abbreviation; the word itself otherwise.
std::string_view ExpandAbbreviation(std::string_view word);

// Rewrites word 1 (and drops word 2 of a two-word phrase) and sets typedVerb, lower case. True
// when the sentence then has a verb; without one, typedVerb is the previous sentence's verb.
bool NormaliseVerb(Game& game, WordList& words);

}  // namespace quelm
