// A scripted walk through the bundled demo game, from the title screen to the victory and the
// score report, compared whole with its transcript. The walk saves and restores, so it plays a
// copy of the game in a directory of its own. When the demo grows, play the script again on a
// copy, read the new transcript through, and keep it:
//   cp -r build/games/demo /tmp/demo
//   build/quelm --plain --seed 7 /tmp/demo/LANTERN < demo_walk.in > demo_walk.out

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quelm {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

TEST(DemoWalk, PlaysFromTheTitleToTheVictory) {
  const std::string dir = QUELM_SOURCE_DIR "/tests/driver/transcripts/";
  testing::TempDir copy;
  std::filesystem::copy(QUELM_DEMO_DIR, copy.path(), std::filesystem::copy_options::recursive);
  auto run = testing::RunProgram(testing::QuelmBinary(), {"--plain", "--seed", "7", copy.str() + "/LANTERN"},
                                 ReadFile(dir + "demo_walk.in"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadFile(dir + "demo_walk.out"));
}

}  // namespace
}  // namespace quelm
