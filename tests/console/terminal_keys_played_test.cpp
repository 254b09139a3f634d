// Keys in real terminals. The numeric keypad and unknown escape sequences, in terminals of three
// types: keypad keys type what the key picture shows for them, and a sequence the terminal
// description does not know types nothing. And the keys beyond the original: Shift+PgUp and
// Shift+PgDn page back through the text that scrolled away, with the status row saying so, and
// any other key returns to the live window and is then typed as usual; Ctrl+P brings back
// earlier lines; Alt+U undoes.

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
                         [](const auto& info) { return testing::TermTestName(info.param); });

std::string FirstLine(const std::string& screen) { return screen.substr(0, screen.find('\n')); }

TEST(TerminalComforts, ScrollbackHistoryAndTheUndoKey) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  PlayedGame game(KeysHall().dump());
  Terminal terminal(QuelmBinary() + " " + game.GamePath(), 80, 25, "xterm-256color");
  terminal.WaitFor("What Now?");
  // Twelve lines, WAITA to WAITL, push the first ones out of the 24-row window.
  for (char c = 'a'; c <= 'l'; ++c) terminal.Keys({"w", "a", "i", "t", std::string(1, c), "Enter"});
  std::string screen = terminal.WaitFor("I don't understand WAITL");
  EXPECT_EQ(screen.find("I don't understand WAITA as a verb."), std::string::npos) << screen;

  terminal.Keys({"S-PPage"});
  screen = terminal.WaitFor("Scrolled back 23 lines");
  EXPECT_NE(screen.find("I don't understand WAITA as a verb."), std::string::npos) << screen;
  EXPECT_EQ(FirstLine(screen).find(" Scrolled back 23 lines"), 0u) << screen;
  terminal.Keys({"S-NPage"});
  screen = terminal.WaitFor("MOVE:");
  EXPECT_EQ(screen.find("Scrolled back"), std::string::npos) << screen;

  // Back up, then a letter: the live window again, the letter typed at the prompt.
  terminal.Keys({"S-PPage", "n"});
  screen = terminal.WaitFor("What Now? N");
  EXPECT_EQ(screen.find("Scrolled back"), std::string::npos) << screen;
  terminal.Keys({"Enter"});
  screen = terminal.WaitFor("A muddy yard.");

  // Ctrl+P twice: the line before the last, ready to edit; Alt+U takes back the move north.
  terminal.Keys({"C-p", "C-p"});
  screen = terminal.WaitFor("What Now? WAITL");
  terminal.Keys({"BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "l", "o", "o", "k", "Enter"});
  screen = terminal.WaitFor("A muddy yard.\n\nWhat Now?");
  terminal.Keys({"M-u"});
  screen = terminal.WaitFor("Taken back: LOOK");
  terminal.Keys({"M-u"});
  screen = terminal.WaitFor("Taken back: N");
  EXPECT_NE(screen.find("A plain hall."), std::string::npos) << screen;
}

}  // namespace
}  // namespace quelm
