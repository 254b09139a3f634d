/*
 * Fills the parsed command the way the parser leaves it and runs one meta-command pass over it.
 * The command set comes from passSet when a test forces one, otherwise from the addressee,
 * otherwise from the verb's own index.
 */
#include "command_game.h"

#include "metacmd/run_commands.h"
#include "world/verb_table.h"

namespace quelm::testing {

void CommandGame::SetSentence(const std::string& verb, int nounId, int objectId) {
  ParsedCommand& s = sentence();
  s.verbWord = verb;
  s.nounId = static_cast<ObjectId>(nounId);
  s.objectId = static_cast<ObjectId>(objectId);
  // An id that is neither a noun nor a creature, such as 0, gives an empty word.
  s.nounWord = NameOfThing(nounId);
  s.objectWord = NameOfThing(objectId);
}

void CommandGame::RunMainPass() {
  ParsedCommand& s = sentence();
  RunCommands(game(), SetOf(s.verbWord), s.verbWord, s.nounWord, s.objectWord);
}

void CommandGame::RunPass(const std::string& verb) {
  // The pass gets copies of the words, so the sentence keeps its own verb while the commands filed
  // under the given verb run.
  Word v = verb, n = sentence().nounWord, o = sentence().objectWord;
  RunCommands(game(), SetOf(v), v, n, o);
}

int CommandGame::SetOf(const Word& verb) {
  const int addressee = game().parser.addressee;
  // A forced set wins over the addressee, so an ANYBODY test still reaches its set even when no
  // creature is addressed.
  if (passSet >= 0) return passSet;
  return addressee != 0 ? addressee : VerbIndex(verb);
}

std::string CommandGame::NameOfThing(int id) {
  if (world().IsNoun(id)) return world().Noun(id).name.str();
  if (world().IsCreature(id)) return world().Creature(id).name.str();
  return "";
}

}  // namespace quelm::testing
