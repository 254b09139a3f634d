// The game kept after every line, as the browser page keeps it: written after each line typed at
// the prompt, brought back at the next start in place of the opening (its room shown afresh, no
// restore counted), refused and removed when it is bad, and removed when the game ends. The
// native player, which names no kept file, writes nothing after a turn.

#include "driver/kept_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/disk_file_system.h"
#include "console/frontend/plain_console.h"
#include "driver/options.h"
#include "driver/play.h"
#include "support/played_game.h"

namespace quelm {
namespace {

using testing::PlayedGame;
using testing::Prompt;

// The Meadow, with a coin, leads north to a den, east to a winning garden and south to a pit
// that kills; no lives to spare, so a death ends the game.
std::string KeptMeadow() {
  return R"({
    "name": "MEADOW", "lives": 0,
    "rooms": [
      {"key": "meadow", "name": "Meadow", "description": ["A quiet meadow."],
       "exits": {"north": "den", "east": "garden", "south": "pit"}},
      {"key": "den", "name": "Den", "description": ["A smelly den."], "exits": {"south": "meadow"}},
      {"key": "garden", "name": "Garden", "description": ["A walled garden. You have made it!"], "winsGame": true},
      {"key": "pit", "name": "Pit", "description": ["You fall into a pit."], "killsPlayer": true}
    ],
    "nouns": [
      {"name": "COIN", "adjective": "GOLD", "shortDescription": "a gold coin", "location": "meadow", "points": 5,
       "isMovable": true, "weight": 1, "size": 1}
    ]
  })";
}

// One run in this process, as the browser's main runs the game (keeping it) or as the native one
// does: the typed lines in, the screen text after start-up's "Reading data" line out.
std::string PlayInProcess(const PlayedGame& game, const std::string& typed, bool keepsGame = true) {
  std::istringstream in(typed);
  std::ostringstream screen;
  PlainConsole console(in, screen, /*inputIsTerminal=*/false);
  DiskFileSystem files;
  Session session(console, files);
  session.game.randomEngine.seed(1);
  if (keepsGame) session.game.keptGameFile = kKeptGameFile;
  ProgramOptions options;
  options.game.words = {game.GamePath()};
  PlayToTheEnd(session, options);
  return testing::AfterStartUp(screen.str());
}

std::filesystem::path KeptFile(const PlayedGame& game) {
  return std::filesystem::path(game.dir().str()) / kKeptGameFile;
}

// The screen text from the first line typed after closing on.
std::string FromPrompt(const std::string& screen, const std::string& typed) {
  const std::size_t at = screen.find(Prompt(typed));
  return at == std::string::npos ? "(no prompt " + typed + ")\n" + screen : screen.substr(at);
}

struct ClosingCase {
  const char* name;
  std::string beforeClosing;       // the lines typed before the game is closed
  std::string room;                // the room it comes back in, as shown afresh
  std::string sameWithoutClosing;  // lines that leave the game as it was closed
};

class KeptGameComesBack : public ::testing::TestWithParam<ClosingCase> {};

// Opened again, the game shows its room and goes on exactly as if it had never been closed.
TEST_P(KeptGameComesBack, WhereItWasInPlaceOfTheOpening) {
  const ClosingCase& c = GetParam();
  PlayedGame game(KeptMeadow());
  PlayInProcess(game, c.beforeClosing);
  ASSERT_TRUE(std::filesystem::exists(KeptFile(game)));
  const std::string after = "inventory\nscore\n";
  const std::string reopened = PlayInProcess(game, after);
  EXPECT_EQ(reopened.substr(0, reopened.find(Prompt("INVENTORY"))), c.room);
  const std::string neverClosed = PlayInProcess(game, c.sameWithoutClosing + after, /*keepsGame=*/false);
  EXPECT_EQ(FromPrompt(reopened, "INVENTORY"), FromPrompt(neverClosed, "INVENTORY"));
}

INSTANTIATE_TEST_SUITE_P(
    KeptGame, KeptGameComesBack,
    ::testing::Values(ClosingCase{"after_turns", "get coin\nn\n", "A smelly den.\n", "get coin\nn\n"},
                      ClosingCase{"after_an_undo", "get coin\nn\n/undo\n", "A quiet meadow.\n", "get coin\n"},
                      ClosingCase{"after_a_restore", "save\nhere\nget coin\nn\nrestore\nhere\n",
                                  "A quiet meadow.\n  a gold coin \n", "save\nthere\nget coin\nn\nrestore\nthere\n"}),
    [](const auto& info) { return info.param.name; });

struct EndingCase {
  const char* name;
  std::string ending;
};

class KeptGameEnds : public ::testing::TestWithParam<EndingCase> {};

TEST_P(KeptGameEnds, LeavesNothingKept) {
  PlayedGame game(KeptMeadow());
  PlayInProcess(game, "get coin\n");
  ASSERT_TRUE(std::filesystem::exists(KeptFile(game)));
  const std::string screen = PlayInProcess(game, "wait\n" + GetParam().ending);
  EXPECT_EQ(screen.find(testing::kLastPrompt), std::string::npos) << "the game itself ended:\n" << screen;
  EXPECT_FALSE(std::filesystem::exists(KeptFile(game)));
}

INSTANTIATE_TEST_SUITE_P(KeptGame, KeptGameEnds,
                         ::testing::Values(EndingCase{"quit", "quit\ny\n"}, EndingCase{"victory", "e\n"},
                                           EndingCase{"death", "s\n"}),
                         [](const auto& info) { return info.param.name; });

struct BadKeptCase {
  const char* name;
  std::string content;
  std::string refusal;
};

class KeptGameRefused : public ::testing::TestWithParam<BadKeptCase> {};

// Refused as RESTORE refuses a bad save, removed, and the game begins afresh.
TEST_P(KeptGameRefused, IsRemovedAndANewGameBegins) {
  const BadKeptCase& c = GetParam();
  PlayedGame game(KeptMeadow());
  { std::ofstream(KeptFile(game), std::ios::binary) << c.content; }
  EXPECT_EQ(PlayInProcess(game, ""), "\n" + c.refusal +
                                         "\nThe game you left could not be brought back, so a new one begins.\n"
                                         "\n\nA quiet meadow.\n  a gold coin \n" +
                                         testing::kLastPrompt + testing::ScoreReport(1, 4, 0, 5, 5));
  EXPECT_FALSE(std::filesystem::exists(KeptFile(game)));
}

INSTANTIATE_TEST_SUITE_P(
    KeptGame, KeptGameRefused,
    ::testing::Values(BadKeptCase{"another_game", "OTHER.DAT\n1\n", "Saved from game \"OTHER.DAT\" - can't restore"},
                      BadKeptCase{"incomplete", "MEADOW.DAT\n", "Saved game is incomplete - can't restore"},
                      BadKeptCase{"empty", "", "Saved from game \"\" - can't restore"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quelm
