#pragma once
// Noun resolution: a typed word to a noun or creature number, with the adjective preferred,
// the present things counted, and a question when two or more present things fit.

#include <string_view>

#include "world/types.h"

namespace quelm {

struct Game;

// A noun, a creature, or 0. Remembers the parser's answer: a word equal to the sentence's noun
// or object word returns the number already found for it.
ObjectId ResolveNoun(Game& game, std::string_view word);
// ResolveNoun when that is a creature, else 0.
ObjectId ResolveCreature(Game& game, std::string_view word);
// Asks "Which ..." among the candidates and stores the choice in nounId or objectId, or sets
// parseError.
void AskWhich(Game& game, bool forObject);
// The presence check before the built-in verbs: refuses a noun or object that names a thing
// that is not here. Sets continueTurn.
void CheckPresence(Game& game, std::string_view nounWord, std::string_view objectWord);

}  // namespace quelm
