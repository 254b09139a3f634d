// The checks of places: the header's rooms, exits, the rooms nothing leads to, and where nouns
// and creatures lie.

#include <array>
#include <string>

#include "gamefile/check_helpers.h"

namespace quelm::gamefile {
namespace {

// Names in the order of a room's exits: entry i names exits[i].
constexpr std::array<const char*, kExitCount> kExitNames = {
    "north", "south", "east", "west", "northeast", "northwest", "southeast", "southwest", "up", "down", "enter", "exit"};
constexpr int kMessageExit = 1000;  // an exit above this prints message (value - 1000)

void CheckHeaderRooms(const World& world, Findings& findings) {
  const GameState& s = world.state;
  // The start room is always checked; the resurrection room only when the game has lives, and the
  // treasure room only when it is not 0.
  if (!world.IsRoom(s.startRoom)) {
    findings.Add("game", "the start room " + std::to_string(s.startRoom) + " is not a room");
  }
  if (s.maxLives > 0 && !world.IsRoom(s.resurrectionRoom)) {
    findings.Add("game", "the resurrection room " + std::to_string(s.resurrectionRoom) + " is not a room");
  }
  if (s.treasureRoom != 0 && !world.IsRoom(s.treasureRoom)) {
    findings.Add("game", "the treasure room " + std::to_string(s.treasureRoom) + " is not a room");
  }
}

// Where the exit leads: "" when it is sound, else the problem.
std::string ExitProblem(const World& world, int value, long descriptionRecords) {
  // 0 is no exit and kMessageExit itself passes unchecked; a value above it prints a message: 1012
  // prints message 12, which must be within the messages and have its text. Other values must be
  // used rooms.
  if (value == 0 || value == kMessageExit) return "";
  if (value > kMessageExit) {
    const int message = value - kMessageExit;
    if (message > kMessageCount) return "prints message " + std::to_string(message) + ", beyond the last message";
    if (!TextIsThere(world.messages[static_cast<std::size_t>(message)], descriptionRecords)) {
      return "prints message " + std::to_string(message) + ", which has no text";
    }
    return "";
  }
  if (!world.IsRoom(value)) return "leads to room " + std::to_string(value) + ", which does not exist";
  if (IsUnusedRoom(world, value)) return "leads to room " + std::to_string(value) + ", an unused slot";
  return "";
}

void CheckRooms(const World& world, long descriptionRecords, Findings& findings) {
  const GameState& s = world.state;
  // Reached rooms start from where commands lead, and then take in the start room, the
  // resurrection room when there are lives, and every exit and special destination of each used
  // room. reach ignores message exits and values that are not rooms, and rooms reached only from
  // unused rooms stay unreached.
  std::vector<bool> reached = RoomsCommandsLeadTo(world);
  reached.resize(kMaxLastRoom + 1, false);
  auto reach = [&](int room) {
    if (world.IsRoom(room)) reached[static_cast<std::size_t>(room)] = true;
  };
  reach(s.startRoom);
  if (s.maxLives > 0) reach(s.resurrectionRoom);
  for (int r = kFirstRoom; r <= s.lastRoom; ++r) {
    if (IsUnusedRoom(world, r)) continue;
    for (int value : world.Room(r).exits) reach(value);
    reach(world.Room(r).specialDestination);
  }

  for (int r = kFirstRoom; r <= s.lastRoom; ++r) {
    if (IsUnusedRoom(world, r)) continue;
    const RoomRecord& room = world.Room(r);
    const std::string subject = ThingSubject(world, r);
    for (int i = 0; i < kExitCount; ++i) {
      const std::string problem = ExitProblem(world, room.exits[static_cast<std::size_t>(i)], descriptionRecords);
      if (!problem.empty()) findings.Add(subject, std::string("the exit ") + kExitNames[static_cast<std::size_t>(i)] + " " + problem);
    }
    if (room.specialDestination != 0 && !world.IsRoom(room.specialDestination)) {
      findings.Add(subject, "the special destination " + std::to_string(room.specialDestination) + " is not a room");
    }
    if (!TextIsThere(world.TextRef(TextKind::RoomDescription, r), descriptionRecords)) {
      findings.Add(subject, "has no description");
    }
    // The start room always counts as reached, so it is never reported here.
    if (!reached[static_cast<std::size_t>(r)]) findings.Add(subject, "no exit or command leads here");
  }
}

// A noun lies carried, worn, nowhere, in a room or in another noun.
std::string NounPlaceProblem(const World& world, int place) {
  // Places are tried in this order: nowhere, carried or worn; a used room or noun; a creature,
  // which never holds a noun; then anything else.
  if (place == kNowhere || place == kCarried || place == kWorn) return "";
  if (world.IsRoom(place) || world.IsNoun(place)) {
    const bool unused = world.IsRoom(place) ? IsUnusedRoom(world, place) : IsUnusedNoun(world, place);
    return unused ? "lies in " + ThingSubject(world, place) + ", an unused slot" : "";
  }
  if (world.IsCreature(place)) return "lies in " + ThingSubject(world, place) + ", which is no place for a noun";
  return "lies in place " + std::to_string(place) + ", which does not exist";
}

// Whether the chain of holders from noun comes back to it.
bool IsInsideItself(const World& world, int noun) {
  int holder = world.Noun(noun).location;
  // The walk is bounded by the number of noun slots, so a loop that does not pass through this
  // noun still ends. With 301 in 302 and 302 in 301, the holder of 301 is 302, then 301 itself,
  // which returns true.
  for (int steps = 0; world.IsNoun(holder) && steps <= kMaxLastNoun - kFirstNoun; ++steps) {
    if (holder == noun) return true;
    holder = world.Noun(holder).location;
  }
  return false;
}

void CheckNouns(const World& world, long descriptionRecords, Findings& findings) {
  for (int n = kFirstNoun; n <= world.state.lastNoun; ++n) {
    if (IsUnusedNoun(world, n)) continue;
    const NounRecord& noun = world.Noun(n);
    const std::string subject = ThingSubject(world, n);
    const std::string place = NounPlaceProblem(world, noun.location);
    if (!place.empty()) findings.Add(subject, place);
    if (IsInsideItself(world, n)) findings.Add(subject, "is inside itself");
    if (noun.isReadable && !TextIsThere(world.TextRef(TextKind::Text, n), descriptionRecords)) {
      findings.Add(subject, "is readable but has no text");
    }
  }
}

void CheckCreatures(const World& world, Findings& findings) {
  for (int c = kFirstCreature; c <= world.state.lastCreature; ++c) {
    if (IsUnusedCreature(world, c)) continue;
    const CreatureRecord& creature = world.Creature(c);
    const std::string subject = ThingSubject(world, c);
    // A creature may be nowhere or in a used room; a killing noun of 0 means it has none.
    if (creature.location != kNowhere && !world.IsRoom(creature.location)) {
      findings.Add(subject, "is in place " + std::to_string(creature.location) + ", which is not a room");
    } else if (creature.location != kNowhere && IsUnusedRoom(world, creature.location)) {
      findings.Add(subject, "is in " + ThingSubject(world, creature.location) + ", an unused slot");
    }
    if (creature.killingNoun != 0 && !world.IsNoun(creature.killingNoun)) {
      findings.Add(subject, "the killing noun " + std::to_string(creature.killingNoun) + " is not a noun");
    }
  }
}

}  // namespace

void CheckPlaces(const World& world, long descriptionRecords, Findings& findings) {
  // The places are checked in this order: the header's rooms, the rooms, the nouns, then the
  // creatures.
  CheckHeaderRooms(world, findings);
  CheckRooms(world, descriptionRecords, findings);
  CheckNouns(world, descriptionRecords, findings);
  CheckCreatures(world, findings);
}

}  // namespace quelm::gamefile
