// The full-screen front end, driven through a real terminal: tmux runs the player in a pane of a
// chosen size, types keys into it and reads the screen back.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/played_game.h"
#include "support/run_program.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::QuelmBinary;
using testing::RunProgram;

bool HaveTmux() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

class Terminal {
 public:
  Terminal(const std::string& command, int columns, int rows) : session_("quelm-test-" + std::to_string(::getpid())) {
    Tmux({"new-session", "-d", "-s", session_, "-x", std::to_string(columns), "-y", std::to_string(rows),
          command + "; echo EXITED $?; sleep 60"});
  }
  ~Terminal() { Tmux({"kill-session", "-t", session_}); }

  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> arguments = {"send-keys", "-t", session_};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    Tmux(arguments);
  }
  void Resize(int columns, int rows) {
    Tmux({"resize-window", "-t", session_, "-x", std::to_string(columns), "-y", std::to_string(rows)});
  }
  std::string Screen() { return Tmux({"capture-pane", "-p", "-t", session_}); }
  // Waits until the screen shows the text; returns the screen then.
  std::string WaitFor(const std::string& text, int seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string screen;
    while (std::chrono::steady_clock::now() < deadline) {
      screen = Screen();
      if (screen.find(text) != std::string::npos) return screen;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "never saw \"" << text << "\" on the screen:\n" << screen;
    return screen;
  }

 private:
  std::string Tmux(const std::vector<std::string>& arguments) {
    return RunProgram("/usr/bin/env", [&] {
             std::vector<std::string> all = {"tmux"};
             all.insert(all.end(), arguments.begin(), arguments.end());
             return all;
           }(), "").out;
  }
  std::string session_;
};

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

TEST(Terminal, ATerminatingSignalGivesTheTerminalBack) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  PlayedGame game(GreatHall().dump());
  Terminal terminal("sh -c 'echo $$ > " + game.dir().str() + "/pid; exec " + QuelmBinary() + " " +
                        game.GamePath() + "'",
                    100, 30);
  terminal.WaitFor("What Now?");
  const std::string pid = game.dir().Read("pid");
  ASSERT_FALSE(pid.empty());
  std::system(("kill -TERM " + pid).c_str());
  const std::string screen = terminal.WaitFor("EXITED");
  EXPECT_EQ(screen.find("What Now?"), std::string::npos) << "the game's screen is gone:\n" << screen;
}

}  // namespace
}  // namespace quelm
