// Start-up as the player sees it: title screen, credits, introduction, instructions and the
// first room, compared as whole screen text.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::ScoreReport;

// Centres text in an 80-column line, halving with integer division so the odd column goes to the
// right. QUELM, five letters, gets (80 - 5) / 2 = 37 leading spaces, and an empty text gets 40.
std::string Centred(const std::string& text) { return std::string((80 - text.size()) / 2, ' ') + text + "\n"; }

// The credits screen as it is expected after the title: each line is centred, and the version is
// spliced in at compile time by joining the QUELM_VERSION string literal.
std::string Credits() {
  std::string credits;
  for (const char* line : {"QUELM", "the text adventure player, version " QUELM_VERSION,
                           "written by the QUELM developers", "QUELM is free to copy and to share.",
                           "It comes from the QUELM project,", "which has no postal address: everything you need",
                           "is in the README that comes with the program."}) {
    credits += Centred(line);
  }
  return credits;
}

const std::string kReadingData = Centred("Reading data, please wait (should take 10 to 15 seconds)");
// The pause line starts with a line end, so a pause always begins on a fresh line after the text
// before it.
const std::string kPauseLine = "\n                    -- Hit <RETURN> to continue --";

// A one-room game with no title, introduction or instructions; each test adds only the part it
// checks.
json Hall() {
  return json::parse(R"({
    "name": "HALL",
    "rooms": [{"key": "hall", "name": "Hall", "description": ["A plain hall."]}],
    "nouns": [{"name": "LAMP", "adjective": "BRASS", "shortDescription": "a brass lamp", "location": "hall"}]
  })");
}

TEST(StartUp, AGameWithoutTitleIntroOrInstructions) {
  PlayedGame game(Hall().dump());
  auto run = game.Play("look\n");
  EXPECT_EQ(run.exitCode, 0);
  // With nothing else to show, the credits and the reading line lead straight to the room. LOOK
  // repeats its description, and the final empty prompt comes from the end of input, just before
  // the score report.
  EXPECT_EQ(run.out, "\n\n" + Credits() + "\n" + kReadingData +
                         "\n\n"
                         "A plain hall.\n"
                         "  a brass lamp \n"
                         "\n"
                         "What Now? LOOK\n"
                         "\n"
                         "A plain hall.\n"
                         "  a brass lamp \n"
                         "\n"
                         "What Now? \n" +
                         ScoreReport(1, 1, 1, 0, 0));
}

TEST(StartUp, TitleLinesColourLinesAndTheLastLine) {
  // Plays a game with the given title and keeps the screen up to the credits, so only the title
  // screen is compared.
  auto titleScreen = [](const json& title) {
    json game = Hall();
    game["title"] = title;
    PlayedGame played(game.dump());
    std::string out = played.Play("").out;
    return out.substr(0, out.find(Credits()));
  };
  // A colour line shows as an empty line; the END OF FILE line and what follows are not shown.
  EXPECT_EQ(titleScreen({"The Lantern", "", "color yellow blue", "by nobody", "END OF FILE", "never shown"}),
            "\n" + Centred("The Lantern") + "\n\n" + Centred("by nobody") + "\n");
  // The last title line is never shown, so a title of one line leaves only the two line ends of
  // the title screen.
  EXPECT_EQ(titleScreen({"first", "second", "last line is never shown"}),
            "\n" + Centred("first") + Centred("second") + "\n");
  EXPECT_EQ(titleScreen({"only line"}), "\n\n");
  // The line of blanks becomes 40 spaces, (80 - 0) / 2. The final x is the last line, so it is not
  // shown.
  EXPECT_EQ(titleScreen({"   indented", "   ", "x"}), "\n" + Centred("indented") + std::string(40, ' ') + "\n\n")
      << "leading blanks go; a line of blanks is centred as an empty text";
}

TEST(StartUp, IntroductionThenItsPause) {
  json game = Hall();
  game["intro"] = {"Long ago,", "in a hall..."};
  PlayedGame played(game.dump());
  // The first empty line typed answers the pause after the introduction, and LOOK is the first
  // command.
  auto run = played.Play("\nlook\n");
  EXPECT_EQ(testing::AfterStartUp(run.out), "Long ago,\nin a hall...\n" + kPauseLine +
                                                "\n\n\n\nA plain hall.\n  a brass lamp \n\nWhat Now? LOOK\n\n"
                                                "A plain hall.\n  a brass lamp \n\nWhat Now? \n" +
                                                ScoreReport(1, 1, 1, 0, 0));
}

TEST(StartUp, InstructionsOnRequestPagedByTwentyTwoLines) {
  json game = Hall();
  // Fifty instruction lines, enough to fill three pages.
  for (int i = 1; i <= 50; ++i) game["instructions"].push_back("instruction " + std::to_string(i));
  PlayedGame played(game.dump());

  std::string shown;
  for (int i = 1; i <= 50; ++i) {
    shown += "instruction " + std::to_string(i) + "\n";
    if (i == 21 || i == 43) shown += kPauseLine + "\n\n";
  }
  const std::string question = "Would you like to read the instructions ? ";
  // An empty line, Y, YES and SURE are each taken as yes, and the answer is echoed upper-cased
  // after the question.
  for (const char* yes : {"\n", "y\n", "yes\n", "sure\n"}) {
    auto run = played.Play(std::string(yes) + "\n\n\n");
    const std::string expected = question + [&] {
      std::string typed = yes;
      for (char& c : typed) c = static_cast<char>(std::toupper(c));
      return typed;
    }() + shown + kPauseLine + "\n\n\n\nA plain hall.\n";
    EXPECT_EQ(testing::AfterStartUp(run.out).substr(0, expected.size()), expected) << yes;
  }
  for (const char* no : {"n\n", "no\n", "NOPE\n"}) {
    auto run = played.Play(no);
    std::string typed = no;
    for (char& c : typed) c = static_cast<char>(std::toupper(c));
    // The extra 16 characters are the two line ends, the 13 characters of "A plain hall." and its
    // closing line end: a no goes straight to the room.
    EXPECT_EQ(testing::AfterStartUp(run.out).substr(0, question.size() + typed.size() + 16),
              question + typed + "\n\nA plain hall.\n")
        << no;
  }
}

TEST(StartUp, InstructionsStopAtTheLineHoldingEndOfFile) {
  json game = Hall();
  game["instructions"] = {"Type words.", "-- END OF FILE --", "hidden"};
  PlayedGame played(game.dump());
  auto run = played.Play("y\n\n");
  // The line holding END OF FILE is itself shown, the lines after it are not, and a pause follows.
  const std::string expected = "Would you like to read the instructions ? Y\nType words.\n-- END OF FILE --\n" + kPauseLine +
                               "\n\n\n\nA plain hall.\n";
  EXPECT_EQ(testing::AfterStartUp(run.out).substr(0, expected.size()), expected);
}

TEST(StartUp, GameFilesAreFoundInAnyCase) {
  PlayedGame played(Hall().dump());
  const auto& dir = played.dir().path();
  // The game's two files are renamed to other letter cases, and every spelling of the game path
  // below still finds them.
  std::filesystem::rename(dir / "HALL.DA1", dir / "hall.da1");
  std::filesystem::rename(dir / "HALL.D$$", dir / "Hall.D$$");
  for (const char* name : {"/hall", "/HALL", "/Hall"}) {
    auto run = testing::RunQuelm({played.dir().str() + name}, "");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("A plain hall."), std::string::npos) << name;
  }
}

TEST(StartUp, EndOfInputAtTheInstructionsQuestionEndsWithTheReport) {
  json game = Hall();
  game["instructions"] = {"x"};
  PlayedGame played(game.dump());
  // Input ends at the instructions question, yet the run still exits with 0 and prints the score
  // report straight after the question.
  auto run = played.Play("");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(testing::AfterStartUp(run.out),
            "Would you like to read the instructions ? \n" + ScoreReport(0, 1, 0, 0, 0));
}

}  // namespace
}  // namespace quelm
