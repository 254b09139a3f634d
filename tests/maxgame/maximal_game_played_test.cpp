// The maximal game of the benchmark: every table full, clean by the author's check, and its
// scripted session played to the end of its input without the game ending on the way.

#include <gtest/gtest.h>

#include "base/disk_file_system.h"
#include "gamefile/game_builder.h"
#include "gamefile/game_check.h"
#include "maxgame/maximal_game.h"
#include "support/played_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "world/loader.h"

namespace quelm {
namespace {

int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

TEST(MaximalGame, FillsEveryTableAndIsClean) {
  testing::TempDir dir;
  ASSERT_EQ(gamefile::BuildGame(maxgame::MaximalGame(), dir.str()), std::nullopt);
  DiskFileSystem disk;
  auto world = std::make_unique<World>();
  DescriptionFile descriptions;
  ASSERT_EQ(ReadGameFiles(GameDirectory(disk, dir.str()), maxgame::kBaseName, *world, descriptions), std::nullopt);
  EXPECT_EQ(world->state.lastRoom, kMaxLastRoom);
  EXPECT_EQ(world->state.lastNoun, kMaxLastNoun);
  EXPECT_EQ(world->state.lastCreature, kMaxLastCreature);
  EXPECT_EQ(world->state.commandCount, kMaxCommands);
  for (int m = 1; m <= kMessageCount; ++m) EXPECT_TRUE(world->messages[static_cast<std::size_t>(m)].Exists()) << m;
  EXPECT_EQ(gamefile::CheckWorld(*world, descriptions.RecordCount()), std::vector<gamefile::Finding>{});
}

TEST(MaximalGame, TheSessionWalksEveryRoomWithoutEnding) {
  testing::TempDir dir;
  ASSERT_EQ(gamefile::BuildGame(maxgame::MaximalGame(), dir.str()), std::nullopt);
  const std::vector<std::string> lines = maxgame::MaximalSession(5000);
  ASSERT_GE(lines.size(), 5000u);
  std::string input;
  for (const std::string& line : lines) input += line + "\n";

  auto run = testing::RunProgram(testing::QuelmBinary(),
                                 {"--plain", "--seed", "1", dir.str() + "/" + maxgame::kBaseName}, input, 120);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Every line but the introduction's pause was typed at the prompt, and the input ran out at
  // one more.
  EXPECT_EQ(Count(run.out, "\nWhat Now? "), static_cast<int>(lines.size()));
  EXPECT_NE(run.out.find("You have seen 298 locations (out of 298)"), std::string::npos);
  EXPECT_EQ(Count(run.out, "I don't understand"), 0);
}

}  // namespace
}  // namespace quelm
