#pragma once
// A whole run of the game, shared by every main: the game with the interpreter's commands and
// recordings in front of a front end's console, start-up, the turns, and what the end leaves to
// write on the screen (the score report, the cursor given back).

#include "base/file_system.h"
#include "base/game_end.h"
#include "console/console.h"
#include "console/printer.h"
#include "console/recording_console.h"
#include "driver/interpreter_commands.h"
#include "game/game.h"

namespace quelm {

struct ProgramOptions;

struct Session {
  Session(Console& console, FileSystem& files);

  RecordingConsole keyboard;  // stands in front of the front end's console
  FilePrinter printer;
  Game game;
  InterpreterCommands interpreter;
};

// --record and --replay. A file that cannot be used gives the end of the run (false).
bool StartRecordings(Session& session, const ProgramOptions& options, GameEnd& end);

// How a run ended, and whether play had begun (start-up was over).
struct PlayOutcome {
  GameEnd end;
  bool playBegan = false;
};

// Plays from start-up to the end, whichever way it comes; the console is still the game's.
PlayOutcome PlayToTheEnd(Session& session, const ProgramOptions& options);

}  // namespace quelm
