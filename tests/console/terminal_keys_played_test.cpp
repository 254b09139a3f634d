// The numeric keypad and unknown escape sequences, in real terminals of three types: keypad keys
// type what the key picture shows for them, and a sequence the terminal description does not
// know types nothing.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/played_game.h"
#include "support/terminal.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::HaveTmux;
using testing::PlayedGame;
using testing::QuelmBinary;
using testing::Terminal;

json KeysHall() {
  return json::parse(R"({"name": "HALL",
    "rooms": [{"key": "hall", "name": "Great Hall", "description": ["A plain hall."],
               "exits": {"north": "yard"}},
              {"key": "yard", "name": "Yard", "description": ["A muddy yard."], "exits": {"south": "hall"}}]})");
}

// The screen's line that starts with the text, whole.
std::string LineStarting(const std::string& screen, const std::string& start) {
  const std::size_t at = screen.find(start);
  if (at == std::string::npos) return "";
  return screen.substr(at, screen.find('\n', at) - at);
}

class Keypad : public ::testing::TestWithParam<const char*> {};

TEST_P(Keypad, TypesWhatTheKeyPictureShows) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  PlayedGame game(KeysHall().dump());
  Terminal terminal(QuelmBinary() + " " + game.GamePath(), 100, 30, GetParam());
  terminal.WaitFor("What Now?");

  terminal.Keys({"KP8"});
  std::string screen = terminal.WaitFor("A muddy yard.");
  EXPECT_EQ(LineStarting(screen, "What Now? N"), "What Now? NORTH") << screen;
  terminal.Keys({"KP2"});
  screen = terminal.WaitFor("What Now? SOUTH");
  terminal.Keys({"KP-"});
  screen = terminal.WaitFor("What Now? UP");
  terminal.Keys({"KP+"});
  screen = terminal.WaitFor("What Now? DOWN");
  // Keypad 5 types nothing; neither does a function key the description does not know (Esc [
  // 9 9 ~) or an unknown keypad sequence (Esc O X).
  terminal.Keys({"KP5"});
  terminal.Bytes({"1b", "5b", "39", "39", "7e"});
  terminal.Bytes({"1b", "4f", "58"});
  terminal.Keys({"l", "o", "o", "k", "KPEnter"});
  screen = terminal.WaitFor("What Now? LOOK");
  EXPECT_EQ(LineStarting(screen, "What Now? LOOK"), "What Now? LOOK") << screen;
  EXPECT_EQ(screen.find("SOUTHWEST"), std::string::npos) << screen;
  terminal.Keys({"KP7"});
  screen = terminal.WaitFor("What Now? NORTHWEST");
}

INSTANTIATE_TEST_SUITE_P(Terminals, Keypad, ::testing::Values("xterm-256color", "tmux-256color", "screen"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace quelm
