#pragma once
// The room description after each sentence, and the lists of the nouns and creatures in sight.

#include "world/types.h"

namespace quelm {

struct Game;

// Decides whether the room is described at all, and then gives the full description, the
// heading, or the darkness message, with the lists.
void DescribeRoom(Game& game);
// The room described as newly entered, whatever was shown before: after a restore or an undo.
void DescribeRoomAfresh(Game& game);
// One line per noun directly at where (a room, 1, 1000 or a noun), the contents of open ones
// indented beneath them. level is 1 for a room's own things.
void ListNouns(Game& game, int where, int level);
// One line per creature in the room.
void ListCreatures(Game& game, int where);

}  // namespace quelm
