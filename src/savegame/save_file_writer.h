#pragma once
// The text of a save file: one value per line, each line ended by CR LF.

#include <string>
#include <string_view>

#include "world/world.h"

namespace quelm {

// identity: the game's datFileName (line 1); descriptionRecords: the size of its description
// file in records (line 2). The rest is the world's changeable state, as it stands.
std::string SaveFileText(const World& world, std::string_view identity, long descriptionRecords);

}  // namespace quelm
