// EAT and DRINK: swallowing a present noun, which is used up when it can be moved, and may be
// poisonous. Declared in handling.h.

#include <algorithm>
#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "verbs/handling.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

struct Meal {
  bool NounRecord::*flag;
  const char* nothingHere;
  std::string (*refusal)(const std::string& word);
  std::string (*absent)(const World& world, ObjectId id, const std::string& word);
};

const Meal kEat = {
    &NounRecord::isEdible,
    "There's nothing here to eat!",
    [](const std::string& word) { return "Eat the " + word + "?  You must be kidding!"; },
    [](const World& world, ObjectId id, const std::string& word) {
      return "The " + word + " " + IsAreWord(world, id) + " not here to eat!";
    },
};

const Meal kDrink = {
    &NounRecord::isDrinkable,
    "There's nothing here to drink!",
    [](const std::string& word) { return "You must be joking about drinking the " + word + "!"; },
    [](const World&, ObjectId, const std::string& word) { return "The " + word + " is not here to drink."; },
};

void Consume(Game& game, const std::string& word) {
  World& world = game.world;
  game.out.WriteLine("The " + word + " slides down your throat, and your stomach quickly is full.");
  const ObjectId id = ResolveNoun(game, Normalise(word));
  NounRecord& food = world.Noun(id);
  if (food.isMovable) world.MoveNoun(id, kNowhere);  // used up: out of play
  if (food.isPoisonous) {
    game.out.WriteLine("After only a moment, you begin to sense a bitter taste,");
    game.out.WriteLine("and your vision blurs. In only seconds, you slip to your");
    game.out.WriteLine("knees and your throat closes. You gasp unsuccessfully");
    game.out.WriteLine("for air.");
    world.state.playerDead = true;  // answered at the end of the turn
  }
}

void EatOrDrinkOne(Game& game, const Meal& meal, std::string_view noun) {
  const World& world = game.world;
  const ObjectId id = ResolveNoun(game, noun);
  const std::string word = LowerCase(noun);
  if (!world.IsPresent(id)) {
    game.out.WriteLine(meal.absent(world, id, word));
  } else if (world.IsNoun(id) && world.Noun(id).*meal.flag) {
    Consume(game, word);
  } else {
    game.out.WriteLine(meal.refusal(word));
  }
}

// Every present noun that can be eaten (or drunk), in number order. The per-noun calls never
// take the ALL form again, even for a noun named ALL.
void EatOrDrinkAll(Game& game, const Meal& meal) {
  const World& world = game.world;
  bool any = false;
  for (int n = kFirstNoun; n <= std::min<int>(world.state.lastNoun, kMaxLastNoun); ++n) {
    if (!world.IsPresent(n) || !(world.Noun(n).*meal.flag)) continue;
    any = true;
    const Word name = world.Noun(n).name;
    EatOrDrinkOne(game, meal, name);
  }
  if (!any) game.out.WriteLine(meal.nothingHere);
}

void EatOrDrink(Game& game, const Meal& meal, std::string_view noun) {
  if (noun == "ALL") EatOrDrinkAll(game, meal);
  else EatOrDrinkOne(game, meal, noun);
}

}  // namespace

void EatThing(Game& game, std::string_view noun) { EatOrDrink(game, kEat, noun); }

void DrinkThing(Game& game, std::string_view noun) { EatOrDrink(game, kDrink, noun); }

}  // namespace quelm
