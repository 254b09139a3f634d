#pragma once
// The turn loop: reads lines at the "What Now? " prompt and puts every sentence through the
// parse, the meta-commands, the presence check, the built-in verb, the room description, the
// creatures' turn and the end-of-turn checks, until the game ends.

namespace quelm {

struct Game;

// Plays until the game ends, then shows the final score report. Returns the exit code (0).
int RunTurnLoop(Game& game);

}  // namespace quelm
