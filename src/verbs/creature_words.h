#pragma once
// The words a reply uses for a creature, chosen by its gender.

#include <string>

#include "world/game_state.h"
#include "world/records.h"

namespace quelm {

struct CreatureWords {
  std::string subject;  // it, she, he
  std::string capital;  // It, She, He
  std::string object;   // it, her, him
  std::string growl;    // snarls, scowls
  std::string shriek;   // screeches, screams
};

inline CreatureWords WordsFor(const CreatureRecord& creature) {
  const int g = creature.GenderIndex();
  return {kPronounSubject[g], kPronounCapital[g], kPronounObject[g], kCreatureGrowls[g], kCreatureShrieks[g]};
}

}  // namespace quelm
