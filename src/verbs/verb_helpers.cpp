/*
 * Picks "is"/"are" and "it"/"them" by a noun's plural flag, and undoes PUT placements: clearing a
 * noun also resets every noun placed relative to it.
 */
#include "verbs/verb_helpers.h"

#include "world/game_state.h"
#include "world/world.h"

namespace quelm {

const char* IsAreWord(const World& world, int id) {
  return world.IsNoun(id) && world.Noun(id).isPlural ? kIsAre[1] : kIsAre[0];
}

const char* ItThemWord(const World& world, int id) {
  return world.IsNoun(id) && world.Noun(id).isPlural ? kItThem[1] : kItThem[0];
}

void ClearPosition(World& world, int noun) {
  NounRecord& record = world.Noun(noun);
  record.positionText = "none";
  // The scan over all nouns runs only when something was placed relative to this noun.
  if (record.hasPlacedThings) {
    for (int n = kFirstNoun; n <= world.state.lastNoun; ++n) {
      if (world.Noun(n).placedRelativeTo == noun) {
        world.Noun(n).placedRelativeTo = 0;
        world.Noun(n).positionText = "none";
      }
    }
  }
  world.Noun(noun).hasPlacedThings = false;
}

}  // namespace quelm
