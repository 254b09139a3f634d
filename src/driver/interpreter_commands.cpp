/*
 * Carries out the lines that begin with "/". Run takes the word before the first blank as the
 * command and what follows the blanks as its argument. Recording and replay go through the
 * RecordingConsole this object was built with. Their names pass the same checks as save names, get
 * the .REC extension and lie in the game's directory. Undo brings back the turn before the last
 * through the game's undo store, then shows the room without changing the restored state.
 */
#include "driver/interpreter_commands.h"

#include <optional>
#include <string>

#include "game/game.h"
#include "savegame/save_names.h"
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
// With no blank, or only blanks after it, the argument is empty; "/RECORD   MINE" gives "MINE".
std::string_view ArgumentOf(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {};
  const std::size_t start = line.find_first_not_of(' ', blank);
  return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

constexpr std::string_view kRecordingExtension = ".REC";

// The recording's file name made from the typed name, checked like a save's; nothing (and the
// reason said) when the name cannot be used.
std::optional<std::string> RecordingFileName(Game& game, std::string_view command, std::string_view typed) {
  const SaveName name = MakeFileName(typed, kRecordingExtension);
  if (name.kind == SaveNameKind::Usable) return name.fileName;
  // Abort gets a usage line that names the command; every other unusable kind gets the bad-name
  // line.
  if (name.kind == SaveNameKind::Abort) {
    std::string usage(command);
    usage.append(" needs a name: ").append(command).append(" NAME");
    game.out.WriteLine(usage);
  } else {
    game.out.WriteLine("Bad file name - can't use it for a recording");
  }
  return std::nullopt;
}

}  // namespace

void InterpreterCommands::Record(Game& game, std::string_view typed) {
  const auto fileName = RecordingFileName(game, "/RECORD", typed);
  if (!fileName) return;
  // The file is opened for appending, so recording under a name used before adds to its lines.
  std::unique_ptr<AppendFile> file = game.files.OpenForAppend(game.directory.PathFor(*fileName));
  if (!file) {
    game.out.WriteLine("Can't write " + *fileName + " - not recording");
    return;
  }
  keyboard_.StartRecording(std::move(file));
  game.out.WriteLine("Recording the lines you type in " + *fileName + ".");
}

void InterpreterCommands::Replay(Game& game, std::string_view typed) {
  // StartReplay would replace the lines still queued, so a second /REPLAY is refused while one
  // runs.
  if (keyboard_.IsReplaying()) {
    game.out.WriteLine("A replay is under way already - /STOP ends it.");
    return;
  }
  const auto fileName = RecordingFileName(game, "/REPLAY", typed);
  if (!fileName) return;
  // A missing file and a failed read both end in the same not-found line.
  const std::optional<std::string> text =
      game.directory.FileExists(*fileName) ? game.files.ReadFile(game.directory.PathFor(*fileName), kMaxRecordingBytes)
                                           : std::nullopt;
  if (!text) {
    game.out.WriteLine("File not found, can't replay " + *fileName);
    return;
  }
  game.out.WriteLine("Replaying " + *fileName + ".");
  // The replayed lines are typed before any key of the keyboard, beginning with the next key read.
  keyboard_.StartReplay(RecordedLines(*text));
}

void InterpreterCommands::Stop(Game& game) {
  // Both are stopped whatever their state, so one /STOP ends a replay and a recording together and
  // reports each.
  const bool replaying = keyboard_.StopReplay();
  const bool recording = keyboard_.StopRecording();
  if (replaying) game.out.WriteLine("Replay stopped.");
  if (recording) game.out.WriteLine("Recording stopped.");
  if (!replaying && !recording) game.out.WriteLine("Nothing is being recorded or replayed.");
}

void UndoLastLine(Game& game) {
  // Undo gives back the text of the line taken back, or nothing when no turn is stored.
  const std::optional<std::string> line = game.undo.Undo(game.world, game.parser, game.randomEngine);
  if (!line) {
    game.out.WriteLine("There is nothing to take back.");
    return;
  }
  // The window is cleared, so the taken-back line and the room start a fresh screen.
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
  // This blank line comes before the output of every command, the unknown-command line included.
  game.out.BlankLine();
  if (command == "/UNDO") UndoLastLine(game);
  else if (command == "/RECORD") Record(game, ArgumentOf(line));
  else if (command == "/REPLAY") Replay(game, ArgumentOf(line));
  else if (command == "/STOP") Stop(game);
  else if (command == "/HELP") ShowHelp(game);
  else ShowUnknown(game, command);
}

}  // namespace quelm
