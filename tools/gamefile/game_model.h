#pragma once
// A game between its JSON and its files: the world's records and tables as the player will load
// them, the lines of every text, and the title and instructions files.

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/world.h"

namespace quelm::gamefile {

// One text of the game. The description file holds the texts in the order of their slots.
struct TextSlot {
  enum Group { Intro, Message, Room, Noun, Creature };
  Group group = Intro;
  int number = 0;  // message, room, noun or creature number
  int index = 0;   // which text of a room or noun (the order of RoomTextFields / NounTextFields)
  auto operator<=>(const TextSlot&) const = default;
};

// The description-file reference of a slot in the world (the intro's is in GameState).
DescriptionRef GetTextRef(const World& world, const TextSlot& slot);
void SetTextRef(World& world, const TextSlot& slot, DescriptionRef ref);

struct GameModel {
  GameModel() : world(std::make_unique<World>()) {}

  std::string baseName;
  std::unique_ptr<World> world;  // large: kept on the heap
  std::map<TextSlot, std::vector<std::string>> texts;
  std::optional<std::vector<std::string>> title;
  std::optional<std::vector<std::string>> instructions;
};

}  // namespace quelm::gamefile
