// quelm: plays a compiled text adventure.

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/disk_file_system.h"
#include "base/game_end.h"
#include "console/frontend/curses_console.h"
#include "console/frontend/ending_signals.h"
#include "console/frontend/plain_console.h"
#include "console/printer.h"
#include "driver/installed_demo.h"
#include "driver/options.h"
#include "driver/startup.h"
#include "driver/turn_loop.h"
#include "fate/score.h"
#include "game/game.h"

namespace {

constexpr const char* kHelp =
    "Usage: quelm [OPTION...] GAME [L|/L] [B|/B]\n"
    "Plays the compiled adventure GAME (its files GAME.DA1 ... GAME.D$$).\n"
    "\n"
    "  L, /L            echo typed letters as they are typed, not in capitals\n"
    "  B, /B            accepted for compatibility; changes nothing\n"
    "  --plain          use plain standard input and output even on a terminal\n"
    "  --seed N         seed the random generator with N instead of the clock\n"
    "  --printer PATH   where printer output goes (default QUELM.PRN in the game's directory)\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n";

}  // namespace

namespace quelm {
namespace {

std::unique_ptr<Console> OpenConsole(bool plain) {
  const bool inputIsTerminal = ::isatty(STDIN_FILENO) != 0;
  const bool outputIsTerminal = ::isatty(STDOUT_FILENO) != 0;
  std::unique_ptr<Console> console;
  if (!plain && inputIsTerminal && outputIsTerminal) console = CursesConsole::Open();
  if (console) return console;
  EndInputOnInterrupt();
  return std::make_unique<PlainConsole>(std::cin, std::cout, inputIsTerminal);
}

// Plays the game from start-up to its end, whichever way it comes, and finishes what the end
// leaves to write on the screen. The terminal is still the game's.
GameEnd PlayToTheEnd(Game& game, FilePrinter& printer, const ProgramOptions& options) {
  try {
    StartUp(game, options.game);
    printer.SetPath(options.printerPath.value_or(game.directory.PathFor("QUELM.PRN")));
    RunTurnLoop(game);
  } catch (const GameEnd& end) {
    if (end.show == GameEnd::Show::Report) ShowScore(game);
    game.console.SetCursorShape(CursorShape::Underline);
    return end;
  }
}

}  // namespace
}  // namespace quelm

int main(int argc, char** argv) {
  using namespace quelm;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  ProgramOptions options = ParseProgramOptions(arguments);
  if (options.help) {
    std::cout << kHelp << "\nThe installed demo game: quelm " << InstalledDemoPath(argv[0]) << "\n";
    return 0;
  }
  if (options.version) {
    std::cout << "quelm " << QUELM_VERSION << "\n";
    return 0;
  }
  if (options.wrong) options.game.words.clear();  // a wrong line gets the usage text

  GameEnd end;
  {
    std::unique_ptr<Console> console = OpenConsole(options.plain);
    DiskFileSystem files;
    FilePrinter printer(files);
    Game game(*console, printer, files);
    game.randomEngine.seed(options.seed.value_or(static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count())));
    end = PlayToTheEnd(game, printer, options);
  }  // the console gives the terminal back here
  std::cout.flush();
  if (end.show == GameEnd::Show::Error) std::cerr << end.error;
  // Ctrl-C ended the input: the shell's status of an interrupted program.
  constexpr int kInterruptedExitCode = 130;
  if (Interrupted()) return kInterruptedExitCode;
  return end.exitCode;
}
