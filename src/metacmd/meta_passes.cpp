/*
 * Runs the adventure's command sets over one parsed sentence in up to three passes. The addressee
 * is hidden for the ANY pass and restored after it, and the last pass runs only while
 * parser.continueTurn holds.
 */
#include "metacmd/meta_passes.h"

#include "game/game.h"
#include "metacmd/run_commands.h"
#include "world/verb_table.h"

namespace quelm {

void RunMetaCommandPasses(Game& game) {
  ParserState& parser = game.parser;
  ParsedCommand& command = parser.command;
  const std::int16_t addressee = parser.addressee;

  parser.addressee = 0;
  // These are local words, so a redirection in the ANY pass rewrites them rather than the
  // sentence's words.
  Word anyVerb = "ANY", anyNoun = "ANY", anyObject = "ANY";
  RunCommands(game, VerbIndex("ANY"), anyVerb, anyNoun, anyObject);
  parser.addressee = addressee;

  if (addressee != 0 && addressee != kAnybody) {
    RunCommands(game, kAnybody, command.verbWord, command.nounWord, command.objectWord);
  }
  if (parser.continueTurn) {
    const int set = addressee != 0 ? addressee : VerbIndex(command.verbWord);
    RunCommands(game, set, command.verbWord, command.nounWord, command.objectWord);
  }
}

}  // namespace quelm
