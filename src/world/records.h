#pragma once
// The records of a compiled game as held in memory. Their byte layouts are in record_layout.h.

#include <array>
#include <cstdint>

#include "base/text.h"
#include "world/types.h"

namespace quelm {

inline constexpr int kExitCount = 12;
inline constexpr int kTokenCount = 30;

struct RoomRecord {
  Text<30> name;
  Word specialVerb;
  Line specialWords;
  std::array<std::int16_t, kExitCount> exits{};  // N S E W NE NW SE SW UP DOWN ENTER EXIT
  std::int16_t specialDestination = 0;
  bool visited = false;
  std::int16_t specialKeyNoun = 0;
  bool hasDoor = false;
  std::int16_t contentsCount = 0;
  std::int16_t points = 0;
  std::int16_t lightRequirement = 0;
  bool endsGame = false;
  bool winsGame = false;
  bool killsPlayer = false;

  bool operator==(const RoomRecord&) const = default;
};

struct NounRecord {
  Word name;
  Line shortDescription;
  Word adjective;
  bool isPlural = false;
  Word positionText;
  bool hasPlacedThings = false;
  std::int16_t placedRelativeTo = 0;
  bool hasSynonyms = false;
  Line synonyms;
  ObjectId location = 0;
  std::int16_t weight = 0;
  std::int16_t size = 0;
  std::int16_t keyNoun = 0;
  bool isPushable = false;
  bool isPullable = false;
  bool isTurnable = false;
  bool isPlayable = false;
  bool isReadable = false;
  bool isOn = false;
  bool isOpenable = false;
  bool isOpen = false;
  bool isLockable = false;
  bool isLocked = false;
  bool isEdible = false;
  bool isWearable = false;
  bool isDrinkable = false;
  bool isPoisonous = false;
  bool isMovable = false;
  bool isLightSource = false;
  bool canShoot = false;
  std::int16_t shotsLeft = 0;
  std::int16_t points = 0;
  std::int16_t contentsCount = 0;
  bool winsGameWhenTaken = false;

  bool operator==(const NounRecord&) const = default;
};

struct CreatureRecord {
  Word name;
  Line shortDescription;
  Word adjective;
  bool hasSynonyms = false;
  Line synonyms;
  bool followsPlayer = false;
  ObjectId location = 0;
  std::int16_t killingNoun = 0;
  bool isHostile = false;
  std::int16_t points = 0;
  std::int16_t contentsCount = 0;
  std::int16_t timesAttacked = 0;
  std::int16_t attacksTolerated = 0;
  std::int16_t turnsTolerated = 0;
  std::int16_t turnsTogether = 0;
  std::uint8_t gender = 0;  // 0 thing, 1 female, 2 male; see GenderIndex

  // Index into the pronoun tables; a gender byte outside 0..2 reads as a thing.
  int GenderIndex() const { return gender <= 2 ? gender : 0; }

  bool operator==(const CreatureRecord&) const = default;
};

struct CommandRecord {
  std::int16_t verbNumber = 0;  // command-set index, or 2000 + index for a redirection target
  Word verbWord;
  Word nounWord;
  Word objectWord;
  std::array<std::int16_t, kTokenCount> tokens{};  // positions 1..30 held at 0..29
};

// First record and line count of one text in the description file; first <= 0 means no text.
struct DescriptionRef {
  std::int16_t first = 0;
  std::int16_t count = 0;
  bool Exists() const { return first > 0; }
};

}  // namespace quelm
