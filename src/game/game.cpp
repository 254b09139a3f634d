#include "game/game.h"

#include "base/game_end.h"
#include "console/line_editor.h"

namespace quelm {

int Game::Random(int n) {
  if (n < 1) return 0;
  return static_cast<int>(randomEngine() % static_cast<unsigned>(n));
}

std::string Game::ReadLine() {
  EditedLine line = ReadCommandLine(out, functionKeysEnabled, upperCaseEcho, &history);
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
  if (out.page.IsFull(kPageLength)) {
    out.page.Reset();
    WaitForReturn();
  }
}

void Game::EndAtEndOfInput() {
  out.LineEnd();
  throw GameEnd{0, GameEnd::Show::Report, ""};
}

}  // namespace quelm
