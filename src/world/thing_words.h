#pragma once
// The words a reply uses for a thing: "is" or "are", "it" or "them", and a creature's pronouns.

#include <string>

#include "world/records.h"

namespace quelm {

class World;

// "is" or "are" for a noun by its plural flag; "is" for anything else.
const char* IsAreWord(const World& world, int id);
// "it" or "them", the same way.
const char* ItThemWord(const World& world, int id);

// The words for a creature, chosen by its gender.
struct CreatureWords {
  std::string subject;  // it, she, he
  std::string capital;  // It, She, He
  std::string object;   // it, her, him
  std::string growl;    // snarls, scowls
  std::string shriek;   // screeches, screams
};
CreatureWords WordsFor(const CreatureRecord& creature);

}  // namespace quelm
