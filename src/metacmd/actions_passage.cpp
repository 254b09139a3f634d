// ChangePassage: opening, moving or closing an exit of the current room, from both sides.

#include <array>

#include "metacmd/token_handlers.h"
#include "metacmd/trace.h"

namespace quelm::tokens {
namespace {

// The exit slots in stored order (N S E W NE NW SE SW UP DOWN ENTER EXIT) and their opposites.
constexpr std::array<int, kExitCount> kOppositeExit = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};

}  // namespace

ActionFlow ChangePassage(TokenContext& t) {
  const int direction = t.p1, room = t.p2;
  if (direction < 1 || direction > kExitCount || (room != 0 && !t.world().IsRoom(room))) return ActionFlow::Continue;
  const int d = direction - 1, o = kOppositeExit[d];
  const ObjectId here = t.state().currentRoom;
  RoomRecord& current = t.world().Room(here);
  const std::int16_t linked = current.exits[d];
  if (t.tracing) TracePassage(t.game.out, d, o, room, linked);
  if (room == 0) {
    current.exits[d] = 0;
    if (t.world().IsRoom(linked)) t.world().Room(linked).exits[o] = 0;
  } else {
    current.exits[d] = Wrap16(room);
    t.world().Room(room).exits[o] = here;
  }
  return ActionFlow::Continue;
}

}  // namespace quelm::tokens
