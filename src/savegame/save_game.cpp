/*
 * Carries out SAVE and RESTORE: it asks for a name, turns it into a file name in the game's
 * directory, and writes or reads that file through game.files. Writing builds the text with
 * SaveFileText. Reading hands the bytes to ReadSaveFile, which changes the world only when the
 * whole file passes, and each refusal becomes one message. A successful RESTORE clears the undo
 * history, counts the restore and shows the room afresh.
 */
#include "savegame/save_game.h"

#include <optional>
#include <string>

#include "game/game.h"
#include "savegame/save_file_reader.h"
#include "savegame/save_file_writer.h"
#include "savegame/save_names.h"
#include "savegame/saved_games_list.h"
#include "world/describe/room_description.h"

namespace quelm {
namespace {

// ReadBackSaveFile also returns kReadFailed as its refusal when the file cannot be read at all.
constexpr const char* kSaveNameRefused = "Bad file name - can't save";
constexpr const char* kRestoreNameRefused = "Bad file name - can't restore";
constexpr const char* kDiskFull = "Not enough disk space - game not saved";
constexpr const char* kWriteFailed = "Error writing saved game - game not saved";
constexpr const char* kReadFailed = "Error reading saved game - can't restore";

// Only the first character counts, so "yes", "Y" and "yeah" all agree; an empty answer is a no.
bool IsYes(const std::string& answer) { return !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y'); }

// The name typed at the question, as a file name; nothing when the command ends here (no name,
// or one refused with the given message).
std::optional<std::string> AskSaveName(Game& game, const char* question, bool blankLineAfter, const char* refusal) {
  game.out.Write(question);
  const std::string typed = game.ReadLine();
  if (blankLineAfter) game.out.BlankLine();
  const SaveName name = MakeSaveName(typed);
  // Both Abort and Refused end the command, but only a refused name prints the message; an empty
  // name ends it silently.
  if (name.kind == SaveNameKind::Refused) game.out.WriteLine(refusal);
  if (name.kind != SaveNameKind::Usable) return std::nullopt;
  return name.fileName;
}

std::string RefusalText(const SaveFileCheck& check) {
  switch (check.problem) {
    case SaveFileProblem::OtherGame:
      return "Saved from game \"" + check.savedIdentity + "\" - can't restore";
    case SaveFileProblem::OtherBuild:
      return "File changed since this game was saved - can't restore";
    case SaveFileProblem::Incomplete:
      return "Saved game is incomplete - can't restore";
    case SaveFileProblem::BadNumber:
      return "Saved game is damaged (line " + std::to_string(check.badLine) + ") - can't restore";
    case SaveFileProblem::None:
      break;
  }
  // This is reached only for None, which the caller never passes here.
  return "";
}

// The game as restored: counted, and its room shown afresh.
void ShowRestoredGame(Game& game) {
  GameState& state = game.world.state;
  state.restoreCount = Add16(state.restoreCount, 1);
  game.console.ClearWindow();
  DescribeRoomAfresh(game);
}

}  // namespace

WriteOutcome WriteSaveFile(Game& game, const std::string& fileName) {
  const std::string text = SaveFileText(game.world, game.datFileName, game.descriptions.RecordCount());
  return game.files.WriteFileAtomically(game.directory.PathFor(fileName), text);
}

void SaveGame(Game& game) {
  const auto fileName =
      AskSaveName(game, "Name to save under (1-8 characters, CR to abort): ", /*blankLineAfter=*/false, kSaveNameRefused);
  if (!fileName) return;
  // Only an existing file asks to overwrite; any answer that does not start with Y keeps that file
  // and ends SAVE.
  if (game.directory.FileExists(*fileName)) {
    game.out.Write("File exists. Overwrite (y/n)?");
    if (!IsYes(game.ReadLine())) return;
  }

  // The file already counts the save it is; a save that fails is not counted.
  GameState& state = game.world.state;
  const std::int16_t savesBefore = state.saveCount;
  state.saveCount = Add16(savesBefore, 1);
  const WriteOutcome outcome = WriteSaveFile(game, *fileName);
  if (outcome == WriteOutcome::Written) return;
  // Putting the count back leaves the state as it was before SAVE; the message then tells a full
  // disk from any other failure.
  state.saveCount = savesBefore;
  game.out.WriteLine(outcome == WriteOutcome::DiskFull ? kDiskFull : kWriteFailed);
}

void RestoreGame(Game& game) {
  // When nothing is listed, the game waits for Return so that another disk can be put in, and then
  // looks once more; if there is still nothing, RESTORE ends.
  if (!ListSavedGames(game)) {
    game.WaitForReturn();
    if (!ListSavedGames(game)) return;
  }
  const auto fileName = AskSaveName(game, "Name saved under (1-8 characters, CR to abort): ", /*blankLineAfter=*/true,
                                    kRestoreNameRefused);
  if (!fileName) return;
  // Checked before reading, so that a missing file gets its own message instead of kReadFailed.
  if (!game.directory.FileExists(*fileName)) {
    game.out.WriteLine("File not found, can't restore " + *fileName);
    return;
  }
  if (const auto refusal = ReadBackSaveFile(game, *fileName)) {
    game.out.WriteLine(*refusal);
    return;
  }
  ShowRestoredGame(game);
}

std::optional<std::string> ReadBackSaveFile(Game& game, const std::string& fileName) {
  // At most kMaxSaveFileBytes are read; a longer file is cut there and then checked like any
  // other.
  const auto bytes = game.files.ReadFile(game.directory.PathFor(fileName), kMaxSaveFileBytes);
  if (!bytes) return kReadFailed;
  const SaveFileCheck check = ReadSaveFile(*bytes, game.datFileName, game.descriptions.RecordCount(), game.world);
  if (check.problem != SaveFileProblem::None) return RefusalText(check);
  // Undo never goes back past a restore.
  game.undo.Clear(game.world);
  return std::nullopt;
}

}  // namespace quelm
