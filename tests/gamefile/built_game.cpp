/*
 * Helpers over a game compiled in memory: Compile builds it from JSON text, and FileBytes and
 * HasFile find one of its files by extension.
 */
#include "built_game.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gamefile/game_builder.h"

namespace quelm::testing {
namespace {

const gamefile::GameFile* FindFile(const gamefile::CompileResult& result, const std::string& extension) {
  for (const auto& file : result.files) {
    // A name matches only if it is exactly the base name followed by the extension.
    if (file.name == result.baseName + extension) return &file;
  }
  return nullptr;
}

}  // namespace

gamefile::CompileResult Compile(const std::string& json) {
  auto result = gamefile::CompileGame(nlohmann::json::parse(json));
  // A refused game fails the test without stopping it; the failed result is still returned.
  EXPECT_TRUE(result.ok()) << result.error;
  return result;
}

std::string FileBytes(const gamefile::CompileResult& result, const std::string& extension) {
  const gamefile::GameFile* file = FindFile(result, extension);
  // An absent file and an empty one both give ""; HasFile tells them apart.
  return file ? file->bytes : "";
}

bool HasFile(const gamefile::CompileResult& result, const std::string& extension) {
  return FindFile(result, extension) != nullptr;
}

}  // namespace quelm::testing
