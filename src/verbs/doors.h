#pragma once
// Opening, closing, locking and unlocking containers, doors and doorways.

#include <string_view>

namespace quelm {

struct Game;

void OpenThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void CloseThing(Game& game, std::string_view noun);
void LockThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void UnlockThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);

}  // namespace quelm
