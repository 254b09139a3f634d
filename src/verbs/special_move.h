#pragma once
// The special move: a room may name a key noun and a destination; handling the key noun the
// right way, or saying the room's magic word when it names no key noun, takes the player there.

#include "world/world.h"

namespace quelm {

struct Game;

// Whether the thing is the current room's key noun, the room has a destination, and the thing
// is held or lies in the room (worn does not count). The verb's own flag is the caller's test.
bool SpecialMoveApplies(const World& world, int id);
// Shows the destination's SPECIAL text if it has one, takes the followers along and enters the
// destination as if for the first time.
void SpecialMove(Game& game, int destination);

}  // namespace quelm
