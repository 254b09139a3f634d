// Dumping game files that the builder did not write that way: reported, never a crash.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "gamefile/game_builder.h"
#include "support/temp_dir.h"
#include "world/record_layout.h"

namespace quelm::testing {
namespace {

// Builds a small game with BuildGame into a temporary directory, damages one of its files on disk
// and expects DumpGame to report the damage in its error text. Each test damages one kind of file:
// the description file is cut short, one byte of a command record is overwritten, or a file is
// removed.
TEST(DumpErrors, TextBeyondTheEndOfTheDescriptionFile) {
  TempDir dir;
  ASSERT_EQ(gamefile::BuildGame(R"({"name": "T", "rooms": [{"name": "Hall", "description": ["One.", "Two."]}]})"_json,
                                dir.str()),
            std::nullopt);
  // Two records leave only records 0 and 1, but the room's two lines start at record 1 and need
  // records 1 and 2.
  std::filesystem::resize_file(dir.path() / "T.D$$", 2 * kDescriptionLineSize);
  auto dumped = gamefile::DumpGame(dir.str(), "T");
  EXPECT_EQ(dumped.error, dir.str() + "/T.D$$: a text of 2 lines at record 1 lies beyond the end of the file");
}

TEST(DumpErrors, RedirectionTargetWithoutItsCommand) {
  TempDir dir;
  ASSERT_EQ(gamefile::BuildGame(R"({"name": "R", "commands": [
    {"verb": "GET", "tokens": ["RedirectTo"], "redirect": {"verb": "DROP"}}]})"_json, dir.str()),
            std::nullopt);
  // Make the redirecting command's token list hold nothing.
  std::fstream file(dir.path() / "R.DA5", std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(71);
  file.put(0);
  file.close();
  auto dumped = gamefile::DumpGame(dir.str(), "R");
  EXPECT_EQ(dumped.error, "command 2 is a redirection target that no command redirects to");
}

TEST(DumpErrors, MissingFile) {
  TempDir dir;
  ASSERT_EQ(gamefile::BuildGame(R"({"name": "M", "creatures": [{"name": "cat"}]})"_json, dir.str()), std::nullopt);
  std::filesystem::remove(dir.path() / "M.DA4");
  // The base name is passed in lower case, yet the error names the upper-case M.DA4 the builder
  // wrote and the test removed.
  EXPECT_EQ(gamefile::DumpGame(dir.str(), "m").error, dir.str() + "/M.DA4: cannot be opened");
}

}  // namespace
}  // namespace quelm::testing
