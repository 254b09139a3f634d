#pragma once
// Moving nouns and creatures, keeping the contents counts and the placements made by PUT.

#include "world/types.h"

namespace quelm {

class World;

// A noun's or creature's own location field; 0 for any other number.
ObjectId DirectLocation(const World& world, int thing);
// Moves a noun (keeping the contents counts of its old and new place and freeing it from any
// placement) or a creature (no counts) to place. Any other number is left alone.
void MoveThing(World& world, int thing, int place);
// Takes a noun out of every placement made by PUT, and frees the nouns placed relative to it.
void ClearPosition(World& world, int noun);
// Every creature in fromRoom that follows the player goes to toRoom.
void MoveFollowers(World& world, int fromRoom, int toRoom);

}  // namespace quelm
