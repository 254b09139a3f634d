#pragma once
// Rewriting of the typed line before it is parsed: separators and two-word prepositions, the
// addressee taken off the front, and the cut into sentences.

#include <string_view>

#include "world/text.h"

namespace quelm {

struct Game;
struct ParserState;

// Replaces every occurrence of find in text by replacement, searching again from the start after
// each replacement; the result keeps its first 80 characters. A replacement that contains find
// is applied in one pass from left to right, so the rewriting always ends.
void ReplaceAll(std::string_view find, std::string_view replacement, Line& text, bool lowerReplacement);
// The eight rewriting steps: "," and ";" to " AND ", blanks shrunk, " IN TO " to " INTO ", ...
void NormaliseInput(Line& text);
// The first run of word characters (- 0..9 A..Z _ a..z), at most 22 of them; empty when none.
Word FirstWord(std::string_view text);
// What follows the first word, plus one blank (one blank alone when there is no word).
Line RestAfterFirstWord(std::string_view text);
// Sets addressee and addresseeName, and takes the addressee's word (and a following AND) off text.
void RecogniseAddressee(Game& game, Line& text);
// Moves the next sentence from remainingLine into currentSentence, cutting at " THEN " or " AND ".
void NextSentence(ParserState& parser);

}  // namespace quelm
