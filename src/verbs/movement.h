#pragma once
// Moving between rooms by the thirteen direction verbs, and the list of exits.

#include <string_view>

namespace quelm {

struct Game;

void Move(Game& game, std::string_view direction);
void ListExits(Game& game);

}  // namespace quelm
