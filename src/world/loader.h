#pragma once
// Reading a compiled game: the index file, the room, noun, creature and command files, and the
// description file, which is kept for the whole run.

#include <optional>
#include <string>
#include <string_view>

#include "world/description_file.h"
#include "world/game_directory.h"
#include "world/world.h"

namespace quelm {

// What is wrong with a game file: the file's name and the problem.
struct LoadError {
  std::string file;
  std::string problem;
};

// Reads every game file of baseName from the directory into world (items 1 to 21 of the index
// file, then the records) and opens the description file. The counts of the index file are
// checked against the capacities and the record files; nothing read is trusted beyond that.
std::optional<LoadError> ReadGameFiles(const GameDirectory& directory, std::string_view baseName, World& world,
                                       DescriptionFile& descriptions);

}  // namespace quelm
