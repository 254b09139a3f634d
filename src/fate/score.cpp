#include "fate/score.h"

#include <string>

#include "game/game.h"

namespace quelm {
namespace {

// A record slot left empty by the game's author.
bool IsEmptySlot(std::string_view name) { return name == "none"; }

struct RoomCounts {
  std::int16_t seen = 0;
  std::int16_t total = 0;
};

RoomCounts CountRooms(const World& world) {
  RoomCounts counts;
  for (int r = kFirstRoom; r <= world.state.lastRoom; ++r) {
    if (world.Room(r).visited) counts.seen = Add16(counts.seen, 1);
    if (!IsEmptySlot(world.Room(r).name)) counts.total = Add16(counts.total, 1);
  }
  return counts;
}

// The points of every room, noun and creature that is not an empty slot, unless the game sets
// its own maximum.
std::int16_t PossibleScore(const World& world) {
  if (world.state.maxScore > 0) return world.state.maxScore;
  std::int16_t sum = 0;
  for (int r = kFirstRoom; r <= world.state.lastRoom; ++r) {
    if (!IsEmptySlot(world.Room(r).name)) sum = Add16(sum, world.Room(r).points);
  }
  for (int n = kFirstNoun; n <= world.state.lastNoun; ++n) {
    if (!IsEmptySlot(world.Noun(n).name)) sum = Add16(sum, world.Noun(n).points);
  }
  for (int c = kFirstCreature; c <= world.state.lastCreature; ++c) {
    if (!IsEmptySlot(world.Creature(c).name)) sum = Add16(sum, world.Creature(c).points);
  }
  return sum;
}

void ShowBanner(Game& game, std::string_view banner) {
  game.out.BlankLine();
  game.out.WriteLine(banner);
  game.out.BlankLine();
}

}  // namespace

std::int16_t ComputeScore(const World& world) {
  const GameState& state = world.state;
  std::int16_t score = state.bonusScore;
  // Only the few rooms and things with points are looked at: the score is counted for the status
  // line at every prompt.
  for (const ObjectId r : world.ScoringRooms()) {
    if (world.Room(r).visited) score = Add16(score, world.Room(r).points);
  }
  for (const ObjectId id : world.ScoringThings()) {
    if (world.IsNoun(id)) {
      if (world.LocationOf(id) == state.treasureRoom || world.IsPresent(id)) score = Add16(score, world.Noun(id).points);
    } else if (world.IsPresent(id)) {
      score = Add16(score, world.Creature(id).points);
    }
  }
  return score;
}

void ShowScore(Game& game) {
  const World& world = game.world;
  const GameState& state = world.state;
  if (state.playerDead) ShowBanner(game, "*** You are dead. ***");
  if (state.gameWon) ShowBanner(game, "*** Congratulations. You have won the game. ***");
  const RoomCounts rooms = CountRooms(world);
  game.out.WriteLine("You have seen " + NumberText(rooms.seen) + " locations (out of " + NumberText(rooms.total) +
                     "), in " + NumberText(state.turnCount) + " turns.");
  game.out.WriteLine("Your score is " + NumberText(ComputeScore(world)) + " out of a possible " +
                     NumberText(PossibleScore(world)) + " points.");
  game.out.WriteLine("(This game was saved " + NumberText(state.saveCount) + " times and restored " +
                     NumberText(state.restoreCount) + " times.)");
}

}  // namespace quelm
