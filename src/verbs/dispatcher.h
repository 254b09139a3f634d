#pragma once
// DispatchVerb: the built-in verb for a sentence that the meta-commands and the presence check
// let through, chosen by fixed tests in a fixed order.

#include <string_view>

#include "world/types.h"

namespace quelm {

struct Game;
class World;

void DispatchVerb(Game& game, std::string_view verb, std::string_view noun, std::string_view preposition,
                  std::string_view object);

// "is" or "are" for a noun by its plural flag; "is" for anything else.
const char* IsAreWord(const World& world, int id);
// "it" or "them", the same way.
const char* ItThemWord(const World& world, int id);
// Takes a noun out of every placement made by PUT.
void ClearPosition(World& world, int noun);

}  // namespace quelm
