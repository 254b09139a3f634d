#pragma once
// A game in play: the world, the parser's state, the output channel, the console and the file
// system, and the few settings of the run. Every subsystem works on one Game.

#include <cstdint>
#include <random>
#include <string>

#include "base/file_system.h"
#include "console/console.h"
#include "console/game_output.h"
#include "console/line_history.h"
#include "game/interpreter.h"
#include "game/parser_state.h"
#include "game/undo_history.h"
#include "world/description_file.h"
#include "world/game_directory.h"
#include "world/world.h"

namespace quelm {

struct Game {
  Game(Console& console, Printer& printer, FileSystem& files)
      : console(console), out(console, printer), files(files), directory(files) {
    undo.Attach(world);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Console& console;
  GameOutput out;
  FileSystem& files;
  World world;
  ParserState parser;
  DescriptionFile descriptions;

  // The game's files: where they are and their base name (upper case, the game's identity).
  GameDirectory directory;
  std::string baseName;
  std::string datFileName;  // baseName + ".DAT", written into save files

  bool upperCaseEcho = true;        // the editor echoes letters in capitals
  bool functionKeysEnabled = false; // Esc sequences are looked up in the key table

  std::mt19937 randomEngine{0};
  UndoHistory undo;
  LineHistory history;  // typed lines, for Ctrl+P and Ctrl+N
  Interpreter* interpreter = nullptr;  // none: "/" lines are the game's like any other
  // A front end that may be closed at any moment (the browser page) keeps the game in progress
  // in this file of the game's directory after every line; empty, nothing is kept (the native
  // player). See driver/kept_game.h.
  std::string keptGameFile;
  // A whole number from 0 to n - 1 (0 when n is below 1).
  int Random(int n);

  // Reads one line with the line editor, upper case. At end of input the run ends (GameEnd).
  std::string ReadLine();
  // The paging pause. At end of input the run ends (GameEnd).
  void WaitForReturn();
  // The paging rule of long texts, before each of their lines: after a full page (more than 20
  // lines since the last pause or input line) the pause comes first.
  void PauseIfPageFull();
  // After each line of text: one more line on the page.
  void CountLine() { out.page.Count(); }

  // The input has ended: a line end, so that the report starts on a line of its own, then the
  // end of the run with the final score report.
  [[noreturn]] void EndAtEndOfInput();
};

}  // namespace quelm
