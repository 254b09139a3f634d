#pragma once
// The variables of a game in progress, with their initial values.

#include <array>
#include <cstdint>

#include "world/types.h"

namespace quelm {

struct GameState {
  // From the index file's header.
  ObjectId currentRoom = 0;
  ObjectId startRoom = 0;
  ObjectId treasureRoom = 0;
  ObjectId resurrectionRoom = 0;
  std::int16_t maxLives = 0;
  std::int16_t maxScore = 0;
  std::int16_t lastRoom = 1;
  std::int16_t lastNoun = 299;
  std::int16_t lastCreature = 0;
  std::int16_t commandCount = 0;
  bool commandsPresent = false;
  std::int16_t carriedCount = 0;
  std::int16_t wornCount = 0;
  std::int16_t introStart = 0;
  std::int16_t introLines = 0;

  // Changed by play.
  std::int16_t bonusScore = 0;
  std::int16_t turnCount = 0;
  std::int16_t lifeNumber = 1;
  std::int16_t saveCount = 0;
  std::int16_t restoreCount = 0;
  bool playerDead = false;
  bool gameWon = false;
  bool gameOver = false;
  bool verboseMode = true;
  bool firstVisit = false;
  bool newLifeStarted = true;
  bool firstTurn = false;
  ObjectId lastDescribedRoom = 1000;
  std::array<std::int16_t, kCounterCount> counters{};
  std::array<std::int16_t, kVariableCount> variables{};
  std::array<bool, kFlagCount> flags{};
  std::int16_t numberAnswer = 0;
  bool answerMatched = false;
};

// Fixed word tables, indexed by a creature's gender (0 thing, 1 female, 2 male) or a noun's plural flag.
inline constexpr std::array<const char*, 3> kPronounCapital = {"It", "She", "He"};
inline constexpr std::array<const char*, 3> kPronounSubject = {"it", "she", "he"};
inline constexpr std::array<const char*, 3> kPronounObject = {"it", "her", "him"};
inline constexpr std::array<const char*, 3> kCreatureGrowls = {"snarls", "scowls", "scowls"};
inline constexpr std::array<const char*, 3> kCreatureShrieks = {"screeches", "screams", "screams"};
inline constexpr std::array<const char*, 2> kIsAre = {"is", "are"};
inline constexpr std::array<const char*, 2> kItThem = {"it", "them"};

}  // namespace quelm
