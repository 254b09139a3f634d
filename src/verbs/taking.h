#pragma once
// Taking, dropping and wearing things, and the inventory.

#include <string_view>

namespace quelm {

struct Game;

void ShowInventory(Game& game);
void Take(Game& game, std::string_view noun);
void TakeAll(Game& game);
void Wear(Game& game, std::string_view noun);
void WearAll(Game& game);
void DropOrRemove(Game& game, std::string_view noun);
void DropAll(Game& game);
void RemoveAll(Game& game);

}  // namespace quelm
