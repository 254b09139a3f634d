/*
 * Runs one typed line through the parser the way the turn loop does it. The line is normalised and
 * its addressee taken off, then each sentence is parsed in turn and its command collected, until a
 * sentence fails or none are left.
 */
#include "parser_world.h"

#include "parser/normalise.h"
#include "parser/sentence_parser.h"

namespace quelm::testing {

std::vector<ParsedCommand> ParseLine(Game& game, const std::string& line) {
  ParserState& parser = game.parser;
  // A blank previous verb means the first sentence of every line starts with no verb to borrow
  // from an earlier line.
  parser.previousVerb = " ";
  parser.remainingLine = line;
  NormaliseInput(parser.remainingLine);
  RecogniseAddressee(game, parser.remainingLine);
  parser.compoundLine = false;
  parser.moreSentences = false;
  std::vector<ParsedCommand> sentences;
  do {
    NextSentence(parser);
    ParseSentence(game, parser.currentSentence);
    // The next sentence of the same line borrows this verb when it has none of its own, as in "GET
    // LAMP AND KEY".
    parser.previousVerb = parser.command.verbWord;
    sentences.push_back(parser.command);
  } while (!parser.command.parseError && parser.moreSentences);
  return sentences;
}

}  // namespace quelm::testing
