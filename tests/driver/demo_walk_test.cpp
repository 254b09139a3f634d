// A scripted walk through the bundled demo game, from the title screen to the score report,
// compared whole with its transcript. When the demo grows, play the script again, read the new
// transcript through, and keep it:
//   build/quelm --plain --seed 7 build/games/demo/LANTERN < demo_walk.in > demo_walk.out

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_program.h"

namespace quelm {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

TEST(DemoWalk, PlaysFromTheTitleToTheScoreReport) {
  const std::string dir = QUELM_SOURCE_DIR "/tests/driver/transcripts/";
  auto run = testing::RunProgram(QUELM_BINARY, {"--plain", "--seed", "7", QUELM_DEMO_DIR "/LANTERN"},
                                 ReadFile(dir + "demo_walk.in"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadFile(dir + "demo_walk.out"));
}

}  // namespace
}  // namespace quelm
