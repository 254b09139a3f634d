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
#include "console/recording_console.h"
#include "driver/installed_demo.h"
#include "driver/interpreter_commands.h"
#include "driver/options.h"
#include "driver/startup.h"
#include "driver/turn_loop.h"
#include "fate/score.h"
#include "game/game.h"
#include "savegame/save_game.h"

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
    "  --record FILE    append every line typed to FILE\n"
    "  --replay FILE    type the lines of FILE first, then read the keyboard\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Lines typed at the game's prompt that start with \"/\" are QUELM's own and take no turn:\n"
    "/UNDO takes back the last line (Alt+U in the terminal), /RECORD NAME and /REPLAY NAME\n"
    "record and replay typed lines (NAME.REC in the game's directory), /STOP ends either,\n"
    "/HELP lists them. Shift+PgUp and Shift+PgDn scroll back through the text; Ctrl+P and\n"
    "Ctrl+N bring back earlier lines. A game stopped by a hang-up or a signal to terminate\n"
    "is saved as AUTOSAVE.$AV in its directory first.\n";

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
  EndInputOnStopSignals();
  return std::make_unique<PlainConsole>(std::cin, std::cout, inputIsTerminal);
}

// A game stopped from outside (hang-up, terminate, Ctrl-C in the plain front end) once play has
// begun is kept as AUTOSAVE.$AV; what happened is said on standard error after the terminal is
// given back.
std::string AutoSave(Game& game) {
  const std::string path = game.directory.PathFor(kAutoSaveName);
  if (WriteSaveFile(game, kAutoSaveName) == WriteOutcome::Written) return "quelm: the game was saved as " + path + "\n";
  return "quelm: the game could not be saved as " + path + "\n";
}

bool StoppedFromOutside() { return StopSignal() != 0 || Interrupted(); }

// Plays the game from start-up to its end, whichever way it comes, and finishes what the end
// leaves to write on the screen. The terminal is still the game's.
GameEnd PlayToTheEnd(Game& game, FilePrinter& printer, const ProgramOptions& options, std::string& autoSaved) {
  bool playing = false;
  try {
    StartUp(game, options.game);
    printer.SetPath(options.printerPath.value_or(game.directory.PathFor("QUELM.PRN")));
    playing = true;
    RunTurnLoop(game);
  } catch (const GameEnd& end) {
    if (end.show == GameEnd::Show::Report) ShowScore(game);
    game.console.SetCursorShape(CursorShape::Underline);
    if (playing && StoppedFromOutside()) autoSaved = AutoSave(game);
    return end;
  }
}

// --record and --replay. A file that cannot be used ends the run before the game starts.
bool SetUpRecordings(RecordingConsole& keyboard, FileSystem& files, const ProgramOptions& options, GameEnd& end) {
  if (options.replayPath) {
    const std::optional<std::string> text = files.ReadFile(*options.replayPath, kMaxRecordingBytes);
    if (!text) {
      end = GameEnd{1, GameEnd::Show::Error, "quelm: cannot read " + *options.replayPath + "\n"};
      return false;
    }
    keyboard.StartReplay(RecordedLines(*text));
  }
  if (options.recordPath) {
    std::unique_ptr<AppendFile> file = files.OpenForAppend(*options.recordPath);
    if (!file) {
      end = GameEnd{1, GameEnd::Show::Error, "quelm: cannot write " + *options.recordPath + "\n"};
      return false;
    }
    keyboard.StartRecording(std::move(file));
  }
  return true;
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
  std::string autoSaved;
  {
    std::unique_ptr<Console> console = OpenConsole(options.plain);
    DiskFileSystem files;
    FilePrinter printer(files);
    RecordingConsole keyboard(*console);
    Game game(keyboard, printer, files);
    InterpreterCommands interpreter(keyboard);
    game.interpreter = &interpreter;
    if (SetUpRecordings(keyboard, files, options, end)) {
      game.randomEngine.seed(options.seed.value_or(static_cast<std::uint32_t>(
          std::chrono::system_clock::now().time_since_epoch().count())));
      end = PlayToTheEnd(game, printer, options, autoSaved);
    }
  }  // the console gives the terminal back here
  std::cout.flush();
  if (end.show == GameEnd::Show::Error) std::cerr << end.error;
  std::cerr << autoSaved;
  EndByStopSignal();
  // Ctrl-C ended the input: the shell's status of an interrupted program.
  constexpr int kInterruptedExitCode = 130;
  if (Interrupted()) return kInterruptedExitCode;
  return end.exitCode;
}
