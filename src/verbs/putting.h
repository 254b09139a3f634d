#pragma once
// Putting things into or next to other things, and throwing them.

#include <string_view>

namespace quelm {

struct Game;

void Put(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void Throw(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);

}  // namespace quelm
