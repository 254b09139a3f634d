#include "driver/game.h"

#include <cstdlib>

#include "console/line_editor.h"
#include "fate/score.h"
#include "world/fatal.h"

namespace quelm {

int Game::Random(int n) {
  if (n < 1) return 0;
  return static_cast<int>(randomEngine() % static_cast<unsigned>(n));
}

std::string Game::ReadLine() {
  EditedLine line = ReadCommandLine(out, functionKeysEnabled, upperCaseEcho);
  if (line.inputEnded) EndAtEndOfInput();
  // The EXPLAIN KEYS screen covered the room: the LOOK that "?" gives describes it in full.
  if (line.keysExplained) world.state.lastDescribedRoom = 0;
  return line.text;
}

void Game::WaitForReturn() {
  if (!out.WaitForReturn()) EndAtEndOfInput();
}

void Game::PauseIfPageFull() {
  constexpr std::int16_t kPageLength = 20;
  if (out.linesSincePause > kPageLength) {
    out.linesSincePause = 0;
    WaitForReturn();
  }
}

void Game::FinishGame() {
  ShowScore(*this);
  descriptions.Close();
  console.SetCursorShape(CursorShape::Underline);
}

void Game::EndAtEndOfInput() {
  if (onInputEnded) {
    onInputEnded(*this);
    std::abort();  // the replacement promised not to return
  }
  out.LineEnd();
  FinishGame();
  RunExitCleanup();
  std::exit(0);
}

}  // namespace quelm
