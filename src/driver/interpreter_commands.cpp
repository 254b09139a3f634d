#include "driver/interpreter_commands.h"

#include <optional>
#include <string>

#include "game/game.h"
#include "world/describe/room_description.h"

namespace quelm {
namespace {

constexpr const char* kHelpLines[] = {
    "Lines that start with \"/\" are for QUELM itself and take no turn:",
    "  /UNDO          take back the last line that played a turn",
    "  /RECORD NAME   keep every line you type in NAME.REC, in the game's directory",
    "  /REPLAY NAME   type the lines of NAME.REC, then hand back to the keyboard",
    "  /STOP          stop recording or replaying",
    "  /HELP          this list",
    "Keys: Alt+U undoes; Shift+PgUp and Shift+PgDn scroll back; Ctrl+P and Ctrl+N",
    "bring back earlier lines.",
};

void ShowHelp(Game& game) {
  for (const char* line : kHelpLines) game.out.WriteLine(line);
}

void ShowUnknown(Game& game, std::string_view command) {
  game.out.WriteLine("QUELM has no command " + std::string(command) + " - /HELP lists them.");
}

// The command word, up to the first blank, and what follows it.
std::string_view CommandOf(std::string_view line) { return line.substr(0, line.find(' ')); }
std::string_view ArgumentOf(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {};
  const std::size_t start = line.find_first_not_of(' ', blank);
  return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

}  // namespace

void UndoLastLine(Game& game) {
  const std::optional<std::string> line = game.undo.Undo(game.world, game.parser, game.randomEngine);
  if (!line) {
    game.out.WriteLine("There is nothing to take back.");
    return;
  }
  game.console.ClearWindow();
  game.out.WriteLine("Taken back: " + *line);
  game.out.BlankLine();
  // Showing the room must not change what the next description shows: the line typed again
  // plays as it did the first time.
  const GameState before = game.world.state;
  DescribeRoomAfresh(game);
  game.world.state = before;
}

void InterpreterCommands::Run(Game& game, std::string_view line) {
  const std::string_view command = CommandOf(line);
  game.out.BlankLine();
  if (command == "/UNDO") UndoLastLine(game);
  else if (command == "/HELP") ShowHelp(game);
  else ShowUnknown(game, command);
}

}  // namespace quelm
