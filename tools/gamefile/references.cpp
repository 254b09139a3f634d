/*
 * Translates references between their JSON form and entry numbers, in both directions. EntityKeys
 * keeps a key-to-number map and a number-to-key map, both filled by Add. Resolve reads a number, a
 * place word or a key, and checks the number against the ranges of the accepted kinds. Reference
 * makes the reverse choice when a game is dumped. KeyFromName derives a key from a display name.
 */
#include "gamefile/references.h"

#include <array>

namespace quelm::gamefile {
namespace {

struct PlaceWord {
  std::string_view word;
  ObjectId number;
  unsigned kinds;  // the reference kinds that accept the word
};

// nowhere is accepted by every kind of reference; carried and worn only where kCarriedOrWorn is
// allowed.
constexpr std::array<PlaceWord, 3> kPlaceWords = {{
    {"nowhere", kNowhere, ~0u},
    {"carried", kCarried, kCarriedOrWorn},
    {"worn", kWorn, kCarriedOrWorn},
}};

std::string DescribeKinds(unsigned kinds) {
  std::string text;
  auto add = [&](std::string_view word) { text += (text.empty() ? "" : " or ") + std::string(word); };
  if (kinds & kRoomRef) add("room");
  if (kinds & kNounRef) add("noun");
  if (kinds & kCreatureRef) add("creature");
  if (kinds & kCarriedOrWorn) add("place");
  // kThingRef reads "a noun or creature"; kPlaceRef reads "a room or noun or creature or place".
  return "a " + text;
}

}  // namespace

std::string_view EntityKindName(int number) {
  // The ranges run to the largest possible numbers, not to the last entry a game actually has.
  if (number >= kFirstRoom && number <= kMaxLastRoom) return "room";
  if (number >= kFirstNoun && number <= kMaxLastNoun) return "noun";
  if (number >= kFirstCreature && number <= kMaxLastCreature) return "creature";
  return "nothing";
}

bool InKindRange(int number, unsigned kinds) {
  const std::string_view kind = EntityKindName(number);
  return ((kinds & kRoomRef) && kind == "room") || ((kinds & kNounRef) && kind == "noun") ||
         ((kinds & kCreatureRef) && kind == "creature") ||
         ((kinds & kCarriedOrWorn) && (number == kCarried || number == kWorn));
}

bool EntityKeys::IsReserved(std::string_view key) {
  for (const PlaceWord& place : kPlaceWords) {
    if (place.word == key) return true;
  }
  return false;
}

bool EntityKeys::Add(const std::string& key, ObjectId number) {
  // Refusing reserved words keeps any key from shadowing a place word. Adding a second key for the
  // same number makes both keys resolve, but KeyOf then gives the later one.
  if (key.empty() || IsReserved(key) || numbers_.contains(key)) return false;
  numbers_[key] = number;
  keys_[number] = key;
  return true;
}

ObjectId EntityKeys::Resolve(const json& value, unsigned kinds, const JsonPath& path, Problems& problems) const {
  // A number is taken without any check of its kind; only its 16-bit range is tested.
  if (value.is_number_integer()) return ReadInt16(value, path, problems);
  if (!value.is_string()) {
    problems.Report(path, "expected a number or a key, found " + DescribeType(value));
    return 0;
  }
  const auto& key = value.get_ref<const std::string&>();
  for (const PlaceWord& place : kPlaceWords) {
    if (place.word != key) continue;
    if (place.kinds & kinds) return place.number;
    problems.Report(path, Quoted(key) + " is a place, but this must name " + DescribeKinds(kinds));
    return 0;
  }
  auto found = numbers_.find(key);
  if (found == numbers_.end()) {
    problems.Report(path, "no room, noun or creature has the key " + Quoted(key));
    return 0;
  }
  // The place bit is dropped because entries are judged by number range alone. For example, a
  // noun's key is refused where only rooms are allowed.
  if (!InKindRange(found->second, kinds & ~kCarriedOrWorn)) {
    problems.Report(path, Quoted(key) + " is a " + std::string(EntityKindName(found->second)) +
                              ", but this must name " + DescribeKinds(kinds));
    return 0;
  }
  return found->second;
}

nlohmann::ordered_json EntityKeys::Reference(int number, unsigned kinds) const {
  if (InKindRange(number, kinds & ~kCarriedOrWorn)) {
    if (auto key = KeyOf(number)) return *key;
  }
  for (const PlaceWord& place : kPlaceWords) {
    // nowhere is never written as a word, so 0 is dumped as the number 0.
    if (place.number == number && (place.kinds & kinds) && place.number != kNowhere) return place.word;
  }
  return number;
}

std::optional<std::string> EntityKeys::KeyOf(int number) const {
  auto found = keys_.find(number);
  if (found == keys_.end()) return std::nullopt;
  return found->second;
}

std::string KeyFromName(std::string_view name, std::string_view fallback) {
  std::string key;
  bool gap = false;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool upper = c >= 'A' && c <= 'Z';
    if (letter || upper) {
      // An underscore only joins two runs of letters or digits, and any other byte counts as a
      // gap. So "  Old Lamp!" gives "old_lamp", with nothing added at either end.
      if (gap && !key.empty()) key += '_';
      key += upper ? static_cast<char>(c - 'A' + 'a') : c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return key.empty() ? std::string(fallback) : key;
}

}  // namespace quelm::gamefile
