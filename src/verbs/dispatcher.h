#pragma once
// DispatchVerb: the built-in verb for a sentence that the meta-commands and the presence check
// let through, chosen by fixed tests in a fixed order.

#include <string_view>

#include "world/types.h"

namespace quelm {

struct Game;

void DispatchVerb(Game& game, std::string_view verb, std::string_view noun, std::string_view preposition,
                  std::string_view object);

}  // namespace quelm
