#pragma once
// The command table by set: which commands a set holds, cut to the commands that exist.

#include <cstdint>

namespace quelm {

class World;
struct CommandRecord;

// A set's firstCommand and lastCommand as the index file gave them; a number that is no set gives
// an empty set (0 and -1).
std::int16_t FirstCommandOf(const World& world, int set);
std::int16_t LastCommandOf(const World& world, int set);

// The commands of a set that exist: numbers from first to last (none when last < first).
struct CommandRange {
  int first = 1;
  int last = 0;
};
CommandRange CommandsOf(const World& world, int set);

// Command number c (from 1), or nothing when there is no such record.
const CommandRecord* CommandNumbered(const World& world, int c);

}  // namespace quelm
