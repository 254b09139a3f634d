// The demo game as the build compiles it: it loads, and it can be won.

#include <gtest/gtest.h>

#include "base/disk_file_system.h"
#include "support/played_game.h"
#include "support/run_program.h"
#include "world/loader.h"

namespace quelm::testing {
namespace {

// Checks the demo game the build places in QUELM_DEMO_DIR in two ways. One test reads its files
// through the loader into a World and a DescriptionFile. The other runs the game program on it,
// feeds a walkthrough on standard input and compares the tail of what it prints. kDemo is the
// argument the program takes: the directory plus the base name LANTERN.
const std::string kDemo = std::string(QUELM_DEMO_DIR) + "/LANTERN";

TEST(DemoGame, LoadsWithEverythingItShows) {
  DiskFileSystem disk;
  World world;
  DescriptionFile descriptions;
  auto problem = ReadGameFiles(GameDirectory(disk, QUELM_DEMO_DIR), "LANTERN", world, descriptions);
  // The streamed message is only built when the assertion fails, so problem is dereferenced only
  // when it holds a value.
  ASSERT_FALSE(problem.has_value()) << problem->file << ": " << problem->problem;
  EXPECT_TRUE(world.state.commandsPresent);
  EXPECT_GE(world.state.lastCreature, 500);
  EXPECT_GE(world.state.introStart, 1);
  EXPECT_TRUE(GameDirectory(disk, QUELM_DEMO_DIR).FileExists("LANTERN.TTL"));
  EXPECT_TRUE(GameDirectory(disk, QUELM_DEMO_DIR).FileExists("LANTERN.INS"));
}

TEST(DemoGame, CanBeWonWithFullScore) {
  const std::string walkthrough =
      "\n"   // the introduction's pause
      "n\n"  // no instructions
      "n\nget lamp\nlight lamp\nopen box\nget key\nd\nunlock chest with key\nopen chest\nget lens\n"
      "u\ne\nu\nput lens in lantern\n";
  ProgramRun run = RunQuelm({kDemo}, walkthrough);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string ending =
      "You seat the lens in the great lantern's brass cradle. The old wick\n"
      "catches, the glass takes the flame, and a beam of gold swings out over\n"
      "the dark water. The light of Greyholm burns again.\n"
      "\n*** Congratulations. You have won the game. ***\n\n" +
      ScoreReport(5, 6, 13, 25, 25);
  // Checked first so that the substr offset below, the output size minus the ending size, cannot
  // underflow.
  ASSERT_GE(run.out.size(), ending.size()) << run.out;
  EXPECT_EQ(run.out.substr(run.out.size() - ending.size()), ending) << run.out;
}

}  // namespace
}  // namespace quelm::testing
