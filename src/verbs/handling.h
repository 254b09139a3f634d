#pragma once
// Doing things to one thing: turning, pushing, pulling, playing, lighting, eating, drinking,
// reading and examining, the special moves they can trigger, and the magic word.

#include <string_view>

namespace quelm {

struct Game;

void TurnThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void PushThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void PullThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void PlayThing(Game& game, std::string_view noun);
void ChangeLocations(Game& game, std::string_view noun);
void SayMagicWord(Game& game);
void LightThing(Game& game, std::string_view noun);
void ExtinguishThing(Game& game, std::string_view noun);
void EatThing(Game& game, std::string_view noun);
void DrinkThing(Game& game, std::string_view noun);
void ReadThing(Game& game, std::string_view noun);
void ExamineThing(Game& game, std::string_view noun);

}  // namespace quelm
