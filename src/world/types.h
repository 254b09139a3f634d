#pragma once
// Object numbers and the capacities of a game's tables.

#include <cstdint>

#include "base/numbers.h"

namespace quelm {

// One number space for places and things: 0 nowhere, 1 carried, 2..lastRoom rooms,
// 300..lastNoun nouns, 500..lastCreature creatures, 1000 worn.
using ObjectId = std::int16_t;

inline constexpr ObjectId kNowhere = 0;
inline constexpr ObjectId kCarried = 1;
inline constexpr ObjectId kWorn = 1000;
inline constexpr ObjectId kFirstRoom = 2;
inline constexpr ObjectId kFirstNoun = 300;
inline constexpr ObjectId kFirstCreature = 500;
inline constexpr int kMaxLastRoom = 299;
inline constexpr int kMaxLastNoun = 499;
inline constexpr int kMaxLastCreature = 699;
inline constexpr int kMaxCommands = 700;
inline constexpr int kCommandSets = 700;
inline constexpr int kCounterCount = 51;
inline constexpr int kVariableCount = 51;
inline constexpr int kFlagCount = 256;
inline constexpr int kMessageCount = 500;
inline constexpr int kQuestionCount = 25;
inline constexpr int kVerbCount = 106;
inline constexpr int kAnybody = 106;
inline constexpr int kEverybody = 107;

}  // namespace quelm
