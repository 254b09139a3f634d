// The game's command line: accepted lines, and the three refusals with their exact texts.

#include <gtest/gtest.h>

#include "driver/command_line.h"
#include "driver/options.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quelm {
namespace {

using testing::RunQuelm;
using testing::TempDir;

// Holds one parser case: the words after the program's options, whether they should be accepted,
// and, for accepted lines only, the expected echo flag and game name.
struct LineCase {
  std::vector<std::string> words;
  bool valid;
  bool upperCaseEcho;
  std::string name;
};

class GameCommandLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(GameCommandLines, AreAcceptedOrRefused) {
  const LineCase& c = GetParam();
  // Only the game's own words are given here; options such as --plain are handled by
  // ParseProgramOptions.
  GameSelection selection = ParseGameCommandLine(c.words);
  EXPECT_EQ(selection.valid, c.valid);
  // For refused lines, only validity is compared. Their upperCaseEcho and name fields are not
  // checked.
  if (c.valid) {
    EXPECT_EQ(selection.upperCaseEcho, c.upperCaseEcho);
    EXPECT_EQ(selection.name, c.name);
  }
}

// The switches L and B may follow the name in any order, with or without a slash and in either
// case. L turns upper-case echo off, and B leaves it on. Spaces around the name are trimmed. A
// switch before the name, a help word, a stray word or a third switch is refused. A 26-letter name
// is cut to its first 22 letters.
INSTANTIATE_TEST_SUITE_P(
    Lines, GameCommandLines,
    ::testing::Values(LineCase{{"mirvale", "/b", "/l"}, true, false, "MIRVALE"},
                      LineCase{{"MIRVALE", "L"}, true, false, "MIRVALE"},
                      LineCase{{"MIRVALE", "/L", "B"}, true, false, "MIRVALE"},
                      LineCase{{"  mirvale  "}, true, true, "MIRVALE"},
                      LineCase{{"MIRVALE", "b"}, true, true, "MIRVALE"},
                      LineCase{{"/L", "MIRVALE"}, false, true, ""},
                      LineCase{{}, false, true, ""},
                      LineCase{{"HELP"}, false, true, ""},
                      LineCase{{"help"}, false, true, ""},
                      LineCase{{"?"}, false, true, ""},
                      LineCase{{"MIRVALE", "EXTRA"}, false, true, ""},
                      LineCase{{"MIRVALE", "L", "B", "X"}, false, true, ""},
                      LineCase{{"abcdefghijklmnopqrstuvwxyz"}, true, true, "ABCDEFGHIJKLMNOPQRSTUV"}));

// Only the last part of the path becomes the upper-cased game name, and the directory before it
// keeps its case and full length. Backslashes also split the path, and a name directly under the
// root keeps "/" as its directory.
TEST(GameCommandLine, DirectoryIsKeptAsTypedAndNotCut) {
  const std::string longPath = "some/rather/long/Directory/path/of/more/than/22/characters";
  GameSelection selection = ParseGameCommandLine({longPath + "/mirvale"});
  EXPECT_TRUE(selection.valid);
  EXPECT_EQ(selection.directory, longPath);
  EXPECT_EQ(selection.name, "MIRVALE");

  selection = ParseGameCommandLine({"games\\Adventures\\mirvale"});
  EXPECT_EQ(selection.directory, "games\\Adventures");
  EXPECT_EQ(selection.name, "MIRVALE");

  selection = ParseGameCommandLine({"/mirvale"});
  EXPECT_EQ(selection.directory, "/");
}

// Options must come before the game's words, which are passed on unchanged. The seed must be a
// number, and a missing value or an unknown option marks the whole line wrong.
TEST(ProgramOptions, StandBeforeTheGame) {
  ProgramOptions options = ParseProgramOptions({"--plain", "--seed", "42", "--printer", "out.prn", "GAME", "L"});
  EXPECT_TRUE(options.plain);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.printerPath, "out.prn");
  EXPECT_FALSE(options.wrong);
  EXPECT_EQ(options.game.words, (std::vector<std::string>{"GAME", "L"}));

  EXPECT_TRUE(ParseProgramOptions({"--seed", "x1", "GAME"}).wrong);
  EXPECT_TRUE(ParseProgramOptions({"--seed"}).wrong);
  EXPECT_TRUE(ParseProgramOptions({"--colour", "GAME"}).wrong);
}

// The exact usage text, including the blank lines before and after it.
const char* const kUsage =
    "\n"
    "Command format: QUELM filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n"
    "\n";

// Every refused line, including one with an unknown option, prints the same usage text and exits
// with status 0.
TEST(Refusals, WrongLinesGetTheUsageText) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {}, {"HELP"}, {"?"}, {"/L", "GAME"}, {"GAME", "EXTRA"}, {"--bogus", "GAME"}}) {
    auto run = RunQuelm(arguments, "");
    EXPECT_EQ(run.out, kUsage);
    EXPECT_EQ(run.exitCode, 0);
  }
}

// Only the directory part of the argument appears in the message.
TEST(Refusals, MissingDirectory) {
  auto run = RunQuelm({"no/such/dir/GAME"}, "");
  EXPECT_EQ(run.out, "Cannot find directory: no/such/dir\n");
  EXPECT_EQ(run.exitCode, 0);
}

// The data file exists but the description file does not, and the game treats this as an adventure
// that has not been compiled.
TEST(Refusals, UncompiledGame) {
  TempDir dir;
  dir.Write("GAME.DA1", "1\r\n");  // everything but the description file
  auto run = RunQuelm({dir.str() + "/game"}, "");
  EXPECT_EQ(run.out,
            "\n"
            "Final version data file not present on default drive.\n"
            "You need to compile your adventure, before playing it.\n"
            "(i.e., First \"BRASTEN GAME\")\n"
            "QUELM program terminated.\n");
  EXPECT_EQ(run.exitCode, 0);
}

// Only the start of the help text is checked. The version line must match the build-time
// QUELM_VERSION string exactly.
TEST(Refusals, HelpAndVersionOptions) {
  auto help = RunQuelm({"--help"}, "");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("Usage: quelm"), std::string::npos);
  auto version = RunQuelm({"--version"}, "");
  EXPECT_EQ(version.out, "quelm " QUELM_VERSION "\n");
}

}  // namespace
}  // namespace quelm
