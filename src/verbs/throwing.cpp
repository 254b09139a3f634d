// THROW: a carried noun sent at a thing or at a creature.

#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "parser/vocabulary.h"
#include "verbs/putting.h"
#include "verbs/taking.h"
#include "world/thing_moves.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

// The sentence as the replies repeat it: numbers resolved, words in lower case.
struct Throwing {
  // target is resolved either as a creature or as a noun, depending on which path Throw picks.
  ObjectId n = 0;
  ObjectId target = 0;
  std::string noun;
  std::string preposition;
  std::string object;
};

// The word is tested as passed in, before LowerCase, so the list is in upper case.
bool IsThrowingPreposition(std::string_view word) {
  for (std::string_view p : {"INTO", "INSIDE", "IN", "ACROSS", "TO", "AT"}) {
    if (word == p) return true;
  }
  return false;
}

// Carried and worn both count: a worn noun may be thrown directly.
bool IsHeld(const World& world, ObjectId id) {
  const ObjectId holder = world.LocationOf(id);
  return holder == kCarried || holder == kWorn;
}

// Drinkable nouns are the liquids: where they would land, they are sent to nowhere instead.
bool IsLiquid(const World& world, ObjectId id) { return world.Noun(id).isDrinkable; }

// ClearPosition runs after the move so the landed noun loses any placement beside another thing.
void Land(World& world, ObjectId n) {
  world.MoveNoun(n, world.state.currentRoom);
  ClearPosition(world, n);
}

void HitHostile(Game& game, const Throwing& t, CreatureRecord& c, const CreatureWords& w) {
  World& world = game.world;
  // Checked before the liquid test, so a drinkable killing noun still banishes the creature and
  // lands rather than evaporating.
  if (t.n == c.killingNoun) {
    game.out.WriteLine("The " + t.object + " " + w.shriek + " angrily and writhes in agony as");
    game.out.WriteLine(w.subject + " fades away in a cloud of green smoke.");
    c.location = kNowhere;
    Land(world, t.n);
    return;
  }
  if (IsLiquid(world, t.n)) {
    game.out.WriteLine("The " + t.noun + " splashes against the " + t.object + " soaking " + w.object + " and");
    game.out.WriteLine("clearly angering " + w.object + ". Although the " + t.noun + " evaporates quickly,");
    game.out.WriteLine("the " + t.object + " doesn't seem to like you.");
    world.MoveNoun(t.n, kNowhere);
  } else {
    game.out.WriteLine("Unfortunately, the " + t.noun + " merely bounces off the " + t.object + "'s head,");
    game.out.WriteLine("and appears to make " + w.object + " quite angry.");
    Land(world, t.n);
  }
  // Only misses reach here; the kill path returns first, so a kill never raises timesAttacked.
  c.timesAttacked = Add16(c.timesAttacked, 1);
}

// A creature that is not hostile is hurt or puzzled, but never becomes hostile.
void HitPeaceful(Game& game, const Throwing& t, CreatureRecord& c, const CreatureWords& w) {
  World& world = game.world;
  // The same banishing as for a hostile creature, with different words; isHostile is never set on
  // this path.
  if (t.n == c.killingNoun) {
    game.out.WriteLine("The " + t.object + " " + w.shriek + " and gives you a puzzled look, as if");
    game.out.WriteLine(w.subject + " couldn't understand why you would want to hurt " + w.object + ".");
    game.out.WriteLine(w.capital + " writhes in agony and fades away in a cloud of white smoke,");
    game.out.WriteLine("but never seems even a bit angry; only confused, upset, and perhaps betrayed.");
    c.location = kNowhere;
    Land(world, t.n);
    return;
  }
  game.out.WriteLine("The " + t.object + " " + w.shriek + " and gives you a puzzled look,");
  game.out.WriteLine("clearly confused by your actions. " + w.capital + " retreats a");
  game.out.WriteLine("few inches, watching you more carefully than before, but");
  game.out.WriteLine("still doesn't seem hostile.");
  // A miss on a peaceful creature changes no creature field; only the noun moves.
  Land(world, t.n);
}

void ThrowAtCreature(Game& game, Throwing& t, std::string_view objectWord) {
  World& world = game.world;
  t.target = ResolveCreature(game, objectWord);
  // Tested after resolving but before presence, so throwing something not held is refused even
  // when the creature is absent.
  if (!IsHeld(world, t.n)) {
    game.out.WriteLine("You don't have the " + t.noun + ".");
    return;
  }
  CreatureRecord& c = world.Creature(t.target);
  // Only a creature whose own location is the current room can be hit.
  if (c.location != world.state.currentRoom) {
    game.out.WriteLine("Sorry, but there is no " + t.object + " here to " + game.parser.command.typedVerb.str() + " " +
                       t.preposition + ".");
    return;
  }
  const CreatureWords w = WordsFor(c);
  // A harmless liquid on a peaceful creature gets its own reply and vanishes. A liquid killing
  // noun skips this and reaches HitPeaceful, where it kills.
  if (!c.isHostile && t.n != c.killingNoun && IsLiquid(world, t.n)) {
    game.out.WriteLine("The " + t.noun + " soars through the air and splashes onto the " + t.object + ".");
    game.out.WriteLine("The " + t.object + " shakes off the " + t.noun + ", which evaporates quickly.");
    game.out.WriteLine("The " + t.object + " seems quite puzzled by your actions, but still doesn't");
    game.out.WriteLine("seem hostile.");
    world.MoveNoun(t.n, kNowhere);
    return;
  }
  game.out.WriteLine("The " + t.noun + " soars through the air toward the " + t.object + ".");
  game.out.WriteLine("It's a direct hit!");
  if (c.isHostile) HitHostile(game, t, c, w);
  else HitPeaceful(game, t, c, w);
}

void ThrowAtThing(Game& game, Throwing& t, std::string_view objectWord) {
  World& world = game.world;
  t.target = ResolveNoun(game, objectWord);
  const ObjectId o = t.target;
  // The self-throw test comes first, so "THROW LAMP AT LAMP" is refused even when the lamp is not
  // held.
  if (t.n == o) {
    game.out.WriteLine("Sorry, but it is impossible to " + game.parser.command.typedVerb.str() + " the " + t.noun + " " +
                       t.preposition + " itself!");
    return;
  }
  if (!IsHeld(world, t.n)) {
    game.out.WriteLine("You don't have the " + t.noun + ".");
    return;
  }
  // The target must lie directly in the room; one inside a container, carried or worn counts as
  // not here.
  if (world.LocationOf(o) != world.state.currentRoom) {
    game.out.WriteLine("There " + std::string(IsAreWord(world, o)) + " no " + t.object + " here.");
    return;
  }
  const bool open = world.Noun(o).isOpen;
  const std::string flight = "The " + t.noun + " soars through the air toward the " + t.object;
  const std::string target = ItThemWord(world, o);
  // There are three outcomes. A liquid evaporates whether or not the target is open. A closed
  // target leaves the noun beside it. An open one takes the noun inside with no size test.
  if (IsLiquid(world, t.n)) {
    game.out.WriteLine(flight + (open ? ", and sloshes" : ", and splashes"));
    game.out.WriteLine((open ? "into and around " : "against ") + target + ". For a moment, everything is soaked with " +
                       t.noun + ",");
    game.out.WriteLine("but the liquid quickly evaporates.");
    world.MoveNoun(t.n, kNowhere);
  } else if (!open) {
    game.out.WriteLine(flight + ", and lands");
    game.out.WriteLine("with a \"thud\" next to " + target + ".");
    // The location test above makes the target's holder the current room, so the noun lands on the
    // floor.
    world.MoveNoun(t.n, world.Noun(o).location);
  } else {
    // Into an open container, whatever the sizes.
    game.out.WriteLine(flight + ", and lands");
    game.out.WriteLine("in " + target + " with a \"thunk.\"");
    world.MoveNoun(t.n, o);
    ClearPosition(world, t.n);
  }
}

}  // namespace

void Throw(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  // Compared in upper case, like the prepositions below.
  if (noun == "ALL" || object == "ALL") {
    game.out.WriteLine("Not everything at once - one at a time!");
    return;
  }
  // Thrown at nothing, the noun is dropped; the reply says "throw".
  if (preposition.empty()) return DropOrRemove(game, noun);
  // For example, ON is refused here before any noun is resolved.
  if (!IsThrowingPreposition(preposition)) {
    game.out.WriteLine(" I don't understand what you mean.");
    return;
  }
  Throwing t;
  // The noun is resolved before the target so ThrowAtThing can compare the two ids for a
  // self-throw.
  t.n = ResolveNoun(game, noun);
  t.noun = LowerCase(noun);
  t.preposition = LowerCase(preposition);
  t.object = LowerCase(object);
  // The object word alone picks the path; each path then runs its own resolver on that word.
  if (IsCreatureWord(game.world, object)) ThrowAtCreature(game, t, object);
  else ThrowAtThing(game, t, object);
}

}  // namespace quelm
