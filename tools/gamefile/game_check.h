#pragma once
// The author's check of a game: faults that the player would meet only in play, or never notice
// at all. Each finding names the room, noun, creature or command it concerns.
//
//   quelm-gamefile check GAME.json   # or a compiled game: out/LANTERN

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/world.h"

namespace quelm::gamefile {

struct Finding {
  std::string subject;  // room 3 "Cellar", noun 301 LAMP, creature 500 BILL, command 7 GET LAMP ANY, game
  std::string problem;
  bool operator==(const Finding&) const = default;
};

struct CheckResult {
  std::vector<Finding> findings;
  std::string error;  // the game could not be read or compiled at all; empty otherwise
  bool ok() const { return error.empty(); }
};

// Checks a loaded world whose description file holds descriptionRecords records.
std::vector<Finding> CheckWorld(const World& world, long descriptionRecords);

// Reads the compiled game baseName in directory with the player's loader, and checks it.
CheckResult CheckCompiledGame(const std::string& directory, const std::string& baseName);
// Compiles the game in a scratch directory, and checks what the player would load.
CheckResult CheckGameJson(const nlohmann::json& game);

// "SUBJECT: PROBLEM", one line without its end.
std::string FormatFinding(const Finding& finding);

}  // namespace quelm::gamefile
