/*
 * Builds the 80-column status row as text and draws it in the whole-screen window in status
 * colours, then gives the screen back to the text window and text colours for the output that
 * follows.
 */
#include "driver/status_line.h"

#include "fate/score.h"
#include "game/game.h"

namespace quelm {
namespace {

void Overlay(std::string& line, std::size_t column, std::string_view text) {
  const std::size_t start = column - 1;
  if (start >= line.size()) return;
  // Columns count from 1. Text starting past column 80 is dropped, and text running past it is
  // cut, so a move count at column 72 keeps at most 9 characters.
  line.replace(start, std::min(text.size(), line.size() - start), text.substr(0, line.size() - start));
}

}  // namespace

std::string StatusLineText(std::string_view roomName, int score, int moves) {
  std::string line(80, ' ');
  Overlay(line, 51, "SCORE:");
  Overlay(line, 66, "MOVE:");
  // The name is written after the template but before the numbers. A long name can cover "SCORE:",
  // but the score and move count are still written at their columns.
  Overlay(line, 2, roomName);
  Overlay(line, 58, NumberText(score));
  Overlay(line, 72, NumberText(moves));
  return line;
}

void DrawStatusLine(Game& game) { DrawStatusLine(game, ComputeScore(game.world)); }

void DrawStatusLine(Game& game, std::int16_t score) {
  const GameState& state = game.world.state;
  game.console.SelectWindow(ScreenWindow::WholeScreen);
  game.out.UseStatusColors();
  game.console.DrawStatusLine(StatusLineText(game.world.Room(state.currentRoom).name, score, state.turnCount));
  game.console.SelectWindow(ScreenWindow::Text);
  game.out.UseTextColors();
}

}  // namespace quelm
