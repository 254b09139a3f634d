// How games end, played: a creature that warns and attacks, resurrection taken, refused and
// used up, rooms that win, end or kill, QUIT declined and confirmed, Ctrl-C, and the final report.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/played_game.h"

namespace quelm {
namespace {

using nlohmann::json;
using testing::PlayedGame;
using testing::Prompt;
using testing::ScoreReport;

// The Meadow (1 point) leads north to a troll's den, east to a winning garden, west to a cliff
// that ends the game and south to a pit that kills.
json Fate() {
  // Two lives, and a resurrection that returns the player to the meadow. The possible score of 3
  // in the reports is the meadow's 1 point plus the troll's 2. The troll is hostile and tolerates
  // four turns.
  return json::parse(R"({
    "name": "FATE", "lives": 2, "resurrectionRoom": "meadow",
    "rooms": [
      {"key": "meadow", "name": "Meadow", "description": ["A quiet meadow."], "points": 1,
       "exits": {"north": "den", "east": "garden", "west": "cliff", "south": "pit"}},
      {"key": "den", "name": "Den", "description": ["A smelly den."], "exits": {"south": "meadow"}},
      {"key": "garden", "name": "Garden", "description": ["A walled garden. You have made it!"], "winsGame": true},
      {"key": "cliff", "name": "Cliff", "description": ["The path ends at a cliff."], "endsGame": true},
      {"key": "pit", "name": "Pit", "description": ["You fall into a pit."], "killsPlayer": true,
       "exits": {"north": "meadow"}}
    ],
    "creatures": [
      {"name": "TROLL", "shortDescription": "A troll glowers at you.", "location": "den", "isHostile": true,
       "turnsTolerated": 4, "attacksTolerated": 100, "points": 2}
    ]
  })");
}

// These building blocks are joined into whole-screen expectations. The first resurrection question
// has its own text, and a second death asks with different words.
const std::string kMeadow = "A quiet meadow.\n";
const std::string kMeadowStart = "\n\n" + kMeadow;
const std::string kPit = "You fall into a pit.\n";
const std::string kDead = "\n*** You are dead. ***\n\n";
const std::string kPoof =
    "\nI'll try...but don't blame me if something goes wr@#%&&\n\n                 ---- POOF----\n\n"
    "You are engulfed in a cloud of thick orange smoke, and\nyou emerge coughing and gasping, and find that\n"
    "you must start all over ...\n\n" +
    kMeadow;
const std::string kFirstDeath =
    "\nOh dear, you seem to have gotten yourself killed.\n\nWould you like me to try to get you resurrected?.... ";

// The troll warns after the first two WAITs and attacks on the third. After the second
// resurrection, the pit kills for good. The report shows 3 rooms seen and 6 turns: N, three WAITs
// and two S moves, with the N after "S AND" never played.
TEST(Endings, ACreatureWarnsTwiceThenAttacksAndThePlayerComesBackTwice) {
  PlayedGame game(Fate().dump());
  const std::string angrier = "  The troll seems to be getting angrier!\n";
  EXPECT_EQ(game.PlayAfterStartUp("n\nwait\nwait\nwait\nyes\ns and n\ny\ns\n"),
            kMeadowStart + Prompt("N") + "A smelly den.\n  A troll glowers at you.\n" +  //
                Prompt("WAIT") + "Time passes...\n" + angrier +                    //
                Prompt("WAIT") + "Time passes...\n" + angrier +                    //
                Prompt("WAIT") + "Time passes...\n"
                "\nThe troll seems to calm down for a moment,\nbut suddenly attacks.\n"
                "Its mouth opens to reveal\nteeth grotesquely out of proportion to the rest\n"
                "of its body, a fact you notice as those same\nteeth tear your flesh into tiny pieces.\n" +
                kFirstDeath + "YES\n" + kPoof +  //
                Prompt("S AND N") + kPit +      // the rest of the line is dropped after a death
                "\nOh you clumsy oaf, you've gone and done it again!\n"
                "I don't know how long I can keep patching you up....\n"
                "Would you like me to try to get you resurrected again?.... Y\n" +
                kPoof + Prompt("S") + kPit +
                "\nI'm all out of orange smoke, and you've used all of\n"
                "your available lives. Better luck next time!\n" +
                kDead + ScoreReport(3, 5, 6, 1, 3));
}

// Both an empty answer and any answer that is not yes refuse the resurrection, and the answer is
// echoed in upper case. Each PlayAfterStartUp starts a fresh game, so the same opening can be
// reused.
TEST(Endings, RefusingResurrectionEndsTheGame) {
  PlayedGame game(Fate().dump());
  const std::string refused = "\nOKay. If you're so smart, do it yourself! I'm leaving!\n" + kDead + ScoreReport(2, 5, 1, 1, 3);
  EXPECT_EQ(game.PlayAfterStartUp("s\n\n"), kMeadowStart + Prompt("S") + kPit + kFirstDeath + "\n" + refused);
  EXPECT_EQ(game.PlayAfterStartUp("s\nnope\n"), kMeadowStart + Prompt("S") + kPit + kFirstDeath + "NOPE\n" + refused);
}

// With no lives left, the game asks nothing. It ends at the death, and the rest of the line is
// dropped.
TEST(Endings, WithoutLivesADeathEndsTheGameAtOnce) {
  json fate = Fate();
  fate["lives"] = 0;
  PlayedGame game(fate.dump());
  EXPECT_EQ(game.PlayAfterStartUp("s and n\n"), kMeadowStart + Prompt("S AND N") + kPit + kDead + ScoreReport(2, 5, 1, 1, 3));
}

// rooms[4] is the pit. Marking it as ending the game overrides the resurrection question even
// though lives remain.
TEST(Endings, ADeathInARoomThatEndsTheGameAsksNothing) {
  json fate = Fate();
  fate["rooms"][4]["endsGame"] = true;
  PlayedGame game(fate.dump());
  EXPECT_EQ(game.PlayAfterStartUp("s\n"), kMeadowStart + Prompt("S") + kPit + kDead + ScoreReport(2, 5, 1, 1, 3));
}

// The garden wins at once, so the W after it is never played. The cliff ends the game with no
// banner, just the final report.
TEST(Endings, WinningAndEndingRooms) {
  PlayedGame game(Fate().dump());
  EXPECT_EQ(game.PlayAfterStartUp("e and w\n"),
            kMeadowStart + Prompt("E AND W") + "A walled garden. You have made it!\n" +
                "\n*** Congratulations. You have won the game. ***\n\n" + ScoreReport(2, 5, 1, 1, 3));
  EXPECT_EQ(game.PlayAfterStartUp("w\n"),
            kMeadowStart + Prompt("W") + "The path ends at a cliff.\n" + ScoreReport(2, 5, 1, 1, 3));
}

// YEAH and N both return to the prompt, and so does an empty answer. Q gets the same question as
// QUIT.
TEST(Endings, QuitAsksFirst) {
  // Only YES or Y quits. A QUIT sentence the parser refused has only been complained about.
  PlayedGame game(Fate().dump());
  const std::string question = "Are you sure you want to quit now? (y/n) ";
  EXPECT_EQ(game.PlayAfterStartUp("quit\nyeah\nq\nn\nquit\n\nquit foo\nquit\ny\nwait\n"),
            kMeadowStart + Prompt("QUIT") + question + "YEAH\n" + Prompt("Q") + question + "N\n" + Prompt("QUIT") +
                question + "\n" + Prompt("QUIT FOO") + "I don't understand FOO as a noun.\n" + Prompt("QUIT") +
                question + "Y\nOK - quitting game.\n" + ScoreReport(1, 5, 4, 1, 3));
}

// The run is interrupted once the text after WAIT appears. The output then looks like the end of
// input, a newline followed by the report, but the exit status is 130.
TEST(Endings, CtrlCEndsTheGameAsTheEndOfInputDoesWithTheStatusOfAnInterruption) {
  PlayedGame game(Fate().dump());
  const std::string waited = "Time passes...\n\nWhat Now? ";
  auto run = testing::RunProgram(testing::QuelmBinary(), {"--plain", "--seed", "1", game.GamePath()}, "wait\n", 30,
                                 /*interruptWhenShown=*/waited);
  EXPECT_EQ(testing::AfterStartUp(run.out), kMeadowStart + Prompt("WAIT") + waited + "\n" + ScoreReport(1, 5, 1, 1, 3));
  EXPECT_EQ(run.exitCode, 130);
}

}  // namespace
}  // namespace quelm
