/*
 * Moves the player between rooms and lists the ways out. Move maps the direction verb to an exit
 * slot of the current room. Stored values above kMessageExitBase print a message instead, and
 * values outside the room numbers are refused. A hostile creature blocks the move only when the
 * room is lit. Followers are moved before currentRoom changes. ListExits names, in its own order,
 * only the exits that lead to rooms, and counts one line either way.
 */
#include "verbs/movement.h"

#include <array>
#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "world/describe/message_printer.h"
#include "world/thing_moves.h"

namespace quelm {
namespace {

// Exit slots of a room's stored exits, in storage order.
enum ExitSlot { kNorth, kSouth, kEast, kWest, kNortheast, kNorthwest, kSoutheast, kSouthwest, kUp, kDown, kEnter, kExit };

// Pairs a direction verb with the slot that holds its exit in a room's exits.
struct Direction {
  std::string_view verb;
  ExitSlot slot;
};

// SPECIAL has no slot: adventures give it meaning through their own commands.
constexpr std::array<Direction, 12> kDirections = {{
    {"NORTH", kNorth}, {"SOUTH", kSouth}, {"EAST", kEast}, {"WEST", kWest},
    {"NORTHEAST", kNortheast}, {"NORTHWEST", kNorthwest}, {"SOUTHEAST", kSoutheast}, {"SOUTHWEST", kSouthwest},
    {"UP", kUp}, {"DOWN", kDown}, {"ENTER", kEnter}, {"EXIT", kExit},
}};

// Each word carries its trailing space, so the listed words join on one line without separators.
struct ListedExit {
  ExitSlot slot;
  std::string_view word;
};

// Anticlockwise round the compass from north, then up, down, enter, exit.
constexpr std::array<ListedExit, 12> kListingOrder = {{
    {kNorth, "north "}, {kNorthwest, "northwest "}, {kWest, "west "}, {kSouthwest, "southwest "},
    {kSouth, "south "}, {kSoutheast, "southeast "}, {kEast, "east "}, {kNortheast, "northeast "},
    {kUp, "up "}, {kDown, "down "}, {kEnter, "enter "}, {kExit, "exit "},
}};

// An exit value above this is a message number, so 1003 prints message 3. 1000 itself is not above
// it and is checked as a room.
constexpr int kMessageExitBase = 1000;

// A verb missing from the table, such as SPECIAL, yields 0, the same value a room gives for a
// direction with no exit.
int ExitValue(const RoomRecord& room, std::string_view direction) {
  for (const Direction& d : kDirections) {
    if (d.verb == direction) return room.exits[d.slot];
  }
  return 0;
}

// Values between lastRoom and 1000, and negative ones, are neither rooms nor messages; Move
// refuses them and ListExits leaves them out.
bool LeadsToRoom(const World& world, int value) { return value >= kFirstRoom && value <= world.state.lastRoom; }

void RefuseNoExit(Game& game, std::string_view direction) {
  if (direction == "ENTER") {
    game.out.WriteLine("There's nothing to enter here!");
  } else if (direction == "EXIT") {
    game.out.WriteLine("Exiting doesn't seem appropriate just now.");
  } else {
    game.out.WriteLine("You can't go " + LowerCase(direction) + " from here!");
  }
}

// The hostile creature in the current room with the highest number, or 0.
int BlockingCreature(const World& world) {
  // Later matches overwrite earlier ones, so the highest-numbered hostile creature is the one
  // named.
  int blocker = 0;
  for (int c = kFirstCreature; c <= world.state.lastCreature; ++c) {
    const CreatureRecord& creature = world.Creature(c);
    if (creature.location == world.state.currentRoom && creature.isHostile) blocker = c;
  }
  return blocker;
}

}  // namespace

void Move(Game& game, std::string_view direction) {
  World& world = game.world;
  const int value = ExitValue(world.Room(world.state.currentRoom), direction);
  if (value > kMessageExitBase) {
    PrintText(game, TextKind::Message, value - kMessageExitBase);
    return;
  }
  if (!LeadsToRoom(world, value)) {
    RefuseNoExit(game, direction);
    return;
  }
  // In the dark nobody sees the player go.
  if (const int blocker = BlockingCreature(world); blocker != 0 && world.RoomIsLit()) {
    game.out.WriteLine("The " + world.NameOf(blocker).str() + " blocks your way and will not let you leave!");
    return;
  }
  // Both rooms are passed explicitly, and this runs while currentRoom still names the room being
  // left.
  MoveFollowers(world, world.state.currentRoom, value);
  world.state.currentRoom = static_cast<ObjectId>(value);
}

void ListExits(Game& game) {
  World& world = game.world;
  if (!world.RoomIsLit()) {
    game.out.WriteLine("It is too dark to see any exits!");
  } else {
    const RoomRecord& room = world.Room(world.state.currentRoom);
    // When exits are found, the line stays open after the last word and BlankLine follows. With
    // none, NONE ends it.
    game.out.Write("Obvious directions: ");
    bool any = false;
    for (const ListedExit& exit : kListingOrder) {
      // Message exits and out-of-range values are never listed.
      if (!LeadsToRoom(world, room.exits[exit.slot])) continue;
      game.out.Write(exit.word);
      any = true;
    }
    if (!any) game.out.WriteLine("NONE");
    game.out.BlankLine();
  }
  // Counted in darkness too.
  game.CountLine();
}

}  // namespace quelm
