#pragma once
// The status row: the current room's name, the score and the number of moves.

#include <cstdint>
#include <string>
#include <string_view>

namespace quelm {

struct Game;

// The 80 columns of the status row: the name from column 2, the score from column 58, the moves
// from column 72, over the template with "SCORE:" and "MOVE:".
std::string StatusLineText(std::string_view roomName, int score, int moves);
// Redraws the status row with the score computed now.
void DrawStatusLine(Game& game);
// Redraws it with a score already known.
void DrawStatusLine(Game& game, std::int16_t score);

}  // namespace quelm
