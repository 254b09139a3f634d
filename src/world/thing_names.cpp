/*
 * Decides whether a word names a noun or a creature. An empty word never matches. A thing without
 * synonyms matches only its exact name, and a thing with synonyms matches only through ListsWord
 * on its synonym list, never by its name.
 */
#include "world/thing_names.h"

#include "base/text_helpers.h"

namespace quelm {
namespace {

bool Names(bool hasSynonyms, std::string_view synonyms, std::string_view name, std::string_view word) {
  if (word.empty()) return false;
  if (!hasSynonyms) return name == word;
  return ListsWord(synonyms, word);
}

}  // namespace

bool NamesNoun(const NounRecord& noun, std::string_view word) {
  return Names(noun.hasSynonyms, noun.synonyms, noun.name, word);
}

bool NamesCreature(const CreatureRecord& creature, std::string_view word) {
  return Names(creature.hasSynonyms, creature.synonyms, creature.name, word);
}

}  // namespace quelm
