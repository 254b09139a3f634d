#pragma once
// The maximal game: every table of a game filled to its capacity (rooms 2 to 299, nouns 300 to
// 499, creatures 500 to 699, 700 command records, 500 messages, 25 questions), with texts of
// several lines full of placeholders, and a scripted session that walks every room, takes,
// drops, examines, opens, puts and talks for thousands of lines without ending the game.
// The benchmark plays it; tests may too.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quelm::maxgame {

inline constexpr const char* kBaseName = "MAXIMAL";

// The game as the game-file builder reads it.
nlohmann::json MaximalGame();

// Typed lines, at least minimumLines of them; the game is still going when they run out.
std::vector<std::string> MaximalSession(int minimumLines);

}  // namespace quelm::maxgame
