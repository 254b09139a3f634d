#include "driver/play.h"

#include "console/printer.h"
#include "driver/options.h"
#include "driver/startup.h"
#include "driver/turn_loop.h"
#include "fate/score.h"
#include "game/game.h"

namespace quelm {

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

}  // namespace quelm
