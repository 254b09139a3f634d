#include "verbs/moving_things.h"

#include "world/world.h"

namespace quelm {

void MoveNoun(World& world, int noun, ObjectId to) {
  if (!world.IsNoun(noun)) return;  // nothing moves, so no count may change
  NounRecord& record = world.Noun(noun);
  world.AdjustContents(record.location, -1);
  record.location = to;
  world.AdjustContents(to, +1);  // nothing for 0
}

bool HoldsInside(const World& world, int container, int thing) {
  // A chain of holders never needs more steps than there are nouns; a longer one is a ring.
  ObjectId holder = world.Noun(thing).location;
  for (int step = 0; step <= kMaxLastNoun - kFirstNoun && world.IsNoun(holder); ++step) {
    if (holder == container) return true;
    holder = world.Noun(holder).location;
  }
  return false;
}

}  // namespace quelm
