#pragma once
// A description file made for a test: record 0 is a filler, the given lines follow from record 1.

#include <string>
#include <vector>

#include "driver/game.h"
#include "support/temp_dir.h"

namespace quelm::testing {

// Writes NAME.D$$ into the directory and opens it as the game's description file.
void OpenDescriptions(Game& game, const TempDir& dir, const std::vector<std::string>& lines);

}  // namespace quelm::testing
