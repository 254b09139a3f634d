#pragma once
// The lines of a save file after its two identity lines, in file order. The writer, the checker
// and the reader all walk this one list, so they cannot disagree about the format.
//
// A visitor has three calls, one per kind of line:
//   Number(value)              a 16-bit number
//   Flag(value, words)         a boolean written as one of two words
//   Text(value)                a text of at most 22 characters
// World may be const (writing, checking) or not (reading).

#include <string_view>

#include "world/world.h"

namespace quelm {

// The words of a boolean line. Reading, exactly the true word is true; anything else is false.
struct FlagWords {
  std::string_view trueWord;
  std::string_view falseWord;
};

inline constexpr FlagWords kTrueFalse{"TRUE", "FALSE"};
inline constexpr FlagWords kVerboseWords{"verbose", "brief"};
inline constexpr FlagWords kVisitedWords{"has", "has not"};
inline constexpr FlagWords kOpenWords{"open", "closed"};
inline constexpr FlagWords kOnWords{"on", "off"};
inline constexpr FlagWords kLockedWords{"locked", "unlocked"};
inline constexpr FlagWords kCanShootWords{"can_shoot", "cant_shoot"};

template <typename W, typename Visitor>
void VisitGameStateLines(W& world, Visitor& line) {
  auto& state = world.state;
  line.Number(state.turnCount);
  line.Number(state.saveCount);
  line.Number(state.restoreCount);
  line.Number(state.bonusScore);
  line.Number(state.treasureRoom);
  line.Number(state.maxScore);
  line.Number(state.lifeNumber);
  line.Number(state.carriedCount);
  line.Number(state.wornCount);
  line.Flag(state.verboseMode, kVerboseWords);
  line.Number(state.currentRoom);
  for (auto& flag : state.flags) line.Flag(flag, kTrueFalse);
  for (auto& counter : state.counters) line.Number(counter);
  for (auto& variable : state.variables) line.Number(variable);
}

// IsRoom, IsNoun and IsCreature are bounded by the tables' capacities, so these loops are too.
template <typename W, typename Visitor>
void VisitRoomLines(W& world, Visitor& line) {
  for (int r = kFirstRoom; world.IsRoom(r); ++r) {
    auto& room = world.Room(r);
    line.Flag(room.visited, kVisitedWords);
    line.Number(room.contentsCount);
    for (auto& exit : room.exits) line.Number(exit);
  }
}

template <typename W, typename Visitor>
void VisitNounLines(W& world, Visitor& line) {
  for (int n = kFirstNoun; world.IsNoun(n); ++n) {
    auto& noun = world.Noun(n);
    line.Flag(noun.isOpen, kOpenWords);
    line.Flag(noun.isOn, kOnWords);
    line.Flag(noun.isLocked, kLockedWords);
    line.Flag(noun.canShoot, kCanShootWords);
    line.Number(noun.shotsLeft);
    line.Number(noun.location);
    line.Number(noun.contentsCount);
    line.Text(noun.positionText);
  }
}

template <typename W, typename Visitor>
void VisitCreatureLines(W& world, Visitor& line) {
  for (int c = kFirstCreature; world.IsCreature(c); ++c) {
    auto& creature = world.Creature(c);
    line.Number(creature.location);
    line.Number(creature.contentsCount);
    line.Number(creature.timesAttacked);
    line.Number(creature.turnsTogether);
    line.Flag(creature.followsPlayer, kTrueFalse);
  }
}

// Every line from line 3 to the end of the file.
template <typename W, typename Visitor>
void VisitSavedLines(W& world, Visitor& line) {
  VisitGameStateLines(world, line);
  VisitRoomLines(world, line);
  VisitNounLines(world, line);
  VisitCreatureLines(world, line);
}

}  // namespace quelm
