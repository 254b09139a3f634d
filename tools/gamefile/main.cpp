// quelm-gamefile: compiles a game written as JSON into the player's files, checks a game for an
// author's faults, and writes a compiled game back out as JSON.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamefile/game_builder.h"
#include "gamefile/game_check.h"

namespace {

constexpr const char* kUsage =
    "Usage: quelm-gamefile build GAME.json OUTDIR\n"
    "       quelm-gamefile check GAME.json|GAME\n"
    "       quelm-gamefile dump GAME\n"
    "\n"
    "build  compiles the game described in GAME.json into OUTDIR, under the base name the JSON gives.\n"
    "check  lists the faults of a game, from its JSON or compiled; exits 1 when it finds any.\n"
    "dump   prints the compiled game GAME (a path to its base name, such as out/LANTERN) as JSON.\n";

// Exit 1 when a command fails or check finds faults; exit 2 when the arguments match no command.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Fail(const std::string& message) {
  std::cerr << "quelm-gamefile: " << message << "\n";
  return kFailed;
}

// The JSON of a game file, or the problem reading it.
std::optional<nlohmann::json> ReadJson(const std::string& jsonPath, std::string& problem) {
  std::ifstream file(jsonPath, std::ios::binary);
  if (!file) {
    problem = jsonPath + ": cannot be read";
    return std::nullopt;
  }
  try {
    // A parse error becomes the problem text, carrying the parser's own message.
    return nlohmann::json::parse(file);
  } catch (const nlohmann::json::parse_error& error) {
    problem = jsonPath + ": not valid JSON: " + error.what();
    return std::nullopt;
  }
}

int Build(const std::string& jsonPath, const std::string& outDir) {
  std::string problem;
  const auto game = ReadJson(jsonPath, problem);
  if (!game) return Fail(problem);
  // BuildGame returns a problem or nothing; a problem is prefixed with the JSON path.
  if (auto error = quelm::gamefile::BuildGame(*game, outDir)) return Fail(jsonPath + ": " + *error);
  return 0;
}

// The directory and base name of a compiled game's path: out/LANTERN.
std::pair<std::string, std::string> SplitGamePath(const std::string& gamePath) {
  const std::filesystem::path path(gamePath);
  // A bare name has no parent: "LANTERN" gives (".", "LANTERN") and "out/LANTERN" gives ("out",
  // "LANTERN").
  return {path.has_parent_path() ? path.parent_path().string() : ".", path.filename().string()};
}

int Check(const std::string& gamePath) {
  quelm::gamefile::CheckResult result;
  // Only the .json suffix selects the JSON checker; any other path is taken as the base name of a
  // compiled game.
  if (gamePath.ends_with(".json")) {
    std::string problem;
    const auto game = ReadJson(gamePath, problem);
    if (!game) return Fail(problem);
    result = quelm::gamefile::CheckGameJson(*game);
  } else {
    const auto [directory, baseName] = SplitGamePath(gamePath);
    result = quelm::gamefile::CheckCompiledGame(directory, baseName);
  }
  // A failed result means the game could not be checked at all, which is kept apart from findings.
  if (!result.ok()) return Fail(gamePath + ": " + result.error);
  for (const auto& finding : result.findings) std::cout << quelm::gamefile::FormatFinding(finding) << "\n";
  // Findings go to standard output, and having any of them alone sets exit 1.
  return result.findings.empty() ? 0 : kFailed;
}

int Dump(const std::string& gamePath) {
  const auto [directory, baseName] = SplitGamePath(gamePath);
  const auto dumped = quelm::gamefile::DumpGame(directory, baseName);
  if (!dumped.ok()) return Fail(dumped.error);
  std::cout << quelm::gamefile::FormatJson(dumped.game);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is recognised only as the sole argument. It goes to standard output with exit 0, while
  // bad use prints the same text to standard error.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  // Each command needs its exact count of arguments; extra ones fall through to the usage message.
  if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
  if (args.size() == 2 && args[0] == "check") return Check(args[1]);
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
  std::cerr << kUsage;
  return kBadUsage;
}
