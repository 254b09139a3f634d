#pragma once
// Moving nouns and creatures by the adventure's actions, keeping the contents counts.

#include "world/types.h"

namespace quelm {

class World;

// A noun's or creature's own location field; 0 for any other number.
ObjectId DirectLocation(const World& world, int thing);
// Moves a noun (keeping the contents counts of its old and new place and freeing it from any
// placement) or a creature (no counts) to place. Any other number is left alone.
void MoveThing(World& world, int thing, int place);

}  // namespace quelm
