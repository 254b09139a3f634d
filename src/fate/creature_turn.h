#pragma once
// The end-of-turn pass: running counters advance, and hostile creatures in the player's lit room
// grow angrier, warn and attack.

namespace quelm {

struct Game;

void CreatureTurn(Game& game);

}  // namespace quelm
