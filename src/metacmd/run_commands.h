#pragma once
// The meta-command engine's entry point: runs the adventure's own commands of one set for a
// sentence.

#include "base/text.h"

namespace quelm {

struct Game;

// Tries the commands of the set (a verb's index, or an addressee's number) against the words; a
// redirection may write new words into them. The conditions see parser.addressee as it stands.
void RunCommands(Game& game, int set, Word& verb, Word& noun, Word& object);

}  // namespace quelm
