/*
 * Moves nouns and creatures between places. A noun move goes through World::MoveNoun, which keeps
 * the contents counts, and then clears the noun's PUT placements. A creature only has its location
 * field set. ClearPosition and MoveFollowers scan every noun or creature up to the world's last
 * number.
 */
#include "world/thing_moves.h"

#include <utility>

#include "world/world.h"

namespace quelm {

ObjectId DirectLocation(const World& world, int thing) {
  if (world.IsNoun(thing)) return world.Noun(thing).location;
  if (world.IsCreature(thing)) return world.Creature(thing).location;
  return kNowhere;
}

void MoveThing(World& world, int thing, int place) {
  const ObjectId to = Wrap16(place);
  if (world.IsNoun(thing)) {
    world.MoveNoun(thing, to);
    ClearPosition(world, thing);
  } else if (world.IsCreature(thing)) {
    world.Creature(thing).location = to;
  }
}

void ClearPosition(World& world, int noun) {
  NounRecord& record = world.Noun(noun);
  record.positionText = "none";
  if (record.hasPlacedThings) {
    for (int n = kFirstNoun; n <= world.state.lastNoun; ++n) {
      // Reading through std::as_const uses the const accessor, so only the nouns actually changed
      // are journaled and touched.
      if (std::as_const(world).Noun(n).placedRelativeTo == noun) {
        world.Noun(n).placedRelativeTo = 0;
        world.Noun(n).positionText = "none";
      }
    }
  }
  world.Noun(noun).hasPlacedThings = false;
}

void MoveFollowers(World& world, int fromRoom, int toRoom) {
  for (int c = kFirstCreature; c <= world.state.lastCreature; ++c) {
    // The creature is read through the const accessor; only a follower that moves goes through the
    // mutable one and is journaled.
    const CreatureRecord& creature = std::as_const(world).Creature(c);
    if (creature.location == fromRoom && creature.followsPlayer) {
      world.Creature(c).location = static_cast<ObjectId>(toRoom);
    }
  }
}

}  // namespace quelm
