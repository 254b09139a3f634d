#pragma once
// A whole run of the game, shared by every main: start-up, the turns, and what the end leaves
// to write on the screen (the score report, the cursor given back).

#include "base/game_end.h"

namespace quelm {

struct Game;
class FilePrinter;
struct ProgramOptions;

// Plays from start-up to the end, whichever way it comes; the console is still the game's.
GameEnd PlayToTheEnd(Game& game, FilePrinter& printer, const ProgramOptions& options);

}  // namespace quelm
