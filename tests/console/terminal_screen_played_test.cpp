// The full screen as the terminal shows it: colours read back with their attributes, the cursor
// styles the program sends, and terminals that cannot draw the screen at all.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

#include "support/played_game.h"
#include "support/terminal.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::AttributesOf;
using testing::CellAttributes;
using testing::HaveTmux;
using testing::PlayedGame;
using testing::QuelmBinary;
using testing::Terminal;

// One room with no exits and a lamp, enough to show the status, text and input parts.
json ScreenHall() {
  return json::parse(R"({"name": "HALL",
    "rooms": [{"key": "hall", "name": "Great Hall", "description": ["A plain hall."]}],
    "nouns": [{"name": "LAMP", "shortDescription": "a brass lamp", "location": "hall"}]})");
}

// The terminal's eight colour numbers, as CellAttributes reports them.
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6, kWhite = 7;

struct ColorsCase {
  const char* name;
  std::string command;
  CellAttributes status, text, input;  // foreground, background and bold of each
};

class ColorsAfterAClear : public ::testing::TestWithParam<ColorsCase> {};

// After the colours command the room is drawn again; lamp is typed without Enter so it still shows
// in the input colours when the screen is read with its attributes.
TEST_P(ColorsAfterAClear, EachPartKeepsItsOwnColours) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const ColorsCase& c = GetParam();
  PlayedGame game(ScreenHall().dump());
  Terminal terminal(QuelmBinary() + " " + game.GamePath(), 100, 30, "xterm-256color");
  terminal.WaitFor("What Now?");
  terminal.Keys({c.command, "Enter"});
  terminal.WaitFor("A plain hall.");
  terminal.Keys({"lamp"});
  terminal.WaitFor("What Now? LAMP");
  const std::string screen = terminal.ScreenWithAttributes();
  // ASSERT_TRUE inside the lambda returns only from the lambda, so a missing text skips that
  // part's checks while the other parts are still checked.
  const auto expect = [&](const char* part, const std::string& text, const CellAttributes& wanted) {
    const CellAttributes shown = AttributesOf(screen, text);
    ASSERT_TRUE(shown.found) << part;
    EXPECT_EQ(shown.foreground, wanted.foreground) << part << " foreground";
    EXPECT_EQ(shown.background, wanted.background) << part << " background";
    EXPECT_EQ(shown.bold, wanted.bold) << part << " bold";
  };
  expect("status", "Great Hall", c.status);
  expect("text", "A plain hall.", c.text);
  expect("input", "LAMP", c.input);
}

// The first case leaves the status row red on light grey; the five-colour command changes it as
// well, to green on magenta, and gives both text and input a blue background.
INSTANTIATE_TEST_SUITE_P(
    Colors, ColorsAfterAClear,
    ::testing::Values(
        // White text, blue input: the status row stays red on light grey.
        ColorsCase{"white_blue", "colors white blue", {true, false, kRed, kWhite}, {true, true, kWhite, kBlack},
                   {true, false, kBlue, kBlack}},
        ColorsCase{"five_colours", "colors yellow white lightblue green magenta", {true, false, kGreen, kMagenta},
                   {true, true, kYellow, kBlue}, {true, true, kWhite, kBlue}}),
    [](const auto& info) { return info.param.name; });

// The test waits while the credits show, then checks the title in bold yellow and the credits in
// cyan without bold.
TEST(ColorsAfterAClear, TheCreditsAfterATitleAreInTheTextColours) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  json titled = ScreenHall();
  titled["title"] = {"A TITLED GAME", "by somebody", "END OF FILE"};
  PlayedGame game(titled.dump());
  Terminal terminal(QuelmBinary() + " " + game.GamePath(), 100, 30, "xterm-256color");
  terminal.WaitFor("the text adventure player");  // the credits stay five seconds
  const std::string screen = terminal.ScreenWithAttributes();
  const CellAttributes title = AttributesOf(screen, "A TITLED GAME");
  EXPECT_TRUE(title.found && title.bold && title.foreground == kYellow) << "the title in the input colours";
  const CellAttributes credits = AttributesOf(screen, "the text adventure player");
  ASSERT_TRUE(credits.found);
  EXPECT_EQ(credits.foreground, kCyan);
  EXPECT_FALSE(credits.bold) << "cyan, not light cyan";
}

// The shell waits for a line before starting the player, so recording begins before the program
// writes anything; Enter then lets it start.
TEST(CursorStyles, BlockWhileTypingAndTheUsersCursorGivenBack) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  PlayedGame game(ScreenHall().dump());
  const std::string output = game.dir().str() + "/terminal-output";
  Terminal terminal("sh -c 'read go; exec " + QuelmBinary() + " " + game.GamePath() + "'", 100, 30,
                    "xterm-256color");
  terminal.RecordOutput(output);
  terminal.Keys({"Enter"});
  terminal.WaitFor("What Now?");
  terminal.Keys({"quit", "Enter", "y", "Enter"});
  terminal.WaitFor("EXITED 0 cooked");
  const std::string written = game.dir().Read("terminal-output");
  EXPECT_NE(written.find("\x1b[1 q"), std::string::npos) << "a blinking block while the player types";
  EXPECT_EQ(written.find("\x1b[?12;25h"), std::string::npos) << "the very visible cursor is no shape";
  std::string lastStyle;
  std::size_t lastStyleAt = 0;
  // The regex matches any single-digit cursor-style sequence, and the loop keeps the last one and
  // its position.
  const std::regex style("\x1b\\[[0-9] q");
  for (auto match = std::sregex_iterator(written.begin(), written.end(), style); match != std::sregex_iterator();
       ++match) {
    lastStyle = match->str();
    lastStyleAt = static_cast<std::size_t>(match->position());
  }
  EXPECT_EQ(lastStyle, "\x1b[0 q") << "the terminal's own cursor at the end";
  // The search starts at the last style, so only a blink setting written after the restore fails
  // the test.
  EXPECT_EQ(written.find("\x1b[?12l", lastStyleAt), std::string::npos) << "its blinking left as it was";
}

// TERM names a terminal that cannot address the cursor or clear the screen, or none known: the
// plain front end plays, its input echoed by the terminal.
class TerminalsWithoutAScreen : public ::testing::TestWithParam<const char*> {};

// The screen shows look in lower case as typed, which is the terminal's echo rather than the
// editor's; the game then quits with status 0.
TEST_P(TerminalsWithoutAScreen, GetThePlainFrontEnd) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  PlayedGame game(ScreenHall().dump());
  Terminal terminal(QuelmBinary() + " " + game.GamePath(), 100, 40, GetParam());
  terminal.WaitFor("What Now?", 30);
  terminal.Keys({"look", "Enter"});
  terminal.WaitFor("What Now? look\n\nA plain hall.\n  a brass lamp\n\nWhat Now?");
  terminal.Keys({"quit", "Enter", "y", "Enter"});
  const std::string screen = terminal.WaitFor("EXITED", 30);
  EXPECT_NE(screen.find("You have seen 1 locations (out of 1), in 2 turns."), std::string::npos) << screen;
  EXPECT_NE(screen.find("EXITED 0 cooked"), std::string::npos) << screen;
}

// The first is a terminal type without cursor addressing; the second is a name that no terminal
// description exists for.
INSTANTIATE_TEST_SUITE_P(Terminals, TerminalsWithoutAScreen, ::testing::Values("dumb", "quelm-no-such-terminal"),
                         [](const auto& info) { return testing::TermTestName(info.param); });

}  // namespace
}  // namespace quelm
