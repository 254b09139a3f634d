#pragma once
// The meta-command engine's entry point: runs the adventure's own commands for a sentence.

#include "world/text.h"

namespace quelm {

struct Game;

// Tries the command set of the verb (or of the addressee) against the words; a redirection may
// write new words into them.
void RunCommands(Game& game, Word& verb, Word& noun, Word& object);

}  // namespace quelm
