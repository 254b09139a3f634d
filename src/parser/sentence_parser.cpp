#include "parser/sentence_parser.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until the parser lands.
void ParseSentence(Game& game, std::string_view sentence) {
  game.parser.command = ParsedCommand{};
  game.parser.command.verbWord = sentence;
}
}  // namespace quelm
