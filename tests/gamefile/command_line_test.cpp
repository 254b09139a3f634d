// The quelm-gamefile program: its commands, exit codes and messages.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "gamefile/game_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quelm::testing {
namespace {

// Written to standard error with exit code 2 for wrong arguments, and to standard output with 0
// for --help.
const std::string kUsage =
    "Usage: quelm-gamefile build GAME.json OUTDIR\n"
    "       quelm-gamefile check GAME.json|GAME\n"
    "       quelm-gamefile dump GAME\n"
    "\n"
    "build  compiles the game described in GAME.json into OUTDIR, under the base name the JSON gives.\n"
    "check  lists the faults of a game, from its JSON or compiled; exits 1 when it finds any.\n"
    "dump   prints the compiled game GAME (a path to its base name, such as out/LANTERN) as JSON.\n";

// Runs the tool with empty standard input and collects its exit code and both outputs.
ProgramRun Tool(const std::vector<std::string>& arguments) { return RunProgram(QUELM_GAMEFILE_BINARY, arguments, ""); }

TEST(CommandLine, WrongArgumentsShowTheUsage) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {}, {"build"}, {"build", "a.json"}, {"dump"}, {"dump", "a", "b"}, {"check"}, {"check", "a", "b"}, {"compile", "a", "b"}}) {
    ProgramRun run = Tool(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, kUsage);
    EXPECT_EQ(run.out, "");
  }
}

TEST(CommandLine, HelpShowsTheUsage) {
  ProgramRun run = Tool({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kUsage);
}

TEST(CommandLine, BuildFailuresNameTheFileAndTheProblem) {
  TempDir dir;
  dir.Write("bad.json", R"({"name": "BAD", "rooms": [{"bad": 1}]})");
  dir.Write("broken.json", R"({"name": )");
  const std::string bad = dir.str() + "/bad.json";
  const std::string missing = dir.str() + "/missing.json";

  ProgramRun run = Tool({"build", bad, dir.str() + "/out"});
  EXPECT_EQ(run.exitCode, 1);
  // An unknown key is reported with its path in the JSON, and no output directory is created.
  EXPECT_EQ(run.err, "quelm-gamefile: " + bad + ": rooms[0]: unknown key \"bad\"\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out"));

  run = Tool({"build", missing, dir.str()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "quelm-gamefile: " + missing + ": cannot be read\n");

  run = Tool({"build", dir.str() + "/broken.json", dir.str()});
  EXPECT_EQ(run.exitCode, 1);
  // Only the start is checked; the JSON parser's own message follows it.
  EXPECT_EQ(run.err.rfind("quelm-gamefile: " + dir.str() + "/broken.json: not valid JSON: ", 0), 0u) << run.err;
}

TEST(CommandLine, BuildThenDump) {
  TempDir dir;
  dir.Write("game.json", R"({"name": "hall", "rooms": [{"name": "Hall"}], "commands": [{"tokens": ["DoneWithTurn"]}]})");
  // The output directory two levels down is created, and the name "hall" becomes the upper-case
  // base name HALL.
  ProgramRun run = Tool({"build", dir.str() + "/game.json", dir.str() + "/out/deeper"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  for (const char* name : {"HALL.DA1", "HALL.DA2", "HALL.DA3", "HALL.DA5", "HALL.D$$"}) {
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "out/deeper" / name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out/deeper/HALL.DA4"));

  // A lower-case base path still finds the upper-case files. The dump shows a room key and start
  // room that the JSON did not give.
  run = Tool({"dump", dir.str() + "/out/deeper/hall"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, R"({
  "name": "HALL",
  "start": "hall",
  "rooms": [
    {"key": "hall", "name": "Hall"}
  ],
  "commands": [
    {
      "tokens": ["DoneWithTurn"]
    }
  ]
}
)");
}

TEST(CommandLine, DumpOfAMissingGameFails) {
  TempDir dir;
  ProgramRun run = Tool({"dump", dir.str() + "/NOGAME"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "quelm-gamefile: " + dir.str() + "/NOGAME.DA1: cannot be opened\n");
  EXPECT_EQ(run.out, "");
}

// A rebuild into the same directory leaves no file of the earlier build behind.
TEST(CommandLine, RebuildRemovesFilesTheGameNoLongerHas) {
  TempDir dir;
  ASSERT_EQ(gamefile::BuildGame(R"({"name": "G", "title": ["T"], "creatures": [{"name": "cat"}]})"_json, dir.str()),
            std::nullopt);
  // A stray lower-case file is also removed by the rebuild.
  dir.Write("g.ins", "stale\r\n");
  ASSERT_EQ(gamefile::BuildGame(R"({"name": "G"})"_json, dir.str()), std::nullopt);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  // '$' sorts before 'A', so G.D$$ comes first; the first build's extra files are gone.
  EXPECT_EQ(names, (std::vector<std::string>{"G.D$$", "G.DA1", "G.DA2", "G.DA3"}));
}

}  // namespace
}  // namespace quelm::testing
