/*
 * Room and contents listing entry points; each returns without output.
 */
#include "world/room_description.h"

#include "driver/game.h"

namespace quelm {
void DescribeRoom(Game&) {}
void ListNouns(Game&, int, int) {}
void ListCreatures(Game&, int) {}
}  // namespace quelm
