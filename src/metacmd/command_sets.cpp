#include "metacmd/command_sets.h"

#include <algorithm>

#include "world/world.h"

namespace quelm {
namespace {

bool IsSet(int set) { return set >= 0 && set < kCommandSets; }

// The highest command number that names a record: commandCount, the records read, and the
// table's capacity all bound it.
int LastExistingCommand(const World& world) {
  return std::min({int{world.state.commandCount}, static_cast<int>(world.commands.size()), kMaxCommands});
}

}  // namespace

std::int16_t FirstCommandOf(const World& world, int set) { return IsSet(set) ? world.firstCommand[set] : 0; }
std::int16_t LastCommandOf(const World& world, int set) { return IsSet(set) ? world.lastCommand[set] : -1; }

CommandRange CommandsOf(const World& world, int set) {
  if (LastCommandOf(world, set) < 0) return {};
  return {std::max<int>(FirstCommandOf(world, set), 1), std::min<int>(LastCommandOf(world, set), LastExistingCommand(world))};
}

const CommandRecord* CommandNumbered(const World& world, int c) {
  if (c < 1 || c > LastExistingCommand(world)) return nullptr;
  return &world.commands[c - 1];
}

}  // namespace quelm
