/*
 * Attacks on creatures, with bare hands, thrown things or weapons that shoot. Attack refuses ALL
 * and non-creature targets. It passes a WITH weapon that can shoot to Fire, throws any other
 * resolved noun at the creature through Throw, and otherwise strangles, answering by the
 * creature's temper. Fire first puts its words into target, weapon and preposition order. It runs
 * the word checks and ReadyToShoot, picks up a weapon lying in the room, and spends one shot.
 * ShotHits then changes the creature's record by its hostility and by whether the weapon is its
 * killingNoun. The state these steps change is the creature's timesAttacked and location and the
 * weapon's shotsLeft.
 */
#include "verbs/fighting.h"

#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "parser/vocabulary.h"
#include "verbs/putting.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

// True means the reply has been written and the verb must stop; ALL in either the noun or the
// object slot is enough.
bool RefusedAsEverything(Game& game, std::string_view noun, std::string_view object) {
  if (noun != "ALL" && object != "ALL") return false;
  game.out.WriteLine("Not everything at once - one at a time!");
  return true;
}

void StrangleHostile(Game& game, CreatureRecord& c, const std::string& noun) {
  const CreatureWords w = WordsFor(c);
  game.out.WriteLine("[With your bare hands]");
  game.out.WriteLine("You grab the " + noun + " with your hands and attempt to");
  game.out.WriteLine("strangle " + w.object + ". " + w.capital + " slips easily from your grasp and");
  game.out.WriteLine(w.growl + " at you, preparing to respond with an attack. ");
  game.out.WriteLine("You leap out of way just in time.");
  game.out.BlankLine();
  c.timesAttacked = Add16(c.timesAttacked, 1);
}

// Unlike StrangleHostile, this reply changes nothing in the record: a peaceful creature's attack
// count stays as it was.
void StranglePeaceful(Game& game, const CreatureRecord& c, const std::string& noun) {
  const CreatureWords w = WordsFor(c);
  game.out.WriteLine("[With your bare hands]");
  game.out.WriteLine("You grab the " + noun + " with your hands and attempt to");
  game.out.WriteLine("strangle " + w.object + ". " + w.capital + " writhes in your fingers, and slips");
  game.out.WriteLine("free, scratching you in the process. " + w.capital + " crawls away");
  game.out.WriteLine("from you, gasping for breath.");
  game.out.WriteLine(" The " + noun + " seems puzzled and confused by your");
  game.out.WriteLine("actions, and seems upset, but not hostile.");
}

// What a shot does to the creature it hits; the weapon has already fired.
void ShotHits(Game& game, CreatureRecord& c, bool killing, const std::string& noun) {
  const CreatureWords w = WordsFor(c);
  // Four outcomes. With the killing weapon, a hostile or a peaceful creature is sent to kNowhere
  // and leaves play. Without it, a hostile one gains an attack and a peaceful one is unchanged.
  if (c.isHostile && killing) {
    game.out.WriteLine("The " + noun + " " + w.shriek + " angrily, and writhes in agony and ");
    game.out.WriteLine("fades away in a cloud of green smoke.");
    c.location = kNowhere;
  } else if (c.isHostile) {
    game.out.WriteLine("The " + noun + " " + w.shriek + " angrily, and falls to the floor");
    game.out.WriteLine("for a moment. Then " + w.subject + " leaps up and eyes you quite");
    game.out.WriteLine("angrily. Though wounded, " + w.subject + " seems no less dangerous");
    game.out.WriteLine("or hostile.");
    c.timesAttacked = Add16(c.timesAttacked, 1);
  } else if (killing) {
    game.out.WriteLine("The " + noun + " " + w.shriek + " and gives you a puzzled look");
    game.out.WriteLine("as if " + w.subject + " couldn't understand why you would want");
    game.out.WriteLine("to hurt " + w.object + ". " + w.capital + " writhes in agony and fades away in a cloud ");
    game.out.WriteLine("of white smoke, but never seems even a bit angry; only confused, upset,");
    game.out.WriteLine("and perhaps betrayed.");
    c.location = kNowhere;
  } else {
    game.out.WriteLine("The " + noun + " is knocked back by the force of the shot, and " + w.shriek);
    game.out.WriteLine("as " + w.subject + " falls to the floor. After a moment,");
    game.out.WriteLine(w.subject + " rises, wounded and confused by your unexpected actions.");
    game.out.WriteLine(w.capital + " retreats a few inches, watching you more carefully than ");
    game.out.WriteLine("before, but still doesn't seem hostile.");
  }
}

// The weapon's checks and the target's, in their order; true when the shot may go off.
bool ReadyToShoot(Game& game, ObjectId c, ObjectId w, const std::string& noun, const std::string& object) {
  World& world = game.world;
  const ObjectId holder = world.LocationOf(w);
  // The weapon must lie in the current room or be carried. A worn weapon, or one inside a
  // container, fails here, since its location is then neither.
  if (holder != world.state.currentRoom && holder != kCarried) {
    game.out.WriteLine("Sorry, but there is no " + object + " here.");
  } else if (!world.Noun(w).canShoot) {
    game.out.WriteLine("You can't seem to get the " + object + " to shoot!");
  } else if (world.Noun(w).shotsLeft < 1) {
    game.out.WriteLine("The " + object + " seems to be empty!");
  } else if (world.Creature(c).location != world.state.currentRoom) {
    game.out.WriteLine("There is no " + noun + " here.");
  } else {
    return true;
  }
  return false;
}

}  // namespace

void Attack(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  World& world = game.world;
  if (RefusedAsEverything(game, noun, object)) return;
  if (!IsCreatureWord(world, noun)) {
    game.out.WriteLine("It would really make more sense to specify some living thing");
    game.out.WriteLine("to " + game.parser.command.typedVerb.str() + ". Hostility really requires a target of some sort.");
    return;
  }
  const ObjectId c = ResolveCreature(game, noun);
  // Only a WITH phrase names a weapon. With any other preposition the object word is never
  // resolved, and the attack ends in strangling.
  const ObjectId w = preposition == "WITH" ? ResolveNoun(game, object) : kNowhere;
  // The original words go to Fire, which repeats the ALL and creature checks with preposition
  // WITH, so nothing is turned round.
  if (world.IsNoun(w) && world.Noun(w).canShoot) return Fire(game, noun, preposition, object);
  // Any other thing in hand is thrown at the creature.
  if (w >= kFirstNoun) return Throw(game, object, "AT", noun);
  const std::string lowerNoun = LowerCase(noun);
  if (world.Creature(c).isHostile) StrangleHostile(game, world.Creature(c), lowerNoun);
  else StranglePeaceful(game, world.Creature(c), lowerNoun);
}

void Fire(Game& game, std::string_view nounWord, std::string_view prepositionWord, std::string_view objectWord) {
  World& world = game.world;
  if (RefusedAsEverything(game, nounWord, objectWord)) return;
  // FIRE GUN AT TROLL means FIRE TROLL WITH GUN.
  const bool turned = prepositionWord == "AT";
  const std::string_view target = turned ? objectWord : nounWord;
  const std::string_view weapon = turned ? nounWord : objectWord;
  const std::string_view preposition = turned ? "WITH" : prepositionWord;
  if (!IsCreatureWord(world, target)) {
    game.out.WriteLine("It would really make more sense to specify some living");
    game.out.WriteLine("creature. Hostility really requires a target of some sort.");
    return;
  }
  const std::string noun = LowerCase(target);
  const std::string object = LowerCase(weapon);
  // Refuses an empty or one-letter preposition or weapon word, for example FIRE TROLL with nothing
  // after it.
  if (preposition.size() <= 1 || object.size() <= 1) {
    game.out.WriteLine("You need to specify what you want to use to shoot at the " + noun + "!");
    return;
  }
  if (!IsNounWord(world, weapon)) {
    game.out.WriteLine("Using the " + object + " to kill the " + noun + " doesn't make much sense!");
    return;
  }
  const ObjectId c = ResolveCreature(game, target);
  const ObjectId w = ResolveNoun(game, weapon);
  if (!ReadyToShoot(game, c, w, noun, object)) return;
  // A weapon on the floor is picked up before it fires; a carried one stays where it is.
  if (world.LocationOf(w) == world.state.currentRoom) {
    game.out.WriteLine("You reach down to get the " + object + ".  You fumble and almost drop it.");
    world.MoveNoun(w, kCarried);
  }
  game.out.WriteLine("You aim the " + object + " at the " + noun + " and pull the trigger.");
  game.out.WriteLine("It's a direct hit!");
  NounRecord& gun = world.Noun(w);
  // The shot is spent before its effect. It counts as killing only when the weapon is exactly the
  // creature's killingNoun.
  gun.shotsLeft = Add16(gun.shotsLeft, -1);
  CreatureRecord& creature = world.Creature(c);
  ShotHits(game, creature, w == creature.killingNoun, noun);
}

}  // namespace quelm
