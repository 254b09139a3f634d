#include "verbs/doors.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

enum DoorVerb { kOpen, kClose, kLock, kUnlock };

// What each verb says to the room's own doors, which are no things: by the room's hasDoor flag.
struct DoorReplies {
  const char* withDoor;
  const char* withoutDoor;
};

constexpr DoorReplies kDoorReplies[] = {
    {"You try your best, but the door won't open!", "Open what door? There isn't any closed door here!"},
    {"The door is already closed!", "None of the doors here seem to be closable!"},
    {"The door is already locked!", "You can't lock these doors!"},
    {"Nice try, but you can't seem to unlock the door.", "All the doors here are already open!"},
};

// DOOR or DOORS names the room's doors unless the sentence's noun lies in this very room.
bool NamesRoomDoors(const Game& game, std::string_view noun) {
  const World& world = game.world;
  return (noun == "DOOR" || noun == "DOORS") &&
         world.LocationOf(game.parser.command.nounId) != world.state.currentRoom;
}

void AnswerForRoomDoors(Game& game, DoorVerb verb) {
  const bool hasDoor = game.world.Room(game.world.state.currentRoom).hasDoor;
  game.out.WriteLine(hasDoor ? kDoorReplies[verb].withDoor : kDoorReplies[verb].withoutDoor);
}

// The noun and the key of one sentence, resolved, with the words the replies show.
struct NounAndKey {
  ObjectId n = 0;
  ObjectId o = 0;
  std::string noun;       // as typed, lower case
  std::string object;     // as typed, lower case
  std::string adjective;  // of n; empty when it has none
  std::string isAre;
  std::string itThem;

  // adjective, one blank, noun: the blank stays when there is no adjective.
  std::string Described() const { return adjective + " " + noun; }
};

NounAndKey Resolve(Game& game, std::string_view noun, std::string_view object) {
  NounAndKey h;
  h.n = ResolveNoun(game, noun);
  h.o = ResolveNoun(game, object);
  h.noun = LowerCase(noun);
  h.object = LowerCase(object);
  h.adjective = game.world.AdjectiveOf(h.n).str();
  h.isAre = IsAreWord(game.world, h.n);
  h.itThem = ItThemWord(game.world, h.n);
  return h;
}

using Operation = void (*)(Game&, std::string_view, std::string_view, std::string_view);

// The ALL form: the operation for every present noun with the flag, in number order, each
// answering for itself. Presence is judged as the loop reaches each noun, so what an earlier
// reply changed counts. The per-noun calls never take the ALL form again, even for a noun
// named ALL.
void ForEveryPresent(Game& game, bool NounRecord::*flag, Operation operation, std::string_view preposition,
                     std::string_view object, const char* nothingHere) {
  World& world = game.world;
  bool any = false;
  for (int n = kFirstNoun; n <= std::min<int>(world.state.lastNoun, kMaxLastNoun); ++n) {
    const NounRecord& noun = std::as_const(world).Noun(n);
    if (!world.IsPresent(n) || !(noun.*flag)) continue;
    any = true;
    const Word name = noun.name;
    operation(game, name, preposition, object);
  }
  if (!any) game.out.WriteLine(nothingHere);
}

// Without WITH there is no telling what the player meant: the rest of the line is dropped too.
void RefuseWithoutTool(Game& game, std::string_view verb, const std::string& noun) {
  game.out.WriteLine("What a strange request!  I really can't figure out what you mean by that.");
  game.out.WriteLine("Perhaps, you need to specify a tool to " + std::string(verb) + " the " + noun + " with.");
  game.parser.command.parseError = true;
}

void OpenOne(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  if (NamesRoomDoors(game, noun)) return AnswerForRoomDoors(game, kOpen);
  World& world = game.world;
  const NounAndKey h = Resolve(game, noun, object);
  if (!preposition.empty() && preposition != "WITH") {
    game.out.WriteLine("I'm not sure what you mean by that.");
    return;
  }
  if (!world.IsPresent(h.n)) {
    game.out.WriteLine("There " + h.isAre + " no " + h.Described() + " here.");
    return;
  }
  if (!object.empty() && !world.IsPresent(h.o)) {
    game.out.WriteLine("There " + std::string(IsAreWord(world, h.o)) + " no " + h.object + " here.");
    return;
  }
  NounRecord& thing = world.Noun(h.n);
  if (!thing.isOpenable) {
    game.out.WriteLine("There doesn't seem to be any way to open the " + h.noun + ".");
  } else if (thing.isOpen) {
    game.out.WriteLine("The " + h.Described() + " " + h.isAre + " already open!");
  } else if (!thing.isLocked) {
    // A key named here is not needed, and not looked at.
    thing.isOpen = true;
    game.out.WriteLine("The " + h.Described() + " " + h.isAre + " now open.");
  } else if (object.empty()) {
    game.out.WriteLine("You need to unlock " + h.itThem + " first!");
  } else if (h.o != thing.keyNoun) {
    game.out.WriteLine("You can't open the " + h.noun + " with the " + h.object + "!");
  } else {
    // The right key opens a locked noun in one go, wherever the key is.
    thing.isLocked = false;
    thing.isOpen = true;
    game.out.WriteLine("You have opened the " + h.Described() + " with the " + h.object + ".");
  }
}

void CloseOne(Game& game, std::string_view noun, std::string_view, std::string_view) {
  World& world = game.world;
  const NounAndKey h = Resolve(game, noun, "");
  if (!world.IsPresent(h.n)) {
    if (NamesRoomDoors(game, noun)) return AnswerForRoomDoors(game, kClose);
    game.out.WriteLine("The " + h.Described() + " " + h.isAre + " not here!");
    return;
  }
  NounRecord& thing = world.Noun(h.n);
  if (!thing.isOpenable) {
    game.out.WriteLine("The " + h.noun + " can't be closed!");
  } else if (!thing.isOpen) {
    game.out.WriteLine("The " + h.noun + " isn't open!");
  } else {
    thing.isOpen = false;  // closing never locks
    game.out.WriteLine("The " + h.Described() + " " + h.isAre + " now closed.");
  }
}

// The refusals LOCK and UNLOCK share, in their order: the tool, the noun here, the key carried.
// True when one of them answered.
bool RefusedBeforeTheLock(Game& game, std::string_view verb, const NounAndKey& h, std::string_view preposition) {
  const World& world = game.world;
  if (preposition != "WITH") {
    RefuseWithoutTool(game, verb, h.noun);
  } else if (!world.IsPresent(h.n)) {
    game.out.WriteLine("The " + h.Described() + " " + h.isAre + " not here.");
  } else if (world.LocationOf(h.o) != kCarried) {
    // Held, or in an open container that is held; worn does not count.
    game.out.WriteLine("You aren't carrying the " + h.object + "!");
  } else {
    return false;
  }
  return true;
}

void UnlockOne(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  if (NamesRoomDoors(game, noun)) return AnswerForRoomDoors(game, kUnlock);
  const NounAndKey h = Resolve(game, noun, object);
  if (RefusedBeforeTheLock(game, "unlock", h, preposition)) return;
  NounRecord& thing = game.world.Noun(h.n);
  if (!thing.isLockable) {
    game.out.WriteLine("The " + h.noun + " can't be locked or unlocked!");
  } else if (!thing.isLocked) {
    game.out.WriteLine("The " + h.noun + " isn't locked!");
  } else if (thing.isOpen) {
    game.out.WriteLine("The " + h.noun + " " + h.isAre + " open. Why unlock " + h.itThem + "?");
  } else if (h.o != thing.keyNoun) {
    game.out.WriteLine("You can't seem to unlock the " + h.noun + " with the " + h.object + ".");
  } else {
    thing.isLocked = false;  // it stays closed
    game.out.WriteLine("You have now unlocked the " + h.Described() + ", using the " + h.object + ".");
  }
}

void LockOne(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  if (NamesRoomDoors(game, noun)) return AnswerForRoomDoors(game, kLock);
  const NounAndKey h = Resolve(game, noun, object);
  if (RefusedBeforeTheLock(game, "lock", h, preposition)) return;
  NounRecord& thing = game.world.Noun(h.n);
  if (!thing.isLockable) {
    game.out.WriteLine("The " + h.noun + " can't be locked!");
  } else if (thing.isLocked) {
    game.out.WriteLine("The " + h.noun + " " + h.isAre + " already locked!");
  } else if (thing.isOpen) {
    game.out.WriteLine("The " + h.Described() + " has to be closed before you can lock " + h.itThem + "!");
  } else if (h.o != thing.keyNoun) {
    game.out.WriteLine("You can't seem to lock the " + h.noun + " with the " + h.object + ".");
  } else {
    thing.isLocked = true;
    game.out.WriteLine("You have now locked the " + h.Described() + " securely with the " + h.object + ".");
  }
}

}  // namespace

void OpenThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  if (noun == "ALL") {
    return ForEveryPresent(game, &NounRecord::isOpenable, OpenOne, preposition, object,
                           "There's nothing here to open!");
  }
  OpenOne(game, noun, preposition, object);
}

void CloseThing(Game& game, std::string_view noun) {
  if (noun == "ALL") {
    return ForEveryPresent(game, &NounRecord::isOpenable, CloseOne, "", "", "There's nothing here to close!");
  }
  CloseOne(game, noun, "", "");
}

void LockThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  if (noun == "ALL") {
    return ForEveryPresent(game, &NounRecord::isLockable, LockOne, preposition, object,
                           "There's nothing here to lock!");
  }
  LockOne(game, noun, preposition, object);
}

void UnlockThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  if (noun == "ALL") {
    return ForEveryPresent(game, &NounRecord::isLockable, UnlockOne, preposition, object,
                           "There's nothing here to unlock!");
  }
  UnlockOne(game, noun, preposition, object);
}

}  // namespace quelm
