#pragma once
// Attacking creatures with bare hands, thrown things and weapons that shoot.

#include <string_view>

namespace quelm {

struct Game;

void Attack(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void Fire(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);

}  // namespace quelm
