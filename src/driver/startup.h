#pragma once
// Start-up: the command line, the game's files, the title screen and credits, loading, the
// introduction, the instructions and the first room description.

#include <string>
#include <string_view>
#include <vector>

namespace quelm {

struct Game;

// The game's part of the command line: GAME and up to two switches, as typed.
struct GameCommandLine {
  std::vector<std::string> words;
};

// Runs start-up to the point where the first turn begins; a kept game (driver/kept_game.h)
// comes back there in place of the introduction, the instructions and the first room. A refusal (usage text, missing
// directory, uncompiled game; exit code 0) or a broken game file (exit code 1) ends the run.
void StartUp(Game& game, const GameCommandLine& commandLine);

// The start-up load: resets GameState and reads the files (a broken file ends the run with a
// report naming it).
void LoadGame(Game& game);

// The title screen's line writer: centred on 80 columns, paged at 22 lines.
void WriteCentred(Game& game, std::string_view text);

}  // namespace quelm
