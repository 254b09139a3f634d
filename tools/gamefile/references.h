#pragma once
// References between the entries of a game description: a room, noun or creature is named by its
// number or by its key, and places by the words "nowhere" (0), "carried" (1) and "worn" (1000).
// The same table turns numbers back into keys when a compiled game is written out as JSON.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "gamefile/json_input.h"
#include "world/types.h"

namespace quelm::gamefile {

// What a reference may name; combined with |.
enum RefKinds : unsigned {
  kRoomRef = 1,
  kNounRef = 2,
  kCreatureRef = 4,
  kCarriedOrWorn = 8,  // the places "carried" and "worn"
  kThingRef = kNounRef | kCreatureRef,
  kPlaceRef = kRoomRef | kNounRef | kCreatureRef | kCarriedOrWorn,
};

// "room", "noun" or "creature" by the number range; "nothing" outside them.
std::string_view EntityKindName(int number);
// Whether number lies in the range of one of the kinds (special places included).
bool InKindRange(int number, unsigned kinds);

class EntityKeys {
 public:
  // Registers a key for an entry; false when the key is taken, empty or reserved.
  bool Add(const std::string& key, ObjectId number);
  bool IsTaken(const std::string& key) const { return numbers_.contains(key); }
  static bool IsReserved(std::string_view key);

  // A reference read from JSON: a number (taken as it is) or a key or place word of one of the
  // kinds. Problems are reported at path; the result is then 0.
  ObjectId Resolve(const json& value, unsigned kinds, const JsonPath& path, Problems& problems) const;
  // The JSON form of a number: the key of the entry it names (when that is of one of the kinds),
  // a place word, or else the number itself.
  nlohmann::ordered_json Reference(int number, unsigned kinds) const;
  std::optional<std::string> KeyOf(int number) const;

 private:
  std::map<std::string, ObjectId, std::less<>> numbers_;
  std::map<int, std::string> keys_;
};

// A key made from a name: lower case letters and digits, other runs of characters as one "_".
std::string KeyFromName(std::string_view name, std::string_view fallback);

}  // namespace quelm::gamefile
