#pragma once
// Moving nouns between holders while the contents counts stay true.

#include "world/types.h"

namespace quelm {

class World;

// Moves the noun to a new holder: the old holder's count goes down, the new one's up. A noun
// sent to 0 (nowhere) vanishes, and only its old holder's count changes. A number that names no
// noun moves nothing.
void MoveNoun(World& world, int noun, ObjectId to);

// Whether thing lies inside container, at any depth and through closed containers too. A noun
// put into something it holds would leave the world in a ring of holders.
bool HoldsInside(const World& world, int container, int thing);

}  // namespace quelm
