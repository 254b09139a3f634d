#include "fate/creature_turn.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until fate lands.
void CreatureTurn(Game&) {}
}  // namespace quelm
