/*
 * Finds the default command set for a verb word, which is its index in the verb table. Also gives
 * the reference kinds that a token parameter kind may name.
 */
#include "gamefile/command_sets.h"

#include <algorithm>

#include "world/verb_table.h"

namespace quelm::gamefile {

std::optional<int> DefaultSet(std::string_view verb) {
  auto found = std::find(kVerbTable.begin(), kVerbTable.end(), verb);
  if (found == kVerbTable.end()) return std::nullopt;
  return static_cast<int>(found - kVerbTable.begin());
}

unsigned RefKindsOf(ParamKind kind) {
  switch (kind) {
    case ParamKind::Room: return kRoomRef;
    case ParamKind::Thing: return kThingRef;
    case ParamKind::Place: return kPlaceRef;
    case ParamKind::Noun: return kNounRef;
    case ParamKind::Creature: return kCreatureRef;
    // Any other kind gets 0, so ReadParam reads it as a plain 16-bit number.
    default: return 0;
  }
}

}  // namespace quelm::gamefile
