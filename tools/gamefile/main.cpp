// quelm-gamefile: compiles a game written as JSON into the player's files, and writes a compiled
// game back out as JSON.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "gamefile/game_builder.h"

namespace {

constexpr const char* kUsage =
    "Usage: quelm-gamefile build GAME.json OUTDIR\n"
    "       quelm-gamefile dump GAME\n"
    "\n"
    "build  compiles the game described in GAME.json into OUTDIR, under the base name the JSON gives.\n"
    "dump   prints the compiled game GAME (a path to its base name, such as out/LANTERN) as JSON.\n";

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Fail(const std::string& message) {
  std::cerr << "quelm-gamefile: " << message << "\n";
  return kFailed;
}

int Build(const std::string& jsonPath, const std::string& outDir) {
  std::ifstream file(jsonPath, std::ios::binary);
  if (!file) return Fail(jsonPath + ": cannot be read");
  nlohmann::json game;
  try {
    game = nlohmann::json::parse(file);
  } catch (const nlohmann::json::parse_error& error) {
    return Fail(jsonPath + ": not valid JSON: " + error.what());
  }
  if (auto problem = quelm::gamefile::BuildGame(game, outDir)) return Fail(jsonPath + ": " + *problem);
  return 0;
}

int Dump(const std::string& gamePath) {
  const std::filesystem::path path(gamePath);
  const std::string directory = path.has_parent_path() ? path.parent_path().string() : ".";
  const auto dumped = quelm::gamefile::DumpGame(directory, path.filename().string());
  if (!dumped.ok()) return Fail(dumped.error);
  std::cout << quelm::gamefile::FormatJson(dumped.game);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
  std::cerr << kUsage;
  return kBadUsage;
}
