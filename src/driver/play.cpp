/*
 * A session puts a recording console in front of the front end's console and gives the game a file
 * printer. StartRecordings sets up replay and recording on that console, and PlayToTheEnd catches
 * the GameEnd that stops start-up or play and returns it as an outcome.
 */
#include "driver/play.h"

#include <memory>
#include <optional>
#include <string>

#include "driver/options.h"
#include "driver/startup.h"
#include "driver/turn_loop.h"
#include "fate/score.h"

namespace quelm {

Session::Session(Console& console, FileSystem& files)
    : keyboard(console), printer(files), game(keyboard, printer, files), interpreter(keyboard) {
  // The game is constructed before the interpreter, so the pointer can only be set here, once both
  // exist.
  game.interpreter = &interpreter;
}

bool StartRecordings(Session& session, const ProgramOptions& options, GameEnd& end) {
  FileSystem& files = session.game.files;
  if (options.replayPath) {
    // Replay is set up before recording, so a replay file that cannot be read returns before any
    // record file is opened.
    const std::optional<std::string> text = files.ReadFile(*options.replayPath, kMaxRecordingBytes);
    if (!text) {
      end = GameEnd{1, GameEnd::Show::Error, "quelm: cannot read " + *options.replayPath + "\n"};
      return false;
    }
    session.keyboard.StartReplay(RecordedLines(*text));
  }
  if (options.recordPath) {
    std::unique_ptr<AppendFile> file = files.OpenForAppend(*options.recordPath);
    if (!file) {
      end = GameEnd{1, GameEnd::Show::Error, "quelm: cannot write " + *options.recordPath + "\n"};
      return false;
    }
    session.keyboard.StartRecording(std::move(file));
  }
  return true;
}

PlayOutcome PlayToTheEnd(Session& session, const ProgramOptions& options) {
  Game& game = session.game;
  PlayOutcome outcome;
  try {
    StartUp(game, options.game);
    // The default printer file is named only now, because StartUp is what chooses the game's
    // directory.
    session.printer.SetPath(options.printerPath.value_or(game.directory.PathFor("QUELM.PRN")));
    // A GameEnd thrown during start-up skips this line, so playBegan stays false.
    outcome.playBegan = true;
    RunTurnLoop(game);
  } catch (const GameEnd& end) {
    if (end.show == GameEnd::Show::Report) ShowScore(game);
    game.console.SetCursorShape(CursorShape::Underline);
    outcome.end = end;
  }
  return outcome;
}

}  // namespace quelm
