#pragma once
// What the checks of a game share: names for what a finding concerns, the unused slots the
// builder fills gaps with, and whether a text is really there.

#include <string>
#include <utility>
#include <vector>

#include "gamefile/game_check.h"

namespace quelm::gamefile {

// room 3 "Cellar", noun 301 LAMP, creature 500 BILL: a number that names nothing is just the
// number ("place 250").
std::string ThingSubject(const World& world, int number);
std::string CommandSubject(const World& world, int command);

// A record named "none": a slot the player treats as empty.
bool IsUnusedRoom(const World& world, int room);
bool IsUnusedNoun(const World& world, int noun);
bool IsUnusedCreature(const World& world, int creature);

// Whether the text has lines, all of them inside the description file.
bool TextIsThere(DescriptionRef text, long descriptionRecords);

// Where the checks put what they find.
class Findings {
 public:
  explicit Findings(std::vector<Finding>& out) : out_(out) {}
  void Add(std::string subject, std::string problem) { out_.push_back({std::move(subject), std::move(problem)}); }

 private:
  std::vector<Finding>& out_;
};

// The rooms that the adventure's commands can move the player to.
std::vector<bool> RoomsCommandsLeadTo(const World& world);

void CheckPlaces(const World& world, long descriptionRecords, Findings& findings);
void CheckCommands(const World& world, long descriptionRecords, Findings& findings);

}  // namespace quelm::gamefile
