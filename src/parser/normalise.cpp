#include "parser/normalise.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until the parser lands.
void ReplaceAll(std::string_view, std::string_view, Line&, bool) {}
void NormaliseInput(Line&) {}
Word FirstWord(std::string_view) { return {}; }
Line RestAfterFirstWord(std::string_view) { return " "; }
void RecogniseAddressee(Game&, Line&) {}
void NextSentence(ParserState& parser) {
  parser.currentSentence = parser.remainingLine;
  parser.moreSentences = false;
}
}  // namespace quelm
