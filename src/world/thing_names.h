#pragma once
// Which words name a noun or a creature: its synonym list when it has one, its name otherwise.

#include <string_view>

#include "world/records.h"

namespace quelm {

// Whether a noun or creature is named by word: by its synonyms list (" " + word + " " occurs in
// it) when it has one, by its name otherwise.
bool NamesNoun(const NounRecord& noun, std::string_view word);
bool NamesCreature(const CreatureRecord& creature, std::string_view word);

// Calls add(word) for the words that name the thing, as NamesNoun decides for any word without a
// blank: the name itself, or each word of the synonym list that has a blank on both sides. A word
// may come twice.
template <typename Add>
void ForEachNamingWord(bool hasSynonyms, std::string_view name, std::string_view synonyms, Add add) {
  if (!hasSynonyms) {
    if (!name.empty()) add(name);
    return;
  }
  std::size_t at = 0;
  while (at < synonyms.size()) {
    if (synonyms[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = synonyms.find(' ', at);
    if (end == std::string_view::npos) return;  // the last word, with no blank after it
    if (at > 0) add(synonyms.substr(at, end - at));
    at = end;
  }
}

}  // namespace quelm
