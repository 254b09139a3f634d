#include "verbs/taking.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "world/thing_moves.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

// The player's strength and the bulk he can manage, the same for every game.
constexpr int kLimit = 100;

std::string TypedVerb(const Game& game) { return game.parser.command.typedVerb.str(); }

// "brass lamp", or " lamp" for a noun without an adjective.
std::string AdjectiveAndNoun(const World& world, ObjectId id, const std::string& noun) {
  return world.AdjectiveOf(id).str() + " " + noun;
}

// Creatures never let themselves be picked up or put on.
void SlipAway(Game& game, ObjectId creature, const std::string& noun) {
  const CreatureRecord& record = game.world.Creature(creature);
  const CreatureWords w = WordsFor(record);
  if (record.isHostile) {
    game.out.WriteLine("As you reach out to take the " + noun + ", " + w.subject + " " + w.growl);
    game.out.WriteLine("at you. " + w.capital + " doesn't seem to want to cooperate.");
    return;
  }
  game.out.WriteLine("As you reach for " + w.object + ", the " + noun + " seems happy to be touched");
  game.out.WriteLine("but as soon as " + w.subject + " realizes that you want to take ");
  game.out.WriteLine(w.object + ", " + w.subject + " slips from your grasp.");
}

// The tests that taking and wearing share, in their order: a fixed noun, one too heavy or too
// bulky on its own, and a load that would grow too heavy or too bulky. purpose is "carry" or
// "wear". Whether the noun already counts in the load does not matter: its weight is added.
bool RefusedAsTooMuch(Game& game, ObjectId id, const std::string& noun, const std::string& purpose) {
  World& world = game.world;
  const NounRecord& record = world.Noun(id);
  if (!record.isMovable) {
    game.out.WriteLine("Sorry, but it is impossible to " + TypedVerb(game) + " the " + noun + ".");
  } else if (record.weight > kLimit) {
    game.out.WriteLine("Too heavy! You aren't strong enough to " + purpose + " the " + noun + ".");
  } else if (record.size > kLimit) {
    game.out.WriteLine("The " + noun + " " + IsAreWord(world, id) + " far too bulky to " + purpose + ".");
  } else if (Add16(world.CarriedWeight(), record.weight) > kLimit) {
    game.out.WriteLine("You aren't strong enough to carry your current load ");
    game.out.WriteLine("plus the " + noun + ".");
  } else if (Add16(world.CarriedSize(), record.size) > kLimit) {
    game.out.WriteLine("Your load would be too bulky to manage if you took the " + noun + ".");
  } else {
    return false;
  }
  return true;
}

void RefuseAbsent(Game& game, ObjectId id, const std::string& noun) {
  game.out.BlankLine();
  game.out.WriteLine("Sorry, but there " + std::string(IsAreWord(game.world, id)) + " no " + noun + " here to " +
                     TypedVerb(game) + ".");
}

// An "ALL" form: which nouns it hands on, to which single-noun handler, and what it says when
// there are none.
struct AllForm {
  bool (*chooses)(const GameState& state, const NounRecord& noun);
  void (*handler)(Game& game, std::string_view noun);
  const char* noneChosen;
};

// Hands every chosen noun to the handler, with the sentence set up so that resolving the noun's
// name finds exactly that noun.
void HandOnEach(Game& game, const AllForm& form) {
  World& world = game.world;
  int chosen = 0;
  const int last = std::min<int>(world.state.lastNoun, kMaxLastNoun);
  for (int n = kFirstNoun; n <= last; ++n) {
    const NounRecord& noun = std::as_const(world).Noun(n);
    if (!form.chooses(world.state, noun)) continue;
    ++chosen;
    ParsedCommand& command = game.parser.command;
    command.nounId = static_cast<ObjectId>(n);
    command.nounWord = noun.name;
    game.parser.currentAdjective = noun.adjective;
    const Word name = noun.name;
    form.handler(game, name);
  }
  if (chosen == 0) game.out.WriteLine(form.noneChosen);
}

}  // namespace

void Take(Game& game, std::string_view nounWord) {
  World& world = game.world;
  const std::string noun = LowerCase(nounWord);
  // The word DOOR always means the room's doorway, even where a noun bears that name.
  if (noun == "door") {
    game.out.WriteLine(world.Room(world.state.currentRoom).hasDoor ? "The door won't budge."
                                                                    : "The doorway won't budge.");
    return;
  }
  const ObjectId id = ResolveNoun(game, nounWord);
  if (world.IsCreature(id)) return SlipAway(game, id, noun);
  if (world.IsNoun(id) && world.Noun(id).location == kCarried) {
    game.out.WriteLine("You already have the " + AdjectiveAndNoun(world, id, noun) + "!");
    return;
  }
  if (!world.IsPresent(id)) return RefuseAbsent(game, id, noun);
  if (RefusedAsTooMuch(game, id, noun, "carry")) return;
  world.MoveNoun(id, kCarried);
  ClearPosition(world, id);
  game.out.WriteLine("You are now carrying the " + AdjectiveAndNoun(world, id, noun) + ".");
  // The turn loop ends the game as won once this turn is over.
  if (world.Noun(id).winsGameWhenTaken) world.Room(world.state.currentRoom).winsGame = true;
}

void Wear(Game& game, std::string_view nounWord) {
  World& world = game.world;
  const std::string noun = LowerCase(nounWord);
  const ObjectId id = ResolveNoun(game, nounWord);
  if (world.IsCreature(id)) return SlipAway(game, id, noun);
  if (world.IsNoun(id) && world.Noun(id).location == kWorn) {
    game.out.WriteLine("You are already wearing the " + AdjectiveAndNoun(world, id, noun) + "!");
    return;
  }
  if (!world.IsPresent(id)) {
    RefuseAbsent(game, id, noun);
    game.out.BlankLine();
    return;
  }
  if (!world.Noun(id).isWearable) {
    game.out.WriteLine("Sorry, but the " + AdjectiveAndNoun(world, id, noun) + " can't be worn.");
    return;
  }
  if (RefusedAsTooMuch(game, id, noun, "wear")) return;
  world.MoveNoun(id, kWorn);
  ClearPosition(world, id);
  game.out.WriteLine("You are now wearing the " + AdjectiveAndNoun(world, id, noun) + ".");
}

void DropOrRemove(Game& game, std::string_view nounWord) {
  World& world = game.world;
  const std::string noun = LowerCase(nounWord);
  const ObjectId id = ResolveNoun(game, nounWord);
  const bool held = world.IsNoun(id) && (world.Noun(id).location == kCarried || world.Noun(id).location == kWorn);
  if (!held) {
    game.out.WriteLine("You don't seem to have the " + AdjectiveAndNoun(world, id, noun) + ".");
    return;
  }
  // A worn thing taken off goes to the floor, not back to the hands.
  world.MoveNoun(id, world.state.currentRoom);
  game.out.WriteLine("You " + TypedVerb(game) + " the " + AdjectiveAndNoun(world, id, noun) + ".");
}

void TakeAll(Game& game) {
  HandOnEach(game, {[](const GameState& s, const NounRecord& n) { return n.location == s.currentRoom && n.isMovable; },
                    Take, "There is nothing here that can be taken!"});
}

void WearAll(Game& game) {
  HandOnEach(game, {[](const GameState& s, const NounRecord& n) { return n.location == s.currentRoom && n.isWearable; },
                    Wear, "There is nothing here that can be worn!"});
}

void DropAll(Game& game) {
  HandOnEach(game, {[](const GameState&, const NounRecord& n) { return n.location == kCarried; }, DropOrRemove,
                    "You weren't carrying anything!"});
}

void RemoveAll(Game& game) {
  HandOnEach(game, {[](const GameState&, const NounRecord& n) { return n.location == kWorn; }, DropOrRemove,
                    "You weren't wearing anything!"});
}

}  // namespace quelm
