/*
 * Decides whether a noun triggers the current room's special move, and carries the move out.
 * SpecialMove shows any SPECIAL text, moves the followers and changes the current room. It marks
 * the destination unvisited so its full description follows.
 */
#include "verbs/special_move.h"

#include "game/game.h"
#include "world/describe/message_printer.h"
#include "world/thing_moves.h"

namespace quelm {

bool SpecialMoveApplies(const World& world, int id) {
  const RoomRecord& room = world.Room(world.state.currentRoom);
  // A destination of 0 means the room has none, so no key noun can trigger it.
  if (id != room.specialKeyNoun || room.specialDestination == 0) return false;
  const ObjectId where = world.LocationOf(id);
  return where == kCarried || where == world.state.currentRoom;
}

void SpecialMove(Game& game, int destination) {
  World& world = game.world;
  if (HasText(world, TextKind::Special, destination)) PrintText(game, TextKind::Special, destination);
  MoveFollowers(world, world.state.currentRoom, destination);
  world.state.currentRoom = Wrap16(destination);
  // The room description after this sentence then shows the destination in full.
  world.Room(destination).visited = false;
}

}  // namespace quelm
