#pragma once
// The parser's fixed vocabulary and the word tests against the adventure's own words.

#include <string_view>

#include "world/thing_names.h"
#include "world/world.h"

namespace quelm {

bool IsNoiseWord(std::string_view word);      // MY ITS AN A NOW PLEASE THE
bool IsPreposition(std::string_view word);    // TO INTO WITH ... ON IN
bool NeedsObject(std::string_view word);      // UNLOCK LOCK ASK TELL PUT FIRE
bool IsPronoun(std::string_view word);        // IT THEM HIM HER
bool IsSpecialNounWord(std::string_view word);// ALL EXITS DOORS GAME ... DOOR

// The word (trimmed, upper-cased) is a whole integer, names a noun, or is a special noun word.
bool IsNounWord(const World& world, std::string_view word);
bool IsCreatureWord(const World& world, std::string_view word);
bool IsThingWord(const World& world, std::string_view word);

}  // namespace quelm
