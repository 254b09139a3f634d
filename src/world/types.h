#pragma once
// Numbers of the game: object numbers and 16-bit arithmetic.

#include <cstdint>
#include <string>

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

// Game numbers are 16-bit and wrap as 16-bit arithmetic does.
inline std::int16_t Wrap16(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }
inline std::int16_t Add16(std::int16_t a, int b) { return Wrap16(int{a} + b); }

// A number in its shortest decimal form, with a minus sign when negative.
inline std::string NumberText(int value) { return std::to_string(value); }

}  // namespace quelm
