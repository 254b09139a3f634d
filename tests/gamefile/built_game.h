#pragma once
// Helpers for the game-file tool's tests: compile JSON in memory, build it into a directory and
// read it back with the player's loader.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gamefile/game_builder.h"
#include "support/temp_dir.h"
#include "support/test_game.h"
#include "world/loader.h"

namespace quelm::testing {

using nlohmann::json;
using nlohmann::ordered_json;

// The bytes of the compiled file with this extension (".DA1"); empty when the game has none.
inline std::string FileBytes(const gamefile::CompileResult& result, const std::string& extension) {
  for (const auto& file : result.files) {
    if (file.name == result.baseName + extension) return file.bytes;
  }
  return "";
}

inline bool HasFile(const gamefile::CompileResult& result, const std::string& extension) {
  for (const auto& file : result.files) {
    if (file.name == result.baseName + extension) return true;
  }
  return false;
}

inline gamefile::CompileResult Compile(const json& game) {
  auto result = gamefile::CompileGame(game);
  EXPECT_TRUE(result.ok()) << result.error;
  return result;
}

// A game built into a temporary directory and loaded as the player loads it.
struct LoadedGame {
  explicit LoadedGame(const json& game) {
    auto error = gamefile::BuildGame(game, dir.str());
    EXPECT_FALSE(error.has_value()) << *error;
    auto problem = ReadGameFiles(GameDirectory(TestDisk(), dir.str()), game.at("name").get<std::string>(), *world, descriptions);
    EXPECT_FALSE(problem.has_value()) << problem->file << ": " << problem->problem;
  }

  TempDir dir;
  std::unique_ptr<World> world = std::make_unique<World>();
  DescriptionFile descriptions;
};

}  // namespace quelm::testing
