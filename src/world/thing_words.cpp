/*
 * Picks reply words for a thing. A noun flagged plural takes the second entry of the is/are and
 * it/them tables, and anything else takes the first. A creature's five words all come from one
 * GenderIndex, so they always agree.
 */
#include "world/thing_words.h"

#include "world/game_state.h"
#include "world/world.h"

namespace quelm {

const char* IsAreWord(const World& world, int id) {
  return world.IsNoun(id) && world.Noun(id).isPlural ? kIsAre[1] : kIsAre[0];
}

const char* ItThemWord(const World& world, int id) {
  return world.IsNoun(id) && world.Noun(id).isPlural ? kItThem[1] : kItThem[0];
}

CreatureWords WordsFor(const CreatureRecord& creature) {
  const int g = creature.GenderIndex();
  return {kPronounSubject[g], kPronounCapital[g], kPronounObject[g], kCreatureGrowls[g], kCreatureShrieks[g]};
}

}  // namespace quelm
