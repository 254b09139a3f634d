// LIGHT and EXTINGUISH (and TURN of a light source that cannot be turned): switching a light
// source on and off. Declared in handling.h.

#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "verbs/handling.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

// The endings of the reply: in the verb's own words when the sentence's verb is that verb
// (LIGHT, EXTINGUISH), in on/off words when it came through TURN.
struct LightSwitch {
  bool on;
  std::string_view verbWord;
  const char* changed[2];    // [own words, on/off words]
  const char* unchanged[2];
};

constexpr LightSwitch kLight = {true, "LIGHT", {" now lit!", " now on!"}, {" already lit!", " already on!"}};
constexpr LightSwitch kExtinguish = {
    false, "EXTINGUISH", {" now extinguished!", " now off!"}, {" not even lit!", " not even on!"}};

// Presence is not tested here: the presence check before the verbs has done it.
void Switch(Game& game, const LightSwitch& light, std::string_view noun) {
  World& world = game.world;
  const ObjectId id = ResolveNoun(game, Normalise(noun));
  const std::string word = LowerCase(noun);
  if (!world.IsNoun(id) || !world.Noun(id).isLightSource) {
    game.out.WriteLine("Sorry, I don't know how to do that with the " + word);
    return;
  }
  NounRecord& source = world.Noun(id);
  const int wording = game.parser.command.verbWord == light.verbWord ? 0 : 1;
  const char* ending = light.unchanged[wording];
  if (source.isOn != light.on) {
    source.isOn = light.on;
    ending = light.changed[wording];
  }
  game.out.WriteLine("The " + word + " " + IsAreWord(world, id) + ending);
}

}  // namespace

void LightThing(Game& game, std::string_view noun) { Switch(game, kLight, noun); }

void ExtinguishThing(Game& game, std::string_view noun) { Switch(game, kExtinguish, noun); }

}  // namespace quelm
