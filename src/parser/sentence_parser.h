#pragma once
// ParseSentence: one sentence into verb, noun, preposition and object, with the parser's
// complaints. The result is the ParsedCommand of the game's parser state.

#include <string_view>

namespace quelm {

struct Game;

void ParseSentence(Game& game, std::string_view sentence);

}  // namespace quelm
