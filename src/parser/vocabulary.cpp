#include "parser/vocabulary.h"

namespace quelm {
// Placeholder until the parser lands.
bool IsNoiseWord(std::string_view) { return false; }
bool IsPreposition(std::string_view) { return false; }
bool NeedsObject(std::string_view) { return false; }
bool IsPronoun(std::string_view) { return false; }
bool IsSpecialNounWord(std::string_view) { return false; }
bool NamesNoun(const NounRecord&, std::string_view) { return false; }
bool NamesCreature(const CreatureRecord&, std::string_view) { return false; }
bool IsNounWord(const World&, std::string_view) { return false; }
bool IsCreatureWord(const World&, std::string_view) { return false; }
bool IsThingWord(const World&, std::string_view) { return false; }
}  // namespace quelm
