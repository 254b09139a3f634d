#include "driver/kept_game.h"

#include "game/game.h"
#include "savegame/save_game.h"
#include "world/describe/room_description.h"

namespace quelm {

KeptGameOutcome BringBackKeptGame(Game& game) {
  KeptGameOutcome outcome;
  if (game.keptGameFile.empty() || !game.directory.FileExists(game.keptGameFile)) return outcome;
  outcome.refusal = ReadBackSaveFile(game, game.keptGameFile);
  if (outcome.refusal) {
    DiscardKeptGame(game);
    return outcome;
  }
  outcome.broughtBack = true;
  // The game goes on from its last line: no new life begins with the next turn.
  game.world.state.newLifeStarted = false;
  game.out.page.Reset();
  game.console.ClearWindow();
  DescribeRoomAfresh(game);
  return outcome;
}

void KeepGame(Game& game) {
  // A kept game that cannot be written leaves the last one in place; the front end says so.
  if (!game.keptGameFile.empty()) WriteSaveFile(game, game.keptGameFile);
}

void DiscardKeptGame(Game& game) {
  if (!game.keptGameFile.empty()) game.files.RemoveFile(game.directory.PathFor(game.keptGameFile));
}

}  // namespace quelm
