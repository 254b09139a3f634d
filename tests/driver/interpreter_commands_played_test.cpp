// The interpreter's own lines, played: /UNDO across taking, scoring, meta-commands, a creature's
// patience, death and resurrection, and RESTORE; /HELP; an unknown command; and that such lines
// take no turn and are not repeated by G.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::Prompt;
using testing::ScoreReport;

// A meadow with a gold coin (5 points), a troll's den to the north and a deadly pit to the south.
// RING, the game's own verb, rings a bell once for 3 points.
json Bell() {
  return json::parse(R"({
    "name": "BELL", "lives": 2, "resurrectionRoom": "meadow",
    "verbSynonyms": {"DUMMY_VERB1": ["RING"]},
    "messages": {"1": ["The bell rings out."], "2": ["The bell has rung already."]},
    "rooms": [
      {"key": "meadow", "name": "Meadow", "description": ["A quiet meadow."], "points": 1,
       "exits": {"north": "den", "south": "pit"}},
      {"key": "den", "name": "Den", "description": ["A smelly den."], "exits": {"south": "meadow"}},
      {"key": "pit", "name": "Pit", "description": ["You fall into a pit."], "killsPlayer": true}
    ],
    "nouns": [
      {"name": "COIN", "adjective": "GOLD", "shortDescription": "a gold coin", "location": "meadow", "points": 5,
       "isMovable": true, "weight": 1, "size": 1}
    ],
    "creatures": [
      {"name": "TROLL", "shortDescription": "A troll glowers at you.", "location": "den", "isHostile": true,
       "turnsTolerated": 4, "attacksTolerated": 100}
    ],
    "commands": [
      {"verb": "DUMMY_VERB1", "tokens": [["FlagOn", 1], ["PrintMessage", 2], "DoneWithTurn"]},
      {"verb": "DUMMY_VERB1", "tokens": [["TurnFlagOn", 1], ["PlusScore", 3], ["PrintMessage", 1], "DoneWithTurn"]}
    ]
  })");
}

const std::string kBellMeadow = "A quiet meadow.\n  a gold coin \n";
const std::string kDen = "A smelly den.\n  A troll glowers at you.\n";
const std::string kBellStart = "\n\n" + kBellMeadow;
const std::string kAngrier = "Time passes...\n  The troll seems to be getting angrier!\n";
const std::string kNothingToTakeBack = "There is nothing to take back.\n";
const std::string kHelp =
    "Lines that start with \"/\" are for QUELM itself and take no turn:\n"
    "  /UNDO          take back the last line that played a turn\n"
    "  /RECORD NAME   keep every line you type in NAME.REC, in the game's directory\n"
    "  /REPLAY NAME   type the lines of NAME.REC, then hand back to the keyboard\n"
    "  /STOP          stop recording or replaying\n"
    "  /HELP          this list\n"
    "Keys: Alt+U undoes; Shift+PgUp and Shift+PgDn scroll back; Ctrl+P and Ctrl+N\n"
    "bring back earlier lines.\n";
const std::string kAskFirstTime =
    "\nOh dear, you seem to have gotten yourself killed.\n\nWould you like me to try to get you resurrected?.... ";

// What an undo shows: the line taken back, then the room as after a restore.
std::string TakenBack(const std::string& line, const std::string& room) {
  return "Taken back: " + line + "\n\n" + room;
}

std::string Score(int turns, int score) {
  return "You have seen 1 locations (out of 3), in " + std::to_string(turns) + " turns.\nYour score is " +
         std::to_string(score) + " out of a possible 6 points.\n(This game was saved 0 times and restored 0 times.)\n";
}

TEST(InterpreterCommands, UndoTakesBackScoringAndTheGamesOwnCommandsLineByLine) {
  // Two undos take back SCORE and RING: the bell rings again, for its points once.
  PlayedGame game(Bell().dump());
  EXPECT_EQ(game.PlayAfterStartUp("ring\nscore\n/undo\n/undo\nring\nscore\nget coin\n/undo\ni\n"),
            kBellStart + Prompt("RING") + "The bell rings out.\n" + Prompt("SCORE") + Score(2, 9) +  //
                Prompt("/UNDO") + TakenBack("SCORE", kBellMeadow) + Prompt("/UNDO") + TakenBack("RING", kBellMeadow) +
                Prompt("RING") + "The bell rings out.\n" + Prompt("SCORE") + Score(2, 9) +  //
                Prompt("GET COIN") + "You are now carrying the gold coin.\n" +                 //
                Prompt("/UNDO") + TakenBack("GET COIN", kBellMeadow) +                              //
                Prompt("I") + "You aren't carrying anything.\n" + testing::kLastPrompt + ScoreReport(1, 3, 3, 9, 6));
}

TEST(InterpreterCommands, UndoTakesBackACreaturesGrowingAnger) {
  // Taken back, the second WAIT leaves the troll one turn further from attacking.
  PlayedGame game(Bell().dump());
  EXPECT_EQ(game.PlayAfterStartUp("n\nwait\nwait\n/undo\nwait\n"),
            kBellStart + Prompt("N") + kDen + Prompt("WAIT") + kAngrier + Prompt("WAIT") + kAngrier + Prompt("/UNDO") +
                TakenBack("WAIT", kDen) + Prompt("WAIT") + kAngrier + testing::kLastPrompt +
                ScoreReport(2, 3, 3, 1, 6));
}

TEST(InterpreterCommands, AtTheResurrectionQuestionUndoTakesBackTheFatalLine) {
  // /HELP there asks the question again; /UNDO takes back the fall, and after a resurrection
  // it takes back the fatal line with the life it cost.
  PlayedGame game(Bell().dump());
  const std::string pit = "You fall into a pit.\n";
  const std::string poof =
      "\nI'll try...but don't blame me if something goes wr@#%&&\n\n                 ---- POOF----\n\n"
      "You are engulfed in a cloud of thick orange smoke, and\nyou emerge coughing and gasping, and find that\n"
      "you must start all over ...\n\nA quiet meadow.\n";
  EXPECT_EQ(game.PlayAfterStartUp("s\n/help\n/undo\ns\ny\n/undo\ns\ny\n"),
            kBellStart + Prompt("S") + pit + kAskFirstTime + "/HELP\n\n" + kHelp + "\n" +
                "Would you like me to try to get you resurrected?.... /UNDO\n\n" + TakenBack("S", kBellMeadow) +
                Prompt("S") + pit + kAskFirstTime + "Y\n" + poof +  //
                Prompt("/UNDO") + TakenBack("S", kBellMeadow) +         // the first life again
                Prompt("S") + pit + kAskFirstTime + "Y\n" + poof + testing::kLastPrompt +
                ScoreReport(2, 3, 1, 6, 6));
}

TEST(InterpreterCommands, InterpreterLinesTakeNoTurnAndAreNotRepeated) {
  PlayedGame game(Bell().dump());
  EXPECT_EQ(game.PlayAfterStartUp("/undo\n/frob it\nring\n/help\ng\n"),
            kBellStart + Prompt("/UNDO") + kNothingToTakeBack + Prompt("/FROB IT") +
                "QUELM has no command /FROB - /HELP lists them.\n" + Prompt("RING") + "The bell rings out.\n" +
                Prompt("/HELP") + kHelp + Prompt("G") + "The bell has rung already.\n" + testing::kLastPrompt +
                ScoreReport(1, 3, 2, 9, 6));
}

TEST(InterpreterCommands, RestoreLeavesNothingToTakeBack) {
  PlayedGame game(Bell().dump());
  const std::string screen = game.PlayAfterStartUp("get coin\nsave\nkeep\ndrop coin\nrestore\nkeep\n/undo\ni\n");
  EXPECT_NE(screen.find("Name saved under (1-8 characters, CR to abort): KEEP\n\nA quiet meadow.\n" +
                        Prompt("/UNDO") + kNothingToTakeBack + Prompt("I") +
                        "You are carrying the following:\n  gold coin\n"),
            std::string::npos)
      << screen;
}

}  // namespace
}  // namespace quelm

namespace quelm {
namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(InterpreterCommands, UndoGoesBackAHundredLines) {
  PlayedGame game(Bell().dump());
  std::string typed;
  for (int i = 0; i < 105; ++i) typed += "wait\n";
  for (int i = 0; i < 101; ++i) typed += "/undo\n";
  const std::string screen = game.PlayAfterStartUp(typed + "score\n");
  EXPECT_EQ(Count(screen, "Taken back: WAIT\n"), 100);
  EXPECT_EQ(Count(screen, kNothingToTakeBack), 1);
  EXPECT_NE(screen.find("in 6 turns."), std::string::npos);  // five waits kept, and the SCORE
}

}  // namespace
}  // namespace quelm
