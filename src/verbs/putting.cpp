#include "verbs/putting.h"

#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

// The sentence as the replies repeat it: numbers resolved, words in lower case.
struct Putting {
  ObjectId n = 0;
  ObjectId o = 0;
  std::string noun;
  std::string preposition;
  std::string object;
  std::string verb;        // the verb table's name, lower case
  std::string typedVerb;   // as the player typed it
};

bool IsOneOf(const std::string& word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (word == w) return true;
  }
  return false;
}

void RefuseAsItself(Game& game, const Putting& p) {
  game.out.WriteLine("Sorry, but it is impossible to " + p.typedVerb + " the " + p.noun + " " + p.preposition +
                     " itself!");
}

// Creatures take part in no putting, as container, as place or as the thing put.
bool RefusedByCreature(Game& game, const Putting& p) {
  const World& world = game.world;
  if (world.IsCreature(p.o)) {
    game.out.WriteLine("Sorry, but the " + p.object + " won't let you.");
  } else if (world.IsCreature(p.n)) {
    game.out.WriteLine("Sorry, but the " + p.noun + " won't let you.");
  } else {
    return false;
  }
  return true;
}

void PutInside(Game& game, Putting& p, std::string_view objectWord) {
  World& world = game.world;
  p.o = ResolveNoun(game, objectWord);
  p.object = LowerCase(objectWord);
  if (p.o == p.n) return RefuseAsItself(game, p);
  if (!world.IsPresent(p.o)) {
    game.out.WriteLine("Sorry, but there " + std::string(IsAreWord(world, p.o)) + " no " + p.object + " here.");
    return;
  }
  if (RefusedByCreature(game, p)) return;
  const NounRecord& container = world.Noun(p.o);
  if (!container.isOpen) {
    game.out.WriteLine(container.isOpenable
                           ? "The " + p.object + " isn't open!"
                           : "It is impossible to " + p.verb + " the " + p.noun + " " + p.preposition + " the " +
                                 p.object + ".");
    return;
  }
  // Only the one noun is measured against the container, never what it already holds. A
  // container that lies inside the noun cannot take the noun either.
  if (world.Noun(p.n).size >= container.size || world.HoldsInside(p.n, p.o)) {
    game.out.WriteLine("The " + p.noun + " won't fit " + p.preposition + " the " + p.object + "!");
    return;
  }
  world.MoveNoun(p.n, p.o);
  game.out.WriteLine("You have put the " + p.noun + " " + p.preposition + " the " + p.object + ".");
}

// The object lies in an open container: the noun joins it there, and no placement is kept.
void PlaceInItsContainer(Game& game, const Putting& p) {
  World& world = game.world;
  const ObjectId k = world.Noun(p.o).location;
  const std::string where = " in the " + world.NameOf(k).str() + " " + p.preposition + " the " + p.object + ".";
  const bool tooBig = Add16(world.Noun(p.n).size, world.Noun(p.o).size) >= world.Noun(k).size;
  // The noun cannot go into itself or into something it holds.
  if (tooBig || k == p.n || world.HoldsInside(p.n, k)) {
    game.out.WriteLine("The " + p.noun + " won't fit" + where);
    return;
  }
  world.MoveNoun(p.n, k);
  game.out.WriteLine("The " + p.noun + " " + IsAreWord(world, p.n) + " now" + where);
}

void PlaceBeside(Game& game, Putting& p, std::string_view objectWord) {
  World& world = game.world;
  p.o = ResolveNoun(game, objectWord);
  p.object = LowerCase(objectWord);
  const ObjectId holder = world.LocationOf(p.o);
  if (p.o == p.n) return RefuseAsItself(game, p);
  if (holder == kCarried) {
    game.out.WriteLine("You are carrying the " + p.object + ".");
    return;
  }
  if (holder == kWorn) {
    game.out.WriteLine("You are wearing the " + p.object + ".");
    return;
  }
  if (!world.IsPresent(p.o)) {
    game.out.WriteLine("There " + std::string(IsAreWord(world, p.o)) + " no " + p.object + " here!");
    return;
  }
  if (RefusedByCreature(game, p)) return;
  if (world.Noun(p.o).location > world.state.lastRoom) return PlaceInItsContainer(game, p);
  world.MoveNoun(p.n, world.Noun(p.o).location);
  game.out.WriteLine("The " + p.noun + " " + IsAreWord(world, p.n) + " now " + p.preposition + " the " + p.object +
                     ".");
  // The room listing shows the placement until either noun is taken, worn or thrown.
  world.Noun(p.n).positionText = p.preposition + " the " + p.object;
  world.Noun(p.o).hasPlacedThings = true;
  world.Noun(p.n).placedRelativeTo = p.o;
}

}  // namespace

void Put(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  World& world = game.world;
  if (noun == "ALL" || object == "ALL") {
    game.out.WriteLine("Not everything at once - one at a time!");
    return;
  }
  Putting p;
  p.n = ResolveNoun(game, noun);
  p.noun = LowerCase(noun);
  p.preposition = LowerCase(preposition);
  p.verb = LowerCase(game.parser.command.verbWord);
  p.typedVerb = game.parser.command.typedVerb.str();
  if (!world.IsPresent(p.n)) {
    game.out.WriteLine("Sorry, but there " + std::string(IsAreWord(world, p.n)) + " no " + p.noun + " here.");
    return;
  }
  if (world.IsNoun(p.n) && !world.Noun(p.n).isMovable) {
    game.out.WriteLine("Sorry, but it is impossible to move the " + p.noun + ".");
    return;
  }
  if (IsOneOf(p.preposition, {"into", "inside", "in"})) return PutInside(game, p, object);
  if (IsOneOf(p.preposition, {"under", "by", "on", "beside", "behind", "near", "with"})) {
    return PlaceBeside(game, p, object);
  }
  // Not understood: like a sentence that did not parse, the rest of the line is given up.
  game.parser.command.parseError = true;
  game.out.WriteLine("Sorry, I don't understand what you mean.");
  game.out.WriteLine("You need to \"" + p.typedVerb + "\" the \"" + p.noun + "\" some place.");
}

}  // namespace quelm
