// Save files damaged at random: every one is refused or read, and the game shown afterwards,
// without a crash, a hang or a step outside a table.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/file_system.h"
#include "savegame/save_fixture.h"
#include "savegame/save_game.h"

namespace quelm::testing {
namespace {

// The files in memory, except that once content is planted every file read has it.
class PlantedFile : public MemoryFileSystem {
 public:
  std::optional<std::string> content;
  std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override {
    if (!content) return MemoryFileSystem::ReadFile(path, maxBytes);
    return content->substr(0, maxBytes);
  }
};

// A 16-bit number, often one at the edge of a range of object numbers.
std::string RandomNumber(std::mt19937& random) {
  static const std::vector<std::string> kNumbers = {"0",   "-1",  "1",   "2",    "299",  "300",   "499",
                                                    "500", "699", "700", "1000", "1001", "3000",  "32767",
                                                    "-32768"};
  if (random() % 3 == 0) return std::to_string(static_cast<int>(random() % 65536) - 32768);
  return kNumbers[random() % kNumbers.size()];
}

// Anything at all: words, control characters, very long lines, random bytes.
std::string RandomLine(std::mt19937& random) {
  static const std::vector<std::string> kLines = {
      "", "TRUE", "has", "open", "none", "\r", "\x1a", std::string(200, '9'), std::string(5000, 'x')};
  if (random() % 2 == 0) return kLines[random() % kLines.size()];
  std::string bytes(random() % 40, '\0');
  for (char& c : bytes) c = static_cast<char>(random() % 256);
  return bytes;
}

TEST(HostileSaveFile, DamagedFilesNeverBreakTheGame) {
  constexpr int kRounds = 300;
  std::string input;
  for (int i = 0; i < kRounds + 1; ++i) input += "good\n";
  PlantedFile files;
  files.AddDirectory("/game");
  SaveFixture f(TestGameSetup{.input = input, .files = &files});
  f.world().Room(2).lightRequirement = 1;    // any light: every noun is looked at
  f.world().Room(4).lightRequirement = 300;  // the lamp: its holders are followed
  SaveGame(f.game());
  const std::string good = f.Read("GOOD.$AV");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < good.size();) {
    const std::size_t end = good.find("\r\n", at);
    lines.push_back(good.substr(at, end - at));
    at = end + 2;
  }

  std::mt19937 random(20240611);
  int restored = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::string> damaged = lines;
    const int edits = 1 + static_cast<int>(random() % 40);
    const bool numbersOnly = random() % 2 == 0;
    for (int e = 0; e < edits; ++e) {
      damaged[2 + random() % (damaged.size() - 2)] = numbersOnly ? RandomNumber(random) : RandomLine(random);
    }
    if (random() % 10 == 0) damaged.resize(random() % damaged.size());
    files.content = "";
    for (const std::string& line : damaged) *files.content += line + (random() % 2 ? "\r\n" : "\n");
    RestoreGame(f.game());
    if (f.TakeOutput().find("can't restore") == std::string::npos) ++restored;
  }
  // Both roads were taken often: refused files and odd ones read in.
  EXPECT_GT(restored, kRounds / 10);
  EXPECT_LT(restored, kRounds * 9 / 10);
}

}  // namespace
}  // namespace quelm::testing
