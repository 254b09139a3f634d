/*
 * Reads and changes where a noun or creature stands. A noun moves through World::MoveNoun and then
 * ClearPosition; a creature just has its location field set.
 */
#include "metacmd/move_thing.h"

#include "verbs/verb_helpers.h"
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

}  // namespace quelm
