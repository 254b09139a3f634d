#include "driver/turn_loop.h"

#include "base/game_end.h"
#include "console/color_settings.h"
#include "driver/kept_game.h"
#include "driver/order_form.h"
#include "driver/status_line.h"
#include "fate/creature_turn.h"
#include "fate/score.h"
#include "game/game.h"
#include "metacmd/meta_passes.h"
#include "parser/normalise.h"
#include "parser/noun_resolution.h"
#include "parser/sentence_parser.h"
#include "verbs/dispatcher.h"
#include "world/describe/room_description.h"

namespace quelm {
namespace {

// A QUIT sentence ends the game once understood (its handler asks first). One the parser
// rejected («QUIT XYZZY») has only been complained about: the game goes on.
bool QuitConfirmed(const ParsedCommand& command) {
  return !command.parseError && (command.verbWord == "Q" || command.verbWord == "QUIT");
}

bool GameHasEnded(const Game& game) {
  const GameState& state = game.world.state;
  return QuitConfirmed(game.parser.command) || state.playerDead || state.gameWon || state.gameOver;
}

// Everything that follows a sentence the parser understood.
void PlayTurn(Game& game) {
  GameState& state = game.world.state;
  ParserState& parser = game.parser;
  ParsedCommand& command = parser.command;
  state.turnCount = Add16(state.turnCount, 1);
  state.firstTurn = state.newLifeStarted;
  state.newLifeStarted = false;
  if (state.commandsPresent) RunMetaCommandPasses(game);
  if (parser.continueTurn) CheckPresence(game, command.nounWord, command.objectWord);
  if (parser.continueTurn) {
    DispatchVerb(game, command.verbWord, command.nounWord, command.prepositionWord, command.objectWord);
  }
  DescribeRoom(game);
  CreatureTurn(game);
  const RoomRecord& room = game.world.Room(state.currentRoom);
  state.gameWon = room.winsGame;
  state.gameOver = room.endsGame;
  if (!state.playerDead) state.playerDead = room.killsPlayer;
}

// G and AGAIN repeat the previous line. After a separator («N AND G») they repeat the sentence
// before it once: taking up the stored line again there would repeat the same sentences forever.
void TakeUpRepeat(ParserState& parser, bool firstSentence) {
  const Line& line = parser.remainingLine;
  if (line == "G" || line == "AGAIN") {
    parser.remainingLine = firstSentence ? parser.repeatLine : parser.currentSentence;
  } else {
    parser.repeatLine = parser.remainingLine;
  }
}

// Returns whether a turn was played.
bool RunSentenceLoop(Game& game) {
  GameState& state = game.world.state;
  ParserState& parser = game.parser;
  bool firstSentence = true;
  bool playedTurn = false;
  do {
    TakeUpRepeat(parser, firstSentence);
    firstSentence = false;
    NextSentence(parser);
    parser.continueTurn = true;
    ParseSentence(game, parser.currentSentence);
    parser.previousVerb = parser.command.verbWord;
    if (!parser.command.parseError) {
      PlayTurn(game);
      playedTurn = true;
    }
    if (state.playerDead && !state.gameOver && state.maxLives > 0) Resurrect(game);
    // An undo at the resurrection question has taken the whole line back.
    if (game.undo.LineTakenBack()) return true;
    game.out.page.Count(2);
  } while (!GameHasEnded(game) && !parser.command.parseError && parser.moreSentences);
  return playedTurn;
}

// COLORS: new colours, and the whole screen rebuilt in them. No turn passes.
void ChangeColors(Game& game, std::int16_t scoreBeforePrompt) {
  ParseColorSettings(game.out.colors, game.parser.remainingLine, game.console.IsMonochrome());
  game.console.SelectWindow(ScreenWindow::WholeScreen);
  game.out.UseTextColors();
  game.console.ClearWindow();
  DrawStatusLine(game, scoreBeforePrompt);
  game.console.SelectWindow(ScreenWindow::Text);
  game.out.UseTextColors();
  game.console.ClearWindow();
  game.out.BlankLine();
  game.parser.command.verbWord = "LOOK";
  DescribeRoom(game);
}

// PRINT ORDER FORM: the form, and 10 points every time, whether or not it could be printed.
void PrintOrderFormForPoints(Game& game) {
  PrintOrderForm(game);
  game.console.ClearWindow();
  game.out.BlankLine();
  game.out.WriteLine("You just received 10 extra points for printing the order form.");
  game.out.BlankLine();
  game.world.state.bonusScore = Add16(game.world.state.bonusScore, 10);
  game.parser.command.verbWord = "LOOK";
  DescribeRoom(game);
}

// A line for the interpreter: it leaves the game as it was and nothing to take back.
void RunInterpreterLine(Game& game) {
  const std::string line = game.parser.remainingLine.str();
  game.parser.remainingLine = "";
  game.undo.ForgetLine(game.world);
  game.console.SetCursorShape(CursorShape::Hidden);
  game.out.UseTextColors();
  game.out.page.Reset();
  game.interpreter->Run(game, line);
}

void ReadAndPlayLine(Game& game) {
  ParserState& parser = game.parser;
  const std::int16_t score = ComputeScore(game.world);
  DrawStatusLine(game, score);
  game.out.BlankLine();
  game.out.Write("What Now? ");
  game.out.UseInputColors();
  game.console.SetCursorShape(CursorShape::Block);

  parser.previousVerb = " ";
  game.functionKeysEnabled = true;
  game.undo.BeginLine(game.world, parser, game.randomEngine);
  parser.remainingLine = game.ReadLine();
  game.functionKeysEnabled = false;
  if (game.interpreter && IsInterpreterLine(parser.remainingLine)) {
    RunInterpreterLine(game);
    return;
  }
  game.undo.NameLine(parser.remainingLine.str());
  NormaliseInput(parser.remainingLine);
  RecogniseAddressee(game, parser.remainingLine);

  parser.compoundLine = false;
  parser.moreSentences = false;
  game.console.SetCursorShape(CursorShape::Hidden);
  game.out.UseTextColors();
  game.out.page.Reset();
  bool playedTurn = false;
  if (parser.remainingLine.view().substr(0, 6) == "COLORS") ChangeColors(game, score);
  else if (parser.remainingLine == "PRINT ORDER FORM") PrintOrderFormForPoints(game);
  else playedTurn = RunSentenceLoop(game);
  game.undo.EndLine(game.world, playedTurn);
}

}  // namespace

void RunTurnLoop(Game& game) {
  do {
    ReadAndPlayLine(game);
    if (!GameHasEnded(game)) KeepGame(game);
  } while (!GameHasEnded(game));
  DiscardKeptGame(game);
  throw GameEnd{0, GameEnd::Show::Report, ""};
}

}  // namespace quelm
