#include "fate/creature_turn.h"

#include <string>
#include <utility>

#include "game/game.h"

namespace quelm {
namespace {

// Running counters (above 0) advance once a turn; stopped ones (0 or below) keep their value.
void AdvanceCounters(GameState& state) {
  for (std::int16_t& counter : state.counters) {
    if (counter > 0) counter = Add16(counter, 1);
  }
}

void ShowDeathScene(Game& game, const CreatureRecord& creature, const std::string& name) {
  game.out.BlankLine();
  game.out.WriteLine("The " + name + " seems to calm down for a moment,");
  game.out.WriteLine("but suddenly attacks.");
  if (creature.gender == 0) {
    game.out.WriteLine("Its mouth opens to reveal");
    game.out.WriteLine("teeth grotesquely out of proportion to the rest");
    game.out.WriteLine("of its body, a fact you notice as those same");
    game.out.WriteLine("teeth tear your flesh into tiny pieces.");
  } else {
    game.out.WriteLine("Hands suddenly grasp our throat and begin to");
    game.out.WriteLine("squeeze and squeeze and squeeze!!");
    game.out.WriteLine("You fight for breath, but the struggle is in vain.");
  }
}

// The creature kills the player; its reason to attack is cleared, so after a resurrection it
// starts over.
void CreatureAttacks(Game& game, int id) {
  CreatureRecord& creature = game.world.Creature(id);
  ShowDeathScene(game, creature, game.world.NameOf(id).str());
  if (creature.timesAttacked >= creature.attacksTolerated) creature.timesAttacked = 0;
  else creature.turnsTogether = 0;
  game.world.state.playerDead = true;
}

void WarnOrAttack(Game& game, int id) {
  CreatureRecord& creature = game.world.Creature(id);
  creature.turnsTogether = Add16(creature.turnsTogether, 1);
  if (creature.turnsTogether == creature.turnsTolerated) {
    CreatureAttacks(game, id);
  } else if (creature.turnsTogether > creature.turnsTolerated - 3) {
    game.out.WriteLine("  The " + game.world.NameOf(id).str() + " seems to be getting angrier!");
  }
}

void ActFor(Game& game, int id, bool roomIsLit) {
  const CreatureRecord& creature = std::as_const(game.world).Creature(id);
  const bool hostileHere = creature.location == game.world.state.currentRoom && creature.isHostile && roomIsLit;
  if (hostileHere && creature.timesAttacked >= creature.attacksTolerated) {
    CreatureAttacks(game, id);
  } else if (hostileHere && creature.turnsTolerated > 0) {
    WarnOrAttack(game, id);
  } else {
    // Elsewhere, calm, tolerant for ever, or in the dark: only consecutive turns together count.
    if (creature.turnsTogether != 0) game.world.Creature(id).turnsTogether = 0;
  }
}

}  // namespace

void CreatureTurn(Game& game) {
  AdvanceCounters(game.world.state);
  // Nothing in this pass moves a thing or the player, so the light is the same for every creature.
  const bool roomIsLit = game.world.RoomIsLit();
  for (int c = kFirstCreature; c <= game.world.state.lastCreature; ++c) ActFor(game, c, roomIsLit);
}

}  // namespace quelm
