/*
 * Runs the steps before the first turn. It reads the game's words, checks the game's files and
 * shows the title screen with its credits. It then loads the world and either brings back a kept
 * game or shows the introduction, the instructions and the first room. Each refusal writes its
 * text and throws a GameEnd with exit code 0, so StartUp never returns from it. LoadGame depends
 * on StartUp having set three GameState fields first.
 */
#include "driver/startup.h"

#include <algorithm>

#include "base/game_end.h"
#include "base/text_helpers.h"
#include "base/text_lines.h"
#include "console/color_settings.h"
#include "driver/command_line.h"
#include "driver/kept_game.h"
#include "game/game.h"
#include "world/describe/message_printer.h"
#include "world/describe/room_description.h"
#include "world/loader.h"

namespace quelm {
namespace {

// The title screen waits for Return once 22 lines have been counted, and it centres its lines on
// 80 columns.
constexpr std::int16_t kTitlePageLength = 22;
constexpr std::size_t kLineCapacity = 80;

// The credits under the title: the system, its version and its authors, then where it comes from.
constexpr std::string_view kCredits[] = {
    "QUELM",
    "the text adventure player, version " QUELM_VERSION,
    "written by the QUELM developers",
    "QUELM is free to copy and to share.",
    "It comes from the QUELM project,",
    "which has no postal address: everything you need",
    "is in the README that comes with the program.",
};

// A refusal at start-up: its message is on the screen, and the run ends with exit code 0.
[[noreturn]] void EndWithRefusal() { throw GameEnd{0, GameEnd::Show::Nothing, ""}; }

[[noreturn]] void ShowUsage(Game& game) {
  game.out.BlankLine();
  game.out.WriteLine("Command format: QUELM filename");
  game.out.Write(" (where \"filename\" is 1..8 characters; do not");
  game.out.WriteLine(" specify any file extension.)");
  game.out.BlankLine();
  EndWithRefusal();
}

std::string FileName(const Game& game, std::string_view extension) { return game.baseName + std::string(extension); }

// Enters the game's directory and names its files; refuses a game that has not been compiled.
// Returns whether the index, room and description files are all there.
bool SelectGameFiles(Game& game, const GameSelection& selection) {
  // An empty directory leaves game.directory as it was. Backslashes become forward slashes, so
  // "GAMES\\CAVE" is looked up as "GAMES/CAVE", while the refusal still quotes the name as typed.
  if (!selection.directory.empty()) {
    std::string path = selection.directory;
    std::replace(path.begin(), path.end(), '\\', '/');
    game.directory = GameDirectory(game.files, path);
    if (!game.directory.Exists()) {
      game.console.Show("Cannot find directory: " + selection.directory + "\r\n");
      EndWithRefusal();
    }
  }
  game.baseName = selection.name;
  game.datFileName = game.baseName + ".DAT";
  const GameDirectory& dir = game.directory;
  // With .D$$, .DA2 and .DA1 all present, the result is true. With .D$$ present but either of the
  // others missing, the result is false and start-up goes on, only without the "Reading data"
  // line. Without .D$$ the game is refused as uncompiled.
  const bool descriptions = dir.FileExists(FileName(game, ".D$$"));
  if (descriptions && dir.FileExists(FileName(game, ".DA2")) && dir.FileExists(FileName(game, ".DA1"))) return true;
  if (descriptions) return false;
  game.out.BlankLine();
  game.out.WriteLine("Final version data file not present on default drive.");
  game.out.WriteLine("You need to compile your adventure, before playing it.");
  game.out.WriteLine("(i.e., First \"BRASTEN " + game.baseName + "\")");
  game.out.WriteLine("QUELM program terminated.");
  EndWithRefusal();
}

std::vector<std::string> ReadTextFile(const Game& game, std::string_view extension) {
  auto lines = ReadTextLines(game.files, game.directory.PathFor(FileName(game, extension)));
  // A missing or unreadable file gives no lines.
  if (!lines) return {};
  for (auto& line : *lines) line = Line(line).str();
  return *lines;
}

// A title line holding COLOR is a colour setting, shown as an empty line.
std::string ApplyColorLine(Game& game, std::string line) {
  const std::string spec = Normalise(line);
  // Only the normalised text is tested and parsed; a line without COLOR is returned as it was
  // read.
  if (!Contains(spec, "COLOR")) return line;
  ParseColorSettings(game.out.colors, spec, game.console.IsMonochrome());
  return {};
}

void ShowTitleLines(Game& game) {
  if (!game.directory.FileExists(FileName(game, ".TTL"))) return;
  std::vector<std::string> lines = ReadTextFile(game, ".TTL");
  std::size_t next = 0;
  // The first line is read, and any colour setting in it applied, before the window is cleared.
  std::string line = next < lines.size() ? ApplyColorLine(game, lines[next++]) : "";
  game.console.ClearWindow();
  game.out.UseInputColors();
  game.console.ClearWindow();
  // The line read last (the END OF FILE line, or the file's final line) is never shown.
  while (next < lines.size()) {
    // Each pass shows the line read before and then reads the next one. With lines A, B, END OF
    // FILE the screen shows A and B, and with lines A, B it shows only A. A one-line file shows
    // nothing but still applies its colour setting.
    if (line.empty()) game.console.Show("\r\n");
    else WriteCentred(game, line);
    line = ApplyColorLine(game, lines[next++]);
    game.out.UseInputColors();
    if (line == "END OF FILE") break;
  }
}

void ShowTitleScreen(Game& game, bool dataFilesPresent) {
  // Default colours are set first, so a title file without a COLOR line starts from them.
  ParseColorSettings(game.out.colors, "DEFAULT", game.console.IsMonochrome());
  game.out.BlankLine();
  game.out.page.Reset(1);
  ShowTitleLines(game);
  game.out.UseTextColors();
  game.out.BlankLine();
  game.CountLine();
  for (std::string_view credit : kCredits) WriteCentred(game, credit);
  // Two more lines are counted on the page.
  game.out.page.Count(2);
  game.console.Delay(5000);
  game.out.BlankLine();
  if (dataFilesPresent) WriteCentred(game, "Reading data, please wait (should take 10 to 15 seconds)");
  game.out.page.Reset(1);
}

void ShowInstructions(Game& game) {
  game.console.ClearWindow();
  std::vector<std::string> lines = ReadTextFile(game, ".INS");
  if (lines.empty()) lines.emplace_back();  // an empty file still shows one (empty) line
  int n = 0;
  for (const std::string& line : lines) {
    // The wait comes before the 22nd line and then before every 22nd line after it (44, 66 and so
    // on), so each later screen holds 22 lines.
    if (++n == 22) {
      game.WaitForReturn();
      n = 0;
    }
    game.out.WriteLine(line);
    if (Contains(line, "END OF FILE")) break;
  }
  // One final wait follows the last line, whether or not END OF FILE was reached.
  game.WaitForReturn();
}

void OfferInstructions(Game& game) {
  if (game.directory.FileExists(FileName(game, ".INS"))) {
    game.out.Write("Would you like to read the instructions ? ");
    const std::string answer = game.ReadLine();
    // Only an answer whose first character is N skips the instructions; an empty line shows them.
    if (answer.empty() || answer[0] != 'N') ShowInstructions(game);
  }
  game.console.ClearWindow();
}

void ShowIntroduction(Game& game) {
  if (game.world.state.introStart >= 1) {
    game.console.ClearWindow();
    PrintText(game, TextKind::Intro, 0);
  }
}

// A kept game that could not be brought back: the reason, above the opening room.
void SayKeptGameRefused(Game& game, const std::string& refusal) {
  game.out.BlankLine();
  game.out.WriteLine(refusal);
  game.out.WriteLine("The game you left could not be brought back, so a new one begins.");
}

}  // namespace

void LoadGame(Game& game) {
  GameState& state = game.world.state;
  // Start-up has set these before loading; everything else starts afresh.
  const bool newLifeStarted = state.newLifeStarted;
  const ObjectId lastDescribedRoom = state.lastDescribedRoom;
  const std::int16_t bonusScore = state.bonusScore;
  state = GameState{};
  state.newLifeStarted = newLifeStarted;
  state.lastDescribedRoom = lastDescribedRoom;
  state.bonusScore = bonusScore;

  // The first error reported names the file and the problem. FatalGameFileError then ends the run
  // with exit code 1.
  if (auto error = ReadGameFiles(game.directory, game.baseName, game.world, game.descriptions)) {
    FatalGameFileError(error->file, error->problem);
  }
}

void WriteCentred(Game& game, std::string_view text) {
  if (game.out.page.IsFull(kTitlePageLength)) {
    game.WaitForReturn();
    game.out.page.Reset();
  }
  // Text is cut at 80 characters, and leading spaces are removed unless only one character is
  // left. With "  HELLO" the line becomes "HELLO", so the indent is (80 - 5) / 2 = 37. An
  // all-space line becomes empty and gets an indent of 40. A single space is kept and gets an
  // indent of 39.
  std::string shown(text.substr(0, std::min(text.size(), kLineCapacity)));
  if (shown.size() > 1) shown.erase(0, std::min(shown.find_first_not_of(' '), shown.size()));
  const std::size_t indent = (80 - shown.size()) / 2;
  game.out.WriteLine(std::string(indent, ' ') + shown);
  // Each centred line is counted toward the 22-line page.
  game.CountLine();
}

void StartUp(Game& game, const GameCommandLine& commandLine) {
  // The transcript is off from the start, so none of the start-up text is printed.
  game.out.transcriptOn = false;
  const GameSelection selection = ParseGameCommandLine(commandLine.words);
  // An invalid command line shows the usage text and ends the run here.
  if (!selection.valid) ShowUsage(game);
  game.upperCaseEcho = selection.upperCaseEcho;
  const bool dataFilesPresent = SelectGameFiles(game, selection);
  game.console.SetCursorShape(CursorShape::Hidden);

  // These fields are set before LoadGame, which keeps them across its reset of GameState.
  GameState& state = game.world.state;
  state.newLifeStarted = true;
  state.lastDescribedRoom = 1000;
  game.parser.repeatLine = " ";
  ShowTitleScreen(game, dataFilesPresent);
  state.bonusScore = 0;
  LoadGame(game);
  const KeptGameOutcome kept = BringBackKeptGame(game);
  // A kept game that comes back goes straight to the first turn, with no introduction, no
  // instructions and no room description.
  if (kept.broughtBack) return;
  ShowIntroduction(game);
  if (state.introStart >= 1) game.WaitForReturn();

  game.console.ClearWindow();
  OfferInstructions(game);
  game.out.page.Reset();
  // A kept game that could not be brought back is reported after the instructions and just above
  // the opening room.
  if (kept.refusal) SayKeptGameRefused(game, *kept.refusal);
  game.out.BlankLine();
  game.out.BlankLine();
  DescribeRoom(game);
}

}  // namespace quelm
