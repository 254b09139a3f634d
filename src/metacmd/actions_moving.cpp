// Actions that move the player, things and the creatures that follow the player.

#include <algorithm>
#include <utility>

#include "metacmd/token_handlers.h"
#include "verbs/movement.h"
#include "world/thing_moves.h"

namespace quelm::tokens {
namespace {

void GoTo(TokenContext& t, int room) {
  // The followers are moved from the room being left before currentRoom changes, since
  // MoveFollowers is given the old room as its source.
  MoveFollowers(t.world(), t.state().currentRoom, room);
  // The room number is wrapped to 16 bits before it is stored.
  t.state().currentRoom = Wrap16(room);
}

void Move(TokenContext& t, int thing, int place) { MoveThing(t.world(), thing, place); }

// Every noun lying directly at from goes to place, if it is worth more than minimumPoints.
void MoveAllFrom(TokenContext& t, int from, int place, int minimumPoints = -32769) {
  // The loop is capped by kMaxLastNoun as well as by lastNoun, whichever ends first.
  for (int n = kFirstNoun; n <= t.state().lastNoun && n <= kMaxLastNoun; ++n) {
    const NounRecord& noun = std::as_const(t.world()).Noun(n);
    // The default minimum of -32769 lies below any 16-bit points value, so every noun qualifies.
    // SendAllCarriedTo passes -1, so only nouns worth 0 or more move.
    if (t.world().IsNoun(n) && noun.location == from && noun.points > minimumPoints) Move(t, n, place);
  }
}

// Whether the rooms numbered low to high include one other than the current room.
bool RangeHoldsAnotherRoom(TokenContext& t, int low, int high) {
  // The ends are clamped to the real rooms. For example, low 5 and high 5 while in room 5 gives
  // false, and low 5 and high 6 gives true because the other room can be drawn.
  const int first = std::max(low, int{kFirstRoom});
  const int last = std::min({high, int{t.state().lastRoom}, kMaxLastRoom});
  const int here = t.state().currentRoom;
  return first < last || (first == last && first != here);
}

}  // namespace

// p1 is the destination room, and the creatures following the player come along.
ActionFlow GoToRoom(TokenContext& t) { GoTo(t, t.p1); return kGoOn; }
// Draws until the number differs from the current room; a range without another room leaves the
// player where he is, where the draw would never end.
ActionFlow GoToRandomRoom(TokenContext& t) {
  const int low = t.p1, high = t.p2;
  if (!RangeHoldsAnotherRoom(t, low, high)) return kGoOn;
  int room = 0;
  do {
    // Random(high - low + 1) gives 0 to high - low, so low 3 and high 7 draws 0 to 4 and yields
    // rooms 3 to 7.
    room = low + t.game.Random(high - low + 1);
  } while (room == t.state().currentRoom);
  GoTo(t, room);
  return kGoOn;
}
ActionFlow GoToVariableRoom(TokenContext& t) {
  // The variable's value is taken as the room number; an index outside the table leaves the player
  // in place.
  if (IsVariableIndex(t.p1)) GoTo(t, t.state().variables[t.p1]);
  return kGoOn;
}
ActionFlow SendToVariableRoom(TokenContext& t) {
  if (IsVariableIndex(t.p2)) Move(t, t.p1, t.state().variables[t.p2]);
  return kGoOn;
}
ActionFlow GetVariableThing(TokenContext& t) {
  // Variable p1 holds the number of the thing to be carried.
  if (IsVariableIndex(t.p1)) Move(t, t.state().variables[t.p1], kCarried);
  return kGoOn;
}
ActionFlow GetThing(TokenContext& t) { Move(t, t.p1, kCarried); return kGoOn; }
ActionFlow WearThing(TokenContext& t) { Move(t, t.p1, kWorn); return kGoOn; }
ActionFlow DropThing(TokenContext& t) { Move(t, t.p1, t.state().currentRoom); return kGoOn; }
// Removing a worn thing ends like dropping a carried one: the thing lies in the current room.
ActionFlow RemoveThing(TokenContext& t) { Move(t, t.p1, t.state().currentRoom); return kGoOn; }
ActionFlow GetNoun(TokenContext& t) { Move(t, t.sentence().nounId, kCarried); return kGoOn; }
ActionFlow WearNoun(TokenContext& t) { Move(t, t.sentence().nounId, kWorn); return kGoOn; }
ActionFlow DropNoun(TokenContext& t) { Move(t, t.sentence().nounId, t.state().currentRoom); return kGoOn; }
ActionFlow RemoveNoun(TokenContext& t) { Move(t, t.sentence().nounId, t.state().currentRoom); return kGoOn; }
ActionFlow DropEverything(TokenContext& t) { MoveAllFrom(t, kCarried, t.state().currentRoom); return kGoOn; }
ActionFlow RemoveEverything(TokenContext& t) { MoveAllFrom(t, kWorn, t.state().currentRoom); return kGoOn; }
ActionFlow PutInCurrentRoom(TokenContext& t) { Move(t, t.p1, t.state().currentRoom); return kGoOn; }
ActionFlow SendToRoom(TokenContext& t) { Move(t, t.p1, t.p2); return kGoOn; }
ActionFlow PutNounInCurrentRoom(TokenContext& t) { Move(t, t.sentence().nounId, t.state().currentRoom); return kGoOn; }
ActionFlow SendNounToRoom(TokenContext& t) { Move(t, t.sentence().nounId, t.p1); return kGoOn; }
ActionFlow SendAllCarriedTo(TokenContext& t) { MoveAllFrom(t, kCarried, t.p1, -1); return kGoOn; }
// p2 is the points threshold: only carried nouns worth more than p2 go to room p1.
ActionFlow SendTreasuresTo(TokenContext& t) { MoveAllFrom(t, kCarried, t.p1, t.p2); return kGoOn; }
ActionFlow RelocateAll(TokenContext& t) { MoveAllFrom(t, t.p1, t.p2); return kGoOn; }
// Destroying moves the thing to kNowhere; its record stays.
ActionFlow Destroy(TokenContext& t) { Move(t, t.p1, kNowhere); return kGoOn; }
ActionFlow DestroyNoun(TokenContext& t) { Move(t, t.sentence().nounId, kNowhere); return kGoOn; }
// Both places are taken before either thing moves.
ActionFlow SwapLocations(TokenContext& t) {
  // For example, p1 at place A and p2 at place B end with p1 at B and p2 at A.
  const ObjectId a = DirectLocation(t.world(), t.p1), b = DirectLocation(t.world(), t.p2);
  Move(t, t.p1, b);
  Move(t, t.p2, a);
  return kGoOn;
}
// p1 goes to the place where p2 directly lies, not into p2 itself.
ActionFlow SendToItem(TokenContext& t) { Move(t, t.p1, DirectLocation(t.world(), t.p2)); return kGoOn; }
ActionFlow SendNounToItem(TokenContext& t) {
  Move(t, t.sentence().nounId, DirectLocation(t.world(), t.p1));
  return kGoOn;
}
ActionFlow StartFollowing(TokenContext& t) {
  // A number that is no creature is ignored.
  if (t.world().IsCreature(t.p1)) t.world().Creature(t.p1).followsPlayer = true;
  return kGoOn;
}
ActionFlow StopFollowing(TokenContext& t) {
  if (t.world().IsCreature(t.p1)) t.world().Creature(t.p1).followsPlayer = false;
  return kGoOn;
}
// The following creatures leave without the player.
ActionFlow SendFollowersTo(TokenContext& t) {
  // Unlike GoTo, currentRoom stays as it was.
  MoveFollowers(t.world(), t.state().currentRoom, t.p1);
  return kGoOn;
}

}  // namespace quelm::tokens
