/*
 * Looks up the built-in verbs in kVerbTable by linear search.
 */
#include "world/verb_table.h"

namespace quelm {

int VerbIndex(std::string_view word) {
  for (int i = 0; i <= kLastVerbIndex; ++i) {
    if (kVerbTable[i] == word) return i;
  }
  // An unknown word gives 0, the same index as "ANY".
  return 0;
}

// Because VerbIndex returns 0 both for "ANY" and for no match, "ANY" has to be tested by name.
bool IsVerb(std::string_view word) { return word == "VERB" || (word == "ANY") || VerbIndex(word) != 0; }

bool IsDirectionVerb(std::string_view word) {
  // Indices 1 to 13 run from NORTH to SPECIAL, so SPECIAL counts as a direction.
  for (int i = 1; i <= 13; ++i) {
    if (kVerbTable[i] == word) return true;
  }
  return false;
}

}  // namespace quelm
