#pragma once
// The compiler from a game's JSON to its model. Internal to the builder: BuildGame and
// CompileGame (game_builder.h) are the interface.

#include <vector>

#include "gamefile/game_model.h"
#include "gamefile/json_input.h"
#include "gamefile/references.h"

namespace quelm::gamefile {

// One room, noun or creature of the JSON with the number it was given.
struct Entry {
  const json* value;
  JsonPath path;
  ObjectId number;
};

struct Compiler {
  explicit Compiler(GameModel& model) : model(model), world(*model.world) {}

  GameModel& model;
  World& world;
  Problems problems;
  EntityKeys keys;
  std::vector<Entry> rooms, nouns, creatures;
  // Contents counts given in the JSON, applied over the computed ones.
  std::vector<std::pair<ObjectId, std::int16_t>> contentsOverrides;

  // The numbers and keys of the rooms, nouns and creatures; sets lastRoom, lastNoun, lastCreature.
  void NumberEntries(ObjectReader& top);
  // Their records and texts.
  void CompileEntries();
  // The contents counts from the nouns' locations (before any override).
  void CountContents();
  void CompileCommands(const json* commands, const JsonPath& path);
};

}  // namespace quelm::gamefile
