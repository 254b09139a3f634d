// The full-screen front end, driven through a real terminal: tmux runs the player in a pane of a
// chosen size, types keys into it and reads the screen back.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/played_game.h"
#include "support/run_program.h"
#include "support/terminal.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::HaveTmux;
using testing::PlayedGame;
using testing::QuelmBinary;
using testing::Terminal;

json GreatHall() {
  return json::parse(R"({"name": "HALL",
    "rooms": [{"key": "hall", "name": "Great Hall", "description": ["A plain hall."],
               "exits": {"north": "yard"}},
              {"key": "yard", "name": "Yard", "description": ["A muddy yard."], "exits": {"south": "hall"}}],
    "nouns": [{"name": "LAMP", "shortDescription": "a brass lamp", "location": "hall"}]})");
}

TEST(Terminal, StatusRowTextWindowKeysResizeAndTheLastScreen) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  PlayedGame game(GreatHall().dump());
  Terminal terminal(QuelmBinary() + " " + game.GamePath(), 100, 30);
  std::string screen = terminal.WaitFor("What Now?");
  EXPECT_NE(screen.find(" Great Hall                                       SCORE: 0       MOVE: 0"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("A plain hall.\n  a brass lamp"), std::string::npos) << screen;

  terminal.Keys({"Up"});  // the arrow types NORTH
  screen = terminal.WaitFor("MOVE: 1");
  EXPECT_NE(screen.find("What Now? NORTH\n\nA muddy yard."), std::string::npos) << screen;
  EXPECT_NE(screen.find(" Yard "), std::string::npos) << screen;

  terminal.Keys({"F1", "lamp", "Enter"});  // F1 types GET and waits for the rest
  screen = terminal.WaitFor("MOVE: 2");
  EXPECT_NE(screen.find("What Now? GET LAMP\n\nWhat lamp?  There is no lamp here."), std::string::npos) << screen;

  terminal.Resize(40, 6);  // smaller than the layout: what fits, around the cursor
  terminal.Keys({"C-c", "s", "Enter"});  // Ctrl-C does not stop the game
  screen = terminal.WaitFor("a brass lamp");
  EXPECT_NE(screen.find(" Great Hall"), std::string::npos) << screen;
  terminal.Resize(100, 30);
  screen = terminal.WaitFor("MOVE: 3");
  EXPECT_NE(screen.find("What Now? NORTH\n\nA muddy yard."), std::string::npos) << "nothing was lost:\n" << screen;

  terminal.Keys({"quit", "Enter", "y", "Enter"});
  screen = terminal.WaitFor("EXITED 0");
  EXPECT_NE(screen.find("OK - quitting game.\nYou have seen 2 locations (out of 2), in 4 turns."), std::string::npos)
      << "the final report stays in the terminal:\n" << screen;
}

struct EndingSignal {
  const char* name;
  int exitStatus;  // as the shell reports a program that a signal ended
  bool savesTheGame;  // hang-up and terminate keep the game in AUTOSAVE.$AV first
};

class TerminalSignals : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(TerminalSignals, GiveTheTerminalBackThenEndAsTheSignalWould) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  PlayedGame game(GreatHall().dump());
  Terminal terminal("sh -c 'ulimit -c 0; echo $$ > " + game.dir().str() + "/pid; exec " + QuelmBinary() + " " +
                        game.GamePath() + "'",
                    100, 30);
  terminal.WaitFor("What Now?");
  const std::string pid = game.dir().Read("pid");
  ASSERT_FALSE(pid.empty());
  std::system(("kill -" + std::string(GetParam().name) + " " + pid).c_str());
  const std::string screen = terminal.WaitFor("EXITED " + std::to_string(GetParam().exitStatus) + " cooked");
  if (GetParam().savesTheGame) {
    EXPECT_NE(screen.find("quelm: the game was saved as " + game.dir().str() + "/AUTOSAVE.$AV"), std::string::npos)
        << screen;
    EXPECT_TRUE(std::filesystem::exists(game.dir().str() + "/AUTOSAVE.$AV"));
  } else {
    EXPECT_EQ(screen.find("What Now?"), std::string::npos) << "the game's screen is gone:\n" << screen;
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalSignals,
                         ::testing::Values(EndingSignal{"TERM", 143, true}, EndingSignal{"HUP", 129, true},
                                           EndingSignal{"QUIT", 131, false}, EndingSignal{"USR1", 138, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelm
