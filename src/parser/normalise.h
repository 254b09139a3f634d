#pragma once
// Rewriting of the typed line before it is parsed: separators and two-word prepositions, the
// addressee taken off the front, and the cut into sentences.

#include <string_view>

#include "base/text.h"

namespace quelm {

struct Game;
struct ParserState;

// The eight rewriting steps: "," and ";" to " AND ", blanks shrunk, " IN TO " to " INTO ", ...
void NormaliseInput(Line& text);
// Sets addressee and addresseeName, and takes the addressee's word (and a following AND) off text.
void RecogniseAddressee(Game& game, Line& text);
// Moves the next sentence from remainingLine into currentSentence, cutting at " THEN " or " AND ".
void NextSentence(ParserState& parser);

}  // namespace quelm
