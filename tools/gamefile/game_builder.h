#pragma once
// The game-file tool as a library: a game written as JSON (see tools/gamefile/README.md) is
// compiled into the files the player reads, and a compiled game is written back out as JSON.
// Building what a dump gives yields the same bytes again.
//
// Tests build their fixture games with it:
//   auto error = quelm::gamefile::BuildGame(R"({"name": "HALL", "rooms": [{"name": "Hall"}]})"_json, dir);

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamefile/game_writer.h"

namespace quelm::gamefile {

struct CompileResult {
  std::string baseName;
  std::vector<GameFile> files;  // every file of the game, in memory
  std::string error;            // where in the JSON and what is wrong; empty on success
  bool ok() const { return error.empty(); }
};

// Compiles without touching the disk.
CompileResult CompileGame(const nlohmann::json& game);

// Compiles and writes the files into outDir (made if missing). Returns the problem, or nothing on
// success. Nothing is written when the JSON has a problem.
std::optional<std::string> BuildGame(const nlohmann::json& game, const std::string& outDir);
std::optional<std::string> BuildGame(const nlohmann::ordered_json& game, const std::string& outDir);

struct DumpResult {
  nlohmann::ordered_json game;  // fields in a readable order
  std::string error;            // empty on success
  bool ok() const { return error.empty(); }
};

// Reads the compiled game baseName in directory with the player's own loader and writes it as
// JSON: every entry with a key, references by key, and only the values that differ from the
// defaults (or, for counts, from what the locations give).
DumpResult DumpGame(const std::string& directory, const std::string& baseName);

// JSON text for people: objects one key a line, short lists of plain values on one line.
std::string FormatJson(const nlohmann::ordered_json& value);

}  // namespace quelm::gamefile
