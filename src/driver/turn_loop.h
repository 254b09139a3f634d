#pragma once
// The turn loop: reads lines at the "What Now? " prompt and puts every sentence through the
// parse, the meta-commands, the presence check, the built-in verb, the room description, the
// creatures' turn and the end-of-turn checks, until the game ends.

namespace quelm {

struct Game;

// Plays until the game ends; the run then ends (GameEnd) with the final score report to come.
// A kept game (driver/kept_game.h) is written after every line and removed when the game ends.
[[noreturn]] void RunTurnLoop(Game& game);

}  // namespace quelm
